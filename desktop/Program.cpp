#include "desktop/Program.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "desktop/DesktopHost.h"
#include "desktop/Script.h"
#include "desktop/TracedAudio.h"
#include "desktop/Window.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "game/app/AppDelegate.h"
#include "game/host/NotificationDispatcher.h"

namespace {

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/quorvel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quorvel";
    return "quorvel-data";
}

std::string environmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(name); v && *v)
            return v;
    }
    return "en";
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Everything one run of the program owns, with the frame number every trace line starts with.
class Run {
  public:
    Run(const Options& options, std::ostream& out) : o_(options), out_(out) {}
    ~Run();
    int execute();

  private:
    // 0 when ready; otherwise the exit status, with the reason in `error`.
    int setUp(std::string& error);
    void deliverDue(double now);
    void deliverEvent(const ScriptEvent& e);
    void notify(const std::string& name, const std::vector<std::string>& args,
                const std::vector<std::string>& shown);
    void touch(eng::TouchPhase phase, int id, float x, float y);
    void trace(const std::string& line) {
        if (o_.trace)
            out_ << frame_ << ' ' << line << '\n';
    }

    const Options& o_;
    std::ostream& out_;
    long frame_ = 0;
    bool quit_ = false;
    int logSink_ = 0;
    std::vector<ScriptEvent> events_;
    size_t nextEvent_ = 0;
    std::vector<int> tapsToEnd_;
    std::map<int, eng::Vec2> tapPositions_;
    eng::Ref<eng::Audio> audio_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<ScopedHost> hostScope_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<eng::Renderer> renderer_;
    AppDelegate app_;
};

Run::~Run() {
    eng::Director& d = eng::Director::shared();
    d.purge();
    d.setRenderer(nullptr);
    d.setAudio(nullptr);
    hostScope_.reset();
    if (logSink_)
        eng::removeLogSink(logSink_);
    eng::setDefaultLogSinkEnabled(true);
}

int Run::setUp(std::string& error) {
    if (!o_.scriptFile.empty()) {
        std::ifstream in(o_.scriptFile, std::ios::binary);
        if (!in) {
            error = "cannot read script " + o_.scriptFile;
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        ParsedScript script = parseScript(text.str());
        if (!script.error.empty()) {
            error = o_.scriptFile + ": " + script.error;
            return 2;
        }
        events_ = std::move(script.events);
    }

    if (o_.trace) {
        eng::setDefaultLogSinkEnabled(false);
        logSink_ =
            eng::addLogSink([this](std::string_view line) { trace("log " + std::string(line)); });
    }
    eng::seedRandom32(o_.seed ? *o_.seed : (o_.headless ? 1u : unsigned(std::time(nullptr))));

    eng::Files& files = eng::Files::shared();
    files.setSearchPaths(o_.assetDirs.empty() ? std::vector<std::string>{QUORVEL_DEFAULT_ASSETS}
                                              : o_.assetDirs);
    if (!files.setWritablePath(o_.dataDir.empty() ? defaultDataDir() : o_.dataDir)) {
        error = "cannot create the data folder";
        return 1;
    }

    eng::Director& d = eng::Director::shared();
    d.setWindowSize({float(o_.windowWidth()), float(o_.windowHeight())});
    d.setLanguage(eng::languageFromCode(o_.language.empty() ? environmentLanguage() : o_.language));

    auto soundTrace = [this](const std::string& event) { trace("sound " + event); };
    if (o_.headless) {
        eng::Ref<eng::RecordingAudio> recorder = eng::RecordingAudio::create();
        recorder->setObserver(soundTrace);
        audio_ = recorder;
    } else {
        eng::Ref<eng::Audio> mixer = eng::SdlMixerAudio::create();
        audio_ =
            o_.trace ? eng::Ref<eng::Audio>(eng::makeRef<TracedAudio>(mixer, soundTrace)) : mixer;
    }
    audio_->setFileResolver(
        [](const std::string& name) { return eng::Files::shared().fullPathFor(name); });
    d.setAudio(audio_.get());

    auto mode =
        o_.hostMode == Options::HostMode::Sim ? DesktopHost::Mode::Sim : DesktopHost::Mode::Silent;
    host_ = std::make_unique<DesktopHost>(
        mode, [this](const std::string& name, const std::vector<std::string>& args) {
            std::vector<std::string> shown;
            for (const auto& a : args)
                shown.push_back(quoted(a));
            notify(name, args, shown);
        });
    host_->addObserver([this](const HostCall& call) { trace("host " + formatHostCall(call)); });
    hostScope_ = std::make_unique<ScopedHost>(host_.get());

    if (o_.headless) {
        renderer_ = std::make_unique<eng::NullRenderer>();
    } else {
        window_ = std::make_unique<Window>();
        if (!window_->open("Quorvel", o_.windowWidth(), o_.windowHeight())) {
            error = "cannot open a window: " + window_->error();
            return 1;
        }
        d.setWindowSize(window_->pixelSize());
        renderer_ = std::make_unique<eng::NullRenderer>();
    }
    d.setRenderer(renderer_.get());
    return 0;
}

void Run::notify(const std::string& name, const std::vector<std::string>& args,
                 const std::vector<std::string>& shown) {
    std::string line = "notify " + name;
    for (const auto& s : shown)
        line += " " + s;
    trace(line);
    std::vector<std::optional<std::string>> given(args.begin(), args.end());
    NotifyResult result = deliverNotification(name, given);
    if (!result.ok)
        eng::log("notify %s: %s", name.c_str(), result.error.c_str());
}

void Run::touch(eng::TouchPhase phase, int id, float x, float y) {
    // Script positions are design points; the director takes window pixels.
    eng::Director& d = eng::Director::shared();
    eng::Size w = d.windowSize(), design = d.designSize();
    eng::Vec2 pixel{x * w.width / design.width, w.height - y * w.height / design.height};
    d.handleTouches(phase, {{id, pixel}});
}

void Run::deliverEvent(const ScriptEvent& e) {
    using Verb = ScriptEvent::Verb;
    switch (e.verb) {
        case Verb::Tap: {
            // A tap is its own finger: began now, ended at the next frame.
            int id = 1000000 + e.line;
            touch(eng::TouchPhase::Began, id, e.x, e.y);
            tapsToEnd_.push_back(id);
            tapPositions_[id] = {e.x, e.y};
            break;
        }
        case Verb::Touch: {
            static const eng::TouchPhase phases[] = {eng::TouchPhase::Began, eng::TouchPhase::Moved,
                                                     eng::TouchPhase::Ended};
            touch(phases[int(e.phase)], e.touchId, e.x, e.y);
            break;
        }
        case Verb::KeyBack:
            notify("BackKeyPushed", {}, {});
            break;
        case Verb::Background:
            app_.applicationDidEnterBackground();
            break;
        case Verb::Foreground:
            app_.applicationWillEnterForeground();
            break;
        case Verb::Notify: {
            std::vector<std::string> args, shown;
            for (const auto& a : e.args) {
                if (const auto* n = std::get_if<long long>(&a)) {
                    args.push_back(std::to_string(*n));
                    shown.push_back(args.back());
                } else {
                    args.push_back(std::get<std::string>(a));
                    shown.push_back(quoted(args.back()));
                }
            }
            notify(e.name, args, shown);
            break;
        }
        case Verb::Quit:
            quit_ = true;
            break;
    }
}

void Run::deliverDue(double now) {
    for (int id : tapsToEnd_) {
        eng::Vec2 p = tapPositions_[id];
        touch(eng::TouchPhase::Ended, id, p.x, p.y);
        tapPositions_.erase(id);
    }
    tapsToEnd_.clear();
    while (!quit_ && nextEvent_ < events_.size() && events_[nextEvent_].time <= now + 1e-9) {
        deliverEvent(events_[nextEvent_++]);
    }
    if (host_)
        host_->advanceTo(now);
}

int Run::execute() {
    std::string error;
    if (int status = setUp(error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return status;
    }
    eng::Director& d = eng::Director::shared();
    app_.applicationDidFinishLaunching();

    Window::Handlers handlers;
    handlers.mouse = [](int phase, eng::Vec2 p) {
        static const eng::TouchPhase phases[] = {eng::TouchPhase::Began, eng::TouchPhase::Moved,
                                                 eng::TouchPhase::Ended};
        eng::Director::shared().handleTouches(phases[phase], {{0, p}});
    };
    handlers.backKey = [this] { notify("BackKeyPushed", {}, {}); };
    handlers.focusLost = [this] { app_.applicationDidEnterBackground(); };
    handlers.focusGained = [this] { app_.applicationWillEnterForeground(); };
    handlers.quit = [this] { quit_ = true; };

    uint64_t start = window_ ? SDL_GetTicks64() : 0;
    while (!quit_ && (!o_.frames || frame_ < *o_.frames)) {
        ++frame_;
        double now = double(frame_ - 1) * o_.dt;
        deliverDue(now);
        if (quit_)
            break;
        if (window_)
            window_->pumpEvents(handlers);
        d.tick(float(o_.dt));
        if (window_) {
            SDL_RenderPresent(window_->sdlRenderer());
            // Keep the real-time pace of the frame clock.
            uint64_t due = start + uint64_t(double(frame_) * d.animationInterval() * 1000.0);
            uint64_t nowMs = SDL_GetTicks64();
            if (due > nowMs)
                SDL_Delay(uint32_t(due - nowMs));
        }
    }
    return 0;
}

}  // namespace

int runProgram(const Options& options, std::ostream& out) {
    Run run(options, out);
    return run.execute();
}

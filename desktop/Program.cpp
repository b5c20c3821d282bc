#include "desktop/Program.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "desktop/AdvertOverlay.h"
#include "desktop/Autoplayer.h"
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopHost.h"
#include "desktop/Script.h"
#include "desktop/SessionRecorder.h"
#include "desktop/TracedAudio.h"
#include "desktop/Window.h"
#include "engine/anim/TextureCache.h"
#include "engine/audio/RecordingAudio.h"
#if QUORVEL_HAS_SDL_MIXER
#include "engine/audio/SdlMixerAudio.h"
#endif
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererPicture.h"
#include "engine/render/SdlRenderer.h"
#include "game/app/AppDelegate.h"
#include "game/data/Globals.h"
#include "game/host/NotificationDispatcher.h"
#include "game/play/PlayLayer.h"

namespace {

std::string environmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(name); v && *v)
            return v;
    }
    return "en";
}

// A notification argument as traces show it: numbers as they are, texts in double quotes.
std::string shownText(const std::string& text) {
    return formatHostArg(HostArg(text));
}

// Everything one run of the program owns, with the frame number every trace line starts with.
class Run {
  public:
    Run(const Options& options, std::ostream& out) : o_(options), out_(out) {}
    ~Run();
    int execute();

  private:
    // Each set-up step returns 0 when done, otherwise the exit status with the reason in `error`.
    int setUp(std::string& error);
    int loadScript(std::string& error);
    int setUpFiles(std::string& error);
    void setUpAudio();
    void setUpHost();
    int setUpPicture(std::string& error);
    int openRecording(std::string& error);
    void writeRecordingHeader();
    // The taps of the frame before end.
    void endTaps();
    // The script's events that fell due by `now`.
    void deliverScript(double now);
    // Every input from outside the game, whatever its source (script, window, automatic
    // player), comes through here: it is recorded, then delivered.
    void input(const ScriptEvent& e);
    void deliverEvent(const ScriptEvent& e);
    void notify(const std::string& name, const std::vector<std::string>& args,
                const std::vector<std::string>& shown);
    // A finger at a design point, from the mouse, a script or the automatic player: what a
    // finger does on the phone. While the advertisement covers the game it takes every touch,
    // and one that begins on its "skip" button skips it; a finger the game already has still
    // ends in the game. The game gets the very point a recording writes down.
    void finger(eng::TouchPhase phase, int id, eng::Vec2 point);
    // Saves the pictures asked for this frame, once it is drawn.
    void saveScreenshots();
    // One trace line; control characters in it are escaped so it stays one line.
    void trace(const std::string& line);
    void enterBackground();
    void enterForeground();

    const Options& o_;
    std::ostream& out_;
    // Held from before anything in the data folder is read until the program ends.
    DataFolderLock dataLock_;
    unsigned seed_ = 1;
    long frame_ = 0;
    bool quit_ = false;
    bool inBackground_ = false;
    int logSink_ = 0;
    std::vector<ScriptEvent> events_;
    size_t nextEvent_ = 0;
    // Taps are fingers of their own, numbered in the order they come whatever sent them, so a
    // replay's taps are the same fingers.
    int nextTapFinger_ = 1000000;
    std::vector<std::pair<int, eng::Vec2>> tapsToEnd_;
    // Fingers whose touch began in the game.
    std::set<int> gameFingers_;
    std::unique_ptr<SessionRecorder> recorder_;
    // The last frame that ran through its tick.
    long lastTicked_ = 0;
    eng::Ref<eng::Audio> audio_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<ScopedHost> hostScope_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::Ref<eng::OffscreenTarget> offscreen_;
    SDL_Renderer* picture_ = nullptr;  // what screenshots read: window or off-screen target
    std::vector<std::string> pendingShots_;
    AppDelegate app_;
    std::optional<Autoplayer> autoplayer_;
    void autoplay();
    // The game asked the host to close it: the program ends as a quit does.
    bool closeAsked() const { return host_ && host_->isCloseAsked(); }
    // A quit or a close ends the run: no input is taken after it.
    bool stopping() const { return quit_ || closeAsked(); }
};

void Run::trace(const std::string& line) {
    if (!o_.trace)
        return;
    out_ << frame_ << ' ';
    for (char c : line) {
        if (c == '\n') {
            out_ << "\\n";
        } else if (c == '\r') {
            out_ << "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out_ << eng::format("\\x%02x", static_cast<unsigned>(c));
        } else {
            out_ << c;
        }
    }
    out_ << '\n';
}

// The application's hooks, once each way: a second background (a script's, then the window's
// focus loss) changes nothing.
void Run::enterBackground() {
    if (inBackground_)
        return;
    inBackground_ = true;
    eng::Director::shared().cancelAllTouches();
    app_.applicationDidEnterBackground();
    // The phone's host tells the game as well, so that a running game pauses.
    notify("PauseNative", {}, {});
}

void Run::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    app_.applicationWillEnterForeground();
    notify("ResumeNative", {}, {});
}

Run::~Run() {
    eng::Director& d = eng::Director::shared();
    d.purge();
    d.setRenderer(nullptr);
    d.setAudio(nullptr);
    // The renderer's textures belong to the SDL renderer of the window or off-screen picture.
    renderer_.reset();
    offscreen_.reset();
    window_.reset();
    hostScope_.reset();
    if (logSink_)
        eng::removeLogSink(logSink_);
    eng::setDefaultLogSinkEnabled(true);
}

int Run::setUp(std::string& error) {
    if (int status = loadScript(error))
        return status;
    if (int status = openRecording(error))
        return status;
    if (o_.trace) {
        eng::setDefaultLogSinkEnabled(false);
        logSink_ =
            eng::addLogSink([this](std::string_view line) { trace("log " + std::string(line)); });
    }
    seed_ = o_.seed ? *o_.seed : (o_.headless ? 1u : unsigned(std::time(nullptr)));
    eng::seedRandom32(seed_);
    if (o_.autoplay)
        autoplayer_.emplace(*o_.autoplay, seed_);
    if (int status = setUpFiles(error))
        return status;

    eng::Director& d = eng::Director::shared();
    d.setWindowSize({float(o_.windowWidth()), float(o_.windowHeight())});
    d.setLanguage(eng::languageFromCode(o_.language.empty() ? environmentLanguage() : o_.language));
    setUpAudio();
    setUpHost();
    if (int status = setUpPicture(error))
        return status;
    writeRecordingHeader();
    return 0;
}

int Run::openRecording(std::string& error) {
    if (o_.recordFile.empty())
        return 0;
    recorder_ = std::make_unique<SessionRecorder>();
    if (!recorder_->open(o_.recordFile)) {
        error = "cannot write the recording " + o_.recordFile;
        return 1;
    }
    return 0;
}

void Run::writeRecordingHeader() {
    if (!recorder_)
        return;
    eng::Director& d = eng::Director::shared();
    SessionRecorder::Replay replay;
    replay.seed = seed_;
    replay.dt = o_.dt;
    replay.silentHost = o_.hostMode == Options::HostMode::Silent;
    replay.language = std::string(eng::languageCode(d.currentLanguage()));
    replay.width = int(d.windowSize().width);
    replay.height = int(d.windowSize().height);
    std::vector<std::string> notes;
    // What the replay needs besides the flags: the saved files the run started from, the
    // simulated service's settings.
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(eng::Files::shared().writablePath(), ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string saved;
    for (const std::string& name : names)
        saved += (saved.empty() ? "" : " ") + name;
    notes.push_back("data folder at start: " +
                    (saved.empty() ? std::string("empty")
                                   : saved + " (replay with --data-dir on a copy of them)"));
    for (const char* name : {"QUORVEL_DP_ERROR", "QUORVEL_DP_WEEK_SECONDS"}) {
        if (const char* v = std::getenv(name))
            notes.push_back(std::string("environment: ") + name + "=" + v);
    }
    if (o_.autoplay)
        notes.push_back("the automatic player's taps are in it: replay without --autoplay");
    recorder_->writeHeader(o_.headless ? "headless" : "window", replay, notes);
}

int Run::loadScript(std::string& error) {
    if (!o_.scriptFile.empty()) {
        std::error_code ec;
        std::ifstream in(o_.scriptFile, std::ios::binary);
        if (!std::filesystem::is_regular_file(o_.scriptFile, ec) || !in) {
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
        if (script.cutLine) {
            std::fprintf(stderr,
                         "quorvel: %s: line %d is cut short (the recording stopped there); "
                         "replaying the lines before it\n",
                         o_.scriptFile.c_str(), script.cutLine);
        }
    }
    return 0;
}

int Run::setUpFiles(std::string& error) {
    eng::Files& files = eng::Files::shared();
    for (const std::string& assets : o_.assetDirs) {
        std::error_code ec;
        if (!std::filesystem::is_directory(assets, ec)) {
            error = "the asset folder " + assets + " does not exist";
            return 2;
        }
    }
    files.setSearchPaths(o_.assetDirs.empty() ? std::vector<std::string>{QUORVEL_DEFAULT_ASSETS}
                                              : o_.assetDirs);
    // Without --data-dir the user's data folder of the application is used; there is no
    // fall-back to the working directory.
    files.setApplicationName("quorvel");
    std::string dir = o_.dataDir.empty() ? files.defaultWritablePath() : o_.dataDir;
    if (dir.empty()) {
        error = "no data folder: neither XDG_DATA_HOME nor HOME is set (give --data-dir)";
        return 1;
    }
    if (!files.setWritablePath(dir)) {
        std::error_code ec;
        error = (std::filesystem::is_directory(dir, ec) ? "cannot write in the data folder "
                                                        : "cannot create the data folder ") +
                dir;
        return 1;
    }
    if (!dataLock_.take(files.writablePath(), error))
        return 1;
    // Writes cut short by the death of an earlier run leave their temporary files behind; only
    // the program holding the folder may take them away.
    for (const char* name : {"GameData.plist", "RewardService.txt", "Leaderboards.txt"})
        eng::Files::removeStaleTemporaries(files.writablePath() + name);
    return 0;
}

void Run::setUpAudio() {
    auto resolve = [](const std::string& name) { return eng::Files::shared().fullPathFor(name); };
    auto soundTrace = [this](const std::string& event) { trace("sound " + event); };
    // A build without SDL_mixer (the phone's CPU, where the host plays sound) records sounds
    // in a window too.
    if (o_.headless || !QUORVEL_HAS_SDL_MIXER) {
        eng::Ref<eng::RecordingAudio> recorder = eng::RecordingAudio::create();
        recorder->setObserver(soundTrace);
        recorder->setKeepsEvents(false);
        recorder->setFileResolver(resolve);
        audio_ = recorder;
    } else {
#if QUORVEL_HAS_SDL_MIXER
        // The mixer finds the files; a tracing wrapper only reports what the game asked for.
        eng::Ref<eng::Audio> mixer = eng::SdlMixerAudio::create();
        mixer->setFileResolver(resolve);
        audio_ =
            o_.trace ? eng::Ref<eng::Audio>(eng::makeRef<TracedAudio>(mixer, soundTrace)) : mixer;
#endif
    }
    eng::Director::shared().setAudio(audio_.get());
}

void Run::setUpHost() {
    auto mode =
        o_.hostMode == Options::HostMode::Sim ? DesktopHost::Mode::Sim : DesktopHost::Mode::Silent;
    host_ = std::make_unique<DesktopHost>(
        mode, [this](const std::string& name, const std::vector<std::string>& args) {
            // Shown as a script would write them: text in quotes, numbers bare.
            const NotificationRow* row = findNotification(name);
            std::vector<std::string> shown;
            for (size_t i = 0; i < args.size(); ++i) {
                const bool number = row && i < row->params.size() && row->params[i] == 'I';
                shown.push_back(number ? args[i] : shownText(args[i]));
            }
            notify(name, args, shown);
        });
    host_->addObserver([this](const HostCall& call) { trace("host " + formatHostCall(call)); });
    hostScope_ = std::make_unique<ScopedHost>(host_.get());
}

int Run::setUpPicture(std::string& error) {
    eng::Director& d = eng::Director::shared();
    bool wantsPictures = !o_.screenshots.empty() ||
                         std::any_of(events_.begin(), events_.end(), [](const ScriptEvent& e) {
                             return e.verb == ScriptEvent::Verb::Screenshot;
                         });
    if (o_.headless && !wantsPictures) {
        // Nothing will look at the picture: skip drawing altogether, armatures' quads too.
        renderer_ = std::make_unique<eng::NullRenderer>(false);
    } else if (o_.headless) {
        offscreen_ = eng::OffscreenTarget::create(o_.windowWidth(), o_.windowHeight());
        if (!offscreen_) {
            error = "cannot make the off-screen picture";
            return 1;
        }
        picture_ = offscreen_->renderer();
        renderer_ = std::make_unique<eng::SdlRenderer>(picture_);
    } else {
        window_ = std::make_unique<Window>();
        if (!window_->open("Quorvel", o_.windowWidth(), o_.windowHeight())) {
            error = "cannot open a window: " + window_->error();
            return 1;
        }
        d.setWindowSize(window_->pixelSize());
        picture_ = window_->sdlRenderer();
        renderer_ = std::make_unique<eng::SdlRenderer>(picture_);
    }
    d.setRenderer(renderer_.get());
    return 0;
}

void Run::notify(const std::string& name, const std::vector<std::string>& args,
                 const std::vector<std::string>& shown) {
    // Traced before it is delivered, so the trace shows its effects after it; a notification
    // that cannot be delivered is not traced.
    const NotificationRow* row = findNotification(name);
    if (row && row->params.size() == args.size()) {
        std::string line = "notify " + name;
        for (const auto& s : shown)
            line += " " + s;
        trace(line);
    }
    std::vector<std::optional<std::string>> given(args.begin(), args.end());
    NotifyResult result = deliverNotification(name, given);
    if (!result.ok)
        eng::log("notify %s: %s", name.c_str(), result.error.c_str());
}

void Run::finger(eng::TouchPhase phase, int id, eng::Vec2 point) {
    eng::Director& d = eng::Director::shared();
    const bool ends = phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Cancelled;
    if (host_ && host_->isAdvertShowing() && !(ends && gameFingers_.count(id))) {
        if (phase == eng::TouchPhase::Began &&
            isOnAdvertSkip(d.convertToWindow(point), d.windowSize()))
            host_->skipAdvert();
        return;
    }
    if (phase == eng::TouchPhase::Began)
        gameFingers_.insert(id);
    else if (ends)
        gameFingers_.erase(id);
    d.handleDesignTouches(phase, {{id, point}});
}

void Run::autoplay() {
    if (!autoplayer_ || stopping())
        return;
    // The advertisement covers the game: the player waits for it like a person would.
    if (inBackground_ || (host_ && host_->isAdvertShowing()))
        return;
    if (std::optional<eng::Vec2> p = autoplayer_->step(o_.dt, PlayProbe(_gPlayLayer))) {
        // A tap like a script's: lifted at the next frame.
        ScriptEvent tap;
        tap.verb = ScriptEvent::Verb::Tap;
        tap.x = p->x;
        tap.y = p->y;
        input(tap);
    }
}

void Run::input(const ScriptEvent& e) {
    using Verb = ScriptEvent::Verb;
    if (stopping())
        return;
    // A second background (a script's, then the window's focus loss) changes nothing and is
    // left out of the recording; so is the window's first focus.
    if ((e.verb == Verb::Background && inBackground_) ||
        (e.verb == Verb::Foreground && !inBackground_))
        return;
    // The end is recorded once, when the run has stopped.
    if (recorder_ && e.verb != Verb::Quit)
        recorder_->record(e, frame_, o_.dt);
    deliverEvent(e);
}

void Run::deliverEvent(const ScriptEvent& e) {
    using Verb = ScriptEvent::Verb;
    switch (e.verb) {
        case Verb::Tap: {
            // A tap is its own finger: began now, ended at the next frame.
            const int id = nextTapFinger_++;
            finger(eng::TouchPhase::Began, id, {e.x, e.y});
            tapsToEnd_.push_back({id, {e.x, e.y}});
            break;
        }
        case Verb::Touch: {
            static const eng::TouchPhase phases[] = {eng::TouchPhase::Began, eng::TouchPhase::Moved,
                                                     eng::TouchPhase::Ended};
            finger(phases[int(e.phase)], e.touchId, {e.x, e.y});
            break;
        }
        case Verb::KeyBack:
            if (host_ && host_->isAdvertShowing())
                host_->skipAdvert();
            else
                notify("BackKeyPushed", {}, {});
            break;
        case Verb::Background:
            enterBackground();
            break;
        case Verb::Foreground:
            enterForeground();
            break;
        case Verb::Notify: {
            std::vector<std::string> args, shown;
            for (const auto& a : e.args) {
                if (const auto* n = std::get_if<long long>(&a)) {
                    args.push_back(std::to_string(*n));
                    shown.push_back(args.back());
                } else {
                    args.push_back(std::get<std::string>(a));
                    shown.push_back(shownText(args.back()));
                }
            }
            // The script answers the advertisement in place of the simulated viewer.
            if (host_ && (e.name == "ADWatchFinish" || e.name == "ADWatchFailed"))
                host_->advertAnswered();
            notify(e.name, args, shown);
            break;
        }
        case Verb::Screenshot:
            pendingShots_.push_back(e.name);
            break;
        case Verb::FailEvent:
            if (_gPlayLayer)
                _gPlayLayer->forceNextFailEvent(int(std::get<long long>(e.args[0])),
                                                int(std::get<long long>(e.args[1])),
                                                int(std::get<long long>(e.args[2])));
            break;
        case Verb::Quit:
            quit_ = true;
            break;
    }
}

void Run::endTaps() {
    for (const auto& [id, p] : tapsToEnd_)
        finger(eng::TouchPhase::Ended, id, p);
    tapsToEnd_.clear();
}

void Run::deliverScript(double now) {
    while (!stopping() && nextEvent_ < events_.size() && isDueAt(events_[nextEvent_].time, now))
        input(events_[nextEvent_++]);
}

void Run::saveScreenshots() {
    for (const auto& [frame, file] : o_.screenshots) {
        if (frame == frame_)
            pendingShots_.push_back(file);
    }
    for (const std::string& file : pendingShots_) {
        if (!picture_ || !eng::saveRendererPicture(picture_, file))
            eng::log("screenshot %s could not be saved", file.c_str());
    }
    pendingShots_.clear();
}

int Run::execute() {
    std::string error;
    if (int status = setUp(error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return status;
    }
    eng::Director& d = eng::Director::shared();
    if (host_)
        host_->launch();
    app_.applicationDidFinishLaunching();
    // The first scene's pictures are read by now: uploaded before the first frame draws them.
    if (renderer_)
        renderer_->prepareTextures(eng::TextureCache::shared().textures());

    // The window's input becomes the events a script would hold: the mouse is finger 0 at its
    // design point.
    auto windowEvent = [this](ScriptEvent::Verb verb) {
        ScriptEvent e;
        e.verb = verb;
        input(e);
    };
    Window::Handlers handlers;
    handlers.mouse = [this](int phase, eng::Vec2 pixel) {
        ScriptEvent e;
        e.verb = ScriptEvent::Verb::Touch;
        e.phase = ScriptEvent::Phase(phase);
        const eng::Vec2 p = eng::Director::shared().convertToDesign(pixel);
        e.x = p.x;
        e.y = p.y;
        input(e);
    };
    handlers.backKey = [=] { windowEvent(ScriptEvent::Verb::KeyBack); };
    handlers.focusLost = [=] { windowEvent(ScriptEvent::Verb::Background); };
    handlers.focusGained = [=] { windowEvent(ScriptEvent::Verb::Foreground); };
    handlers.quit = [=] { windowEvent(ScriptEvent::Verb::Quit); };

    uint64_t start = window_ ? SDL_GetTicks64() : 0;
    // The window's own measure of the work per frame (events, tick, drawing, present), for the
    // demo's summary; the game itself never sees it.
    double workSeconds = 0, longestWork = 0;
    long measured = 0;
    const double counterRate = double(SDL_GetPerformanceFrequency());
    while (!quit_ && (!o_.frames || frame_ < *o_.frames)) {
        ++frame_;
        const uint64_t frameStart = window_ ? SDL_GetPerformanceCounter() : 0;
        const double now = scriptTimeOfFrame(frame_, o_.dt);
        // The frame's input in one order, whatever its source: last frame's taps end, then the
        // script's events, the window's and the automatic player's taps; then the host's
        // answers that fell due, and the tick.
        endTaps();
        deliverScript(now);
        if (window_)
            window_->pumpEvents(handlers);
        autoplay();
        if (stopping())
            break;
        if (host_)
            host_->advanceTo(now);
        if (stopping())
            break;
        d.tick(float(o_.dt));
        lastTicked_ = frame_;
        if (host_ && host_->isAdvertShowing())
            drawAdvertOverlay(picture_, host_->advertSecondsLeft());
        saveScreenshots();
        if (closeAsked())
            break;
        if (window_) {
            SDL_RenderPresent(window_->sdlRenderer());
            const double work = double(SDL_GetPerformanceCounter() - frameStart) / counterRate;
            workSeconds += work;
            longestWork = std::max(longestWork, work);
            ++measured;
            // Keep the real-time pace of the frame clock.
            uint64_t due = start + uint64_t(double(frame_) * d.animationInterval() * 1000.0);
            uint64_t nowMs = SDL_GetTicks64();
            if (due > nowMs)
                SDL_Delay(uint32_t(due - nowMs));
        }
    }
    app_.applicationWillTerminate();
    if (autoplayer_ && _gPlayLayer) {
        std::fprintf(stderr, "autoplay: frames %ld taps %ld score %d %s\n", frame_,
                     autoplayer_->taps(), _gPlayLayer->score,
                     _gPlayLayer->isFailing ? "failed" : "playing");
        if (measured > 0) {
            std::fprintf(stderr, "autoplay: frame work mean %.2f ms longest %.2f ms over %ld s\n",
                         workSeconds / double(measured) * 1000, longestWork * 1000,
                         long((SDL_GetTicks64() - start) / 1000));
        }
    }
    // The run stopped before this frame ran.
    if (recorder_) {
        recorder_->recordEnd(lastTicked_ == frame_ ? frame_ + 1 : frame_, o_.dt);
        if (!recorder_->good()) {
            std::fprintf(stderr, "quorvel: cannot write the recording %s\n", o_.recordFile.c_str());
            return 1;
        }
    }
    // A trace that could not be written whole (a full disk, a closed pipe) fails the run.
    out_.flush();
    if (!out_) {
        std::fprintf(stderr, "quorvel: cannot write the trace to standard output\n");
        return 1;
    }
    return 0;
}

}  // namespace

int runProgram(const Options& options, std::ostream& out) {
    Run run(options, out);
    return run.execute();
}

/*
 * Drives one run of the game frame by frame and reports it through traces, a recording and the
 * exit status. The order of calls is setUp, launch, then beginFrame, tick and takeScreenshots for
 * each frame, and finish at the end. Input from the script, the window or the automatic player
 * becomes a ScriptEvent that passes through input, which drops what changes nothing, records the
 * rest and hands it to deliverEvent. From there touches go to the game or to a showing
 * advertisement, and other events to the application hooks, the notification dispatcher or the
 * session's own state.
 */
#include "desktop/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "desktop/AdvertLayout.h"
#include "desktop/SessionRecorder.h"
#include "desktop/TracedAudio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/director/Language.h"
#include "game/data/Globals.h"
#include "game/host/HostArg.h"
#include "game/host/NotificationDispatcher.h"
#include "game/host/NotificationTable.h"
#include "game/play/PlayLayer.h"

namespace {

// The first variable that is set and not empty wins: an empty LC_ALL falls through to LC_MESSAGES.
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

}  // namespace

Session::Session(const Options& options, std::ostream& out, AudioFactory realAudio)
    : o_(options), out_(out), realAudio_(std::move(realAudio)) {}

// The director and the log were given things that belong to this session: the audio object, and a
// sink that captures this. They are detached while the members still exist, and hostScope_, built
// on a bare pointer to host_, goes before the host.
Session::~Session() {
    eng::Director& d = eng::Director::shared();
    d.purge();
    d.setAudio(nullptr);
    hostScope_.reset();
    if (logSink_)
        eng::removeLogSink(logSink_);
    eng::setDefaultLogSinkEnabled(true);
}

// The header lists the data folder's files, so it is written before the host and the application
// start and may change them.
void Session::launch() {
    writeRecordingHeader();
    if (host_)
        host_->launch();
    app_.applicationDidFinishLaunching();
}

bool Session::beginFrame(const std::function<void()>& platformInput) {
    ++frame_;
    const double now = scriptTimeOfFrame(frame_, o_.dt);
    // The frame's input in one order, whatever its source: last frame's taps end, then the
    // script's events, the platform's and the automatic player's taps; then the host's answers
    // that fell due, and the tick.
    endTaps();
    deliverScript(now);
    if (platformInput)
        platformInput();
    autoplay();
    // On false the caller leaves the loop without ticking, so input that ends the run also stops
    // this frame.
    if (stopping())
        return false;
    if (host_)
        host_->advanceTo(now);
    return !stopping();
}

void Session::tick() {
    eng::Director::shared().tick(float(o_.dt));
    // finish compares this with frame_ to tell whether the current frame ran.
    lastTicked_ = frame_;
}

// The position arrives in window pixels and leaves in design points, the unit of script events, so
// window input and a script's share one path. A cancelled touch counts as ended, since scripts
// have no such phase.
void Session::pointer(eng::TouchPhase phase, int finger, eng::Vec2 pixel) {
    ScriptEvent e;
    e.verb = ScriptEvent::Verb::Touch;
    e.phase = phase == eng::TouchPhase::Began   ? ScriptEvent::Phase(0)
              : phase == eng::TouchPhase::Moved ? ScriptEvent::Phase(1)
                                                : ScriptEvent::Phase(2);
    e.touchId = finger;
    const eng::Vec2 p = eng::Director::shared().convertToDesign(pixel);
    e.x = p.x;
    e.y = p.y;
    input(e);
}

void Session::platformEvent(ScriptEvent::Verb verb) {
    ScriptEvent e;
    e.verb = verb;
    input(e);
}

void Session::finger(eng::TouchPhase phase, int id, eng::Vec2 point) {
    eng::Director& d = eng::Director::shared();
    const bool ends = phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Cancelled;
    // While an advertisement shows, it takes the touches, and a touch that begins on its skip
    // button skips it. The exception is the end of a finger the game saw begin: finger 0 goes
    // down, the advertisement opens, finger 0 lifts. Without that end the game would still count
    // the finger as down.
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

// Meant to be called once a frame: the script's requests are emptied by the call, but those of the
// command line are matched by frame number and would be returned again.
std::vector<std::string> Session::takeScreenshots() {
    for (const auto& [frame, file] : o_.screenshots) {
        if (frame == frame_)
            pendingShots_.push_back(file);
    }
    return std::exchange(pendingShots_, {});
}

// Looks at the whole script, not just at what is due, because the kind of picture is chosen before
// the first frame.
bool Session::scriptTakesScreenshots() const {
    return std::any_of(events_.begin(), events_.end(), [](const ScriptEvent& e) {
        return e.verb == ScriptEvent::Verb::Screenshot;
    });
}

int Session::finish() {
    // Runs first so that whatever the application does while ending still reaches the trace before
    // the flush.
    app_.applicationWillTerminate();
    if (autoplayer_ && _gPlayLayer) {
        std::fprintf(stderr, "autoplay: frames %ld taps %ld score %d %s\n", frame_,
                     autoplayer_->taps(), _gPlayLayer->score,
                     _gPlayLayer->isFailing ? "failed" : "playing");
    }
    // The run stopped before this frame ran.
    if (recorder_) {
        // A quit takes effect before the tick, so it belongs to the first frame that did not run.
        // If frame 100 was ticked, the end is recorded for 101; if the run stopped in beginFrame
        // of frame 100, for 100. A replay then ticks the same number of frames.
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

void Session::trace(const std::string& line) {
    if (!o_.trace)
        return;
    // One event stays one line: a log text with a line break at frame 12 prints as 12 log a\nb.
    // The unsigned comparison lets bytes from 0x80 up pass unchanged, so UTF-8 text stays
    // readable.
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
void Session::enterBackground() {
    if (inBackground_)
        return;
    inBackground_ = true;
    eng::Director::shared().cancelAllTouches();
    app_.applicationDidEnterBackground();
    // The phone's host tells the game as well, so that a running game pauses.
    notify("PauseNative", {}, {});
}

void Session::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    app_.applicationWillEnterForeground();
    notify("ResumeNative", {}, {});
}

// The steps build on each other. The script is parsed first, so a bad one stops the run before the
// recording file is opened. The seed is fixed before the automatic player is made from it, and the
// files are ready before sound and host. Status 2 means a script or asset folder that cannot be
// used, 1 a recording or data folder that cannot.
int Session::setUp(std::string& error) {
    if (int status = loadScript(error))
        return status;
    if (int status = openRecording(error))
        return status;
    if (o_.trace) {
        eng::setDefaultLogSinkEnabled(false);
        logSink_ =
            eng::addLogSink([this](std::string_view line) { trace("log " + std::string(line)); });
    }
    // An explicit seed wins. Without one a headless run uses 1, so that it can be repeated, and a
    // window run takes the clock.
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
    return 0;
}

// Only opens the file: the header has to wait for launch, when the seed, the language and the
// final window size are known.
int Session::openRecording(std::string& error) {
    if (o_.recordFile.empty())
        return 0;
    recorder_ = std::make_unique<SessionRecorder>();
    if (!recorder_->open(o_.recordFile)) {
        error = "cannot write the recording " + o_.recordFile;
        return 1;
    }
    return 0;
}

void Session::writeRecordingHeader() {
    if (!recorder_)
        return;
    eng::Director& d = eng::Director::shared();
    SessionRecorder::Replay replay;
    replay.seed = seed_;
    replay.dt = o_.dt;
    replay.silentHost = o_.hostMode == Options::HostMode::Silent;
    replay.language = std::string(eng::languageCode(d.currentLanguage()));
    // Read from the director rather than the options, because opening a window replaces the asked
    // size by its real one in pixels.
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
    // Directory order is unspecified; sorting gives the same note for the same files.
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

int Session::loadScript(std::string& error) {
    if (!o_.scriptFile.empty()) {
        std::error_code ec;
        std::ifstream in(o_.scriptFile, std::ios::binary);
        // The type is checked as well because opening a folder as a stream can succeed on some
        // systems.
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

int Session::setUpFiles(std::string& error) {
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

void Session::setUpAudio() {
    auto resolve = [](const std::string& name) { return eng::Files::shared().fullPathFor(name); };
    auto soundTrace = [this](const std::string& event) { trace("sound " + event); };
    // This branch also serves a window run without a backend: the game's sound calls are observed
    // for the trace and no device is used.
    if (o_.headless || !realAudio_) {
        eng::Ref<eng::RecordingAudio> recorder = eng::RecordingAudio::create();
        recorder->setObserver(soundTrace);
        recorder->setKeepsEvents(false);
        recorder->setFileResolver(resolve);
        audio_ = recorder;
    } else {
        // The backend finds the files; a tracing wrapper only reports what the game asked for.
        eng::Ref<eng::Audio> real = realAudio_();
        if (!real) {
            // No sound device: the game plays on in silence.
            realAudio_ = nullptr;
            // With the factory cleared the second call takes the first branch, so this recurses
            // once at most.
            setUpAudio();
            return;
        }
        real->setFileResolver(resolve);
        audio_ =
            o_.trace ? eng::Ref<eng::Audio>(eng::makeRef<TracedAudio>(real, soundTrace)) : real;
    }
    eng::Director::shared().setAudio(audio_.get());
}

void Session::setUpHost() {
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

// args are delivered and shown is only for the trace; both describe the same values in the same
// order. Callers without arguments pass both empty.
void Session::notify(const std::string& name, const std::vector<std::string>& args,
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

void Session::autoplay() {
    if (!autoplayer_ || stopping())
        return;
    // The advertisement covers the game: the player waits for it like a person would.
    if (inBackground_ || (host_ && host_->isAdvertShowing()))
        return;
    // The player is handed its time step only here, so time spent in the background or under an
    // advertisement does not count for it.
    if (std::optional<eng::Vec2> p = autoplayer_->step(o_.dt, PlayProbe(_gPlayLayer))) {
        // A tap like a script's: lifted at the next frame.
        ScriptEvent tap;
        tap.verb = ScriptEvent::Verb::Tap;
        tap.x = p->x;
        tap.y = p->y;
        input(tap);
    }
}

void Session::deliverEvent(const ScriptEvent& e) {
    using Verb = ScriptEvent::Verb;
    switch (e.verb) {
        case Verb::Tap: {
            // A tap is its own finger: began now, ended at the next frame.
            const int id = nextTapFinger_++;
            // The end is sent by endTaps at the start of the next frame, at the same point and
            // with the same id, so the finger is down for one tick.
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
            // Back closes a showing advertisement and reaches the game only when there is none.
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
            // Without a play layer the event is ignored. A parsed event has its three numbers here
            // because parseLine accepts exactly three for this verb.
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

void Session::input(const ScriptEvent& e) {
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

// These ends bypass input and so the recording: replaying the tap produces its end again, and a
// recorded one would lift the finger twice.
void Session::endTaps() {
    for (const auto& [id, p] : tapsToEnd_)
        finger(eng::TouchPhase::Ended, id, p);
    tapsToEnd_.clear();
}

// nextEvent_ never goes back, and the loop relies on the events being in time order. At 1/60 s an
// event at 0.02 waits through frame 2 (0.0167) and is delivered at frame 3 (0.0333). Once the run
// is stopping, the remaining events stay undelivered.
void Session::deliverScript(double now) {
    while (!stopping() && nextEvent_ < events_.size() && isDueAt(events_[nextEvent_].time, now))
        input(events_[nextEvent_++]);
}

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "desktop/Autoplayer.h"
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "desktop/SessionRecorder.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/app/AppDelegate.h"

// One run of the game as the command line asks, whatever shows it (a window, nothing, a web
// page): files, sound, the simulated host and the director set up, the script and the automatic
// player fed in frame by frame, every trace line numbered with its frame. The platform owns the
// picture and the loop: it calls beginFrame() and the director's tick once a frame while
// running() holds.
class Session {
  public:
    // The platform's real sound backend, used unless the run is headless.
    using AudioFactory = std::function<eng::Ref<eng::Audio>()>;

    Session(const Options& options, std::ostream& out, AudioFactory realAudio);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads the script and sets everything up; 0 when done, otherwise the exit status with the
    // reason in `error`.
    int setUp(std::string& error);
    // The host launches, then the application's start hook runs.
    void launch();
    bool running() const { return !quit_ && !closeAsked() && (!o_.frames || frame_ < *o_.frames); }
    // The game asked the host to close it (JavaCloseGame): the run ends as a quit does.
    bool closeAsked() const { return host_ && host_->isCloseAsked(); }
    // Starts the next frame: delivers what fell due (script, host answers) and lets the
    // automatic player act. False when the script ended the run.
    // `platformInput` delivers the platform's own input of the frame (a window's events).
    bool beginFrame(const std::function<void()>& platformInput = {});
    // Runs the director's frame.
    void tick();
    // The pictures to save once this frame is drawn.
    std::vector<std::string> takeScreenshots();
    // Prints the automatic player's summary and checks the trace was written whole; the exit
    // status.
    int finish();

    // What the platform reports, as the events a script would hold: a finger at a window
    // pixel, the back key, the background and foreground, the end. Recorded, then delivered.
    void pointer(eng::TouchPhase phase, int finger, eng::Vec2 pixel);
    void platformEvent(ScriptEvent::Verb verb);

    long frame() const { return frame_; }
    // True when the script saves pictures of its own.
    bool scriptTakesScreenshots() const;
    DesktopHost* host() const { return host_.get(); }
    // One trace line; control characters in it are escaped so it stays one line.
    void trace(const std::string& line);

  private:
    int loadScript(std::string& error);
    int setUpFiles(std::string& error);
    void setUpAudio();
    void setUpHost();
    int openRecording(std::string& error);
    void writeRecordingHeader();
    // The taps of the frame before end.
    void endTaps();
    // The script's events that fell due by `now`.
    void deliverScript(double now);
    // Every input from outside the game, whatever its source (script, platform, automatic
    // player), comes through here: it is recorded, then delivered.
    void input(const ScriptEvent& e);
    void deliverEvent(const ScriptEvent& e);
    void enterBackground();
    void enterForeground();
    void notify(const std::string& name, const std::vector<std::string>& args,
                const std::vector<std::string>& shown);
    // A finger at a design point, from a platform, a script or the automatic player: what a
    // finger does on the phone. While the advertisement covers the game it takes every touch,
    // and one that begins on its "skip" button skips it; a finger the game already has still
    // ends in the game. The game gets the very point a recording writes down.
    void finger(eng::TouchPhase phase, int id, eng::Vec2 point);
    // A quit or a close ends the run: no input is taken after it.
    bool stopping() const { return quit_ || closeAsked(); }
    void autoplay();

    const Options& o_;
    std::ostream& out_;
    AudioFactory realAudio_;
    // Held from before anything in the data folder is read until the run ends.
    DataFolderLock dataLock_;
    long frame_ = 0;
    bool quit_ = false;
    bool inBackground_ = false;
    int logSink_ = 0;
    std::vector<ScriptEvent> events_;
    size_t nextEvent_ = 0;
    unsigned seed_ = 1;
    // Taps are fingers of their own, numbered in the order they come whatever sent them, so a
    // replay's taps are the same fingers.
    int nextTapFinger_ = 1000000;
    std::vector<std::pair<int, eng::Vec2>> tapsToEnd_;
    // Fingers whose touch began in the game.
    std::set<int> gameFingers_;
    eng::Ref<eng::Audio> audio_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<ScopedHost> hostScope_;
    std::vector<std::string> pendingShots_;
    AppDelegate app_;
    std::optional<Autoplayer> autoplayer_;
    std::unique_ptr<SessionRecorder> recorder_;
    // The last frame that ran through its tick.
    long lastTicked_ = 0;
};

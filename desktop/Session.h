#pragma once

#include <functional>
#include <map>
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
    bool beginFrame();
    // Runs the director's frame.
    void tick();
    // The pictures to save once this frame is drawn.
    std::vector<std::string> takeScreenshots();
    // Prints the automatic player's summary and checks the trace was written whole; the exit
    // status.
    int finish();

    // What the platform reports. A finger is at a window pixel, from the mouse, a touch or a
    // script: while the advertisement covers the game it takes every touch, and one that begins
    // on its "skip" button skips it; a finger the game already has still ends in the game.
    void pointer(eng::TouchPhase phase, int finger, eng::Vec2 pixel);
    void backKey();
    void enterBackground();
    void enterForeground();
    void quit() { quit_ = true; }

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
    void deliverDue(double now);
    void deliverEvent(const ScriptEvent& e);
    void notify(const std::string& name, const std::vector<std::string>& args,
                const std::vector<std::string>& shown);
    void touch(eng::TouchPhase phase, int id, float x, float y);
    void finger(eng::TouchPhase phase, int id, eng::Vec2 pixel);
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
    std::vector<int> tapsToEnd_;
    std::map<int, eng::Vec2> tapPositions_;
    // Fingers whose touch began in the game.
    std::set<int> gameFingers_;
    eng::Ref<eng::Audio> audio_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<ScopedHost> hostScope_;
    std::vector<std::string> pendingShots_;
    AppDelegate app_;
    std::optional<Autoplayer> autoplayer_;
    // The automatic player's finger, lifted at the next frame.
    std::optional<eng::Vec2> autoTouch_;
};

#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "desktop/Script.h"

// Writes down what came from outside the game during a run (touches, the back key, going to the
// background and back, a script's notifications, ...) as a script that replays the run: every
// line at the script time of the frame that delivered it, in the order it was delivered. Lines
// are flushed as they are written, so a run that stops early leaves its session up to there.
class SessionRecorder {
  public:
    // The flags a replay must repeat to run the same game.
    struct Replay {
        unsigned seed = 1;
        double dt = 1.0 / 60;
        bool silentHost = false;
        std::string language = "en";
        int width = 640, height = 960;
    };

    // Creates (or empties) the file; false when it cannot be written.
    bool open(const std::string& file);
    // The opening comment lines: what wrote the session, the replay flags, then `notes`.
    void writeHeader(const std::string& kind, const Replay& replay,
                     const std::vector<std::string>& notes);
    void record(const ScriptEvent& e, long frame, double dt);
    // The run stopped before frame `frame` ran: a `quit` there.
    void recordEnd(long frame, double dt);
    // False once a line could not be written.
    bool good() const { return static_cast<bool>(out_); }

    // "--seed N --dt S --host MODE --lang CODE --window WxH".
    static std::string replayFlags(const Replay& replay);

  private:
    void writeLine(const std::string& line);
    std::ofstream out_;
};

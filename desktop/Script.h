#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Timed input for the program: one event a line, "SECONDS VERB ARGS...", delivered at the first
// frame whose time reaches SECONDS; "#" starts a comment.
struct ScriptEvent {
    enum class Verb {
        Tap,
        Touch,
        KeyBack,
        Background,
        Foreground,
        Notify,
        Screenshot,
        FailEvent,
        Quit
    };
    enum class Phase { Began, Moved, Ended };
    using Argument = std::variant<long long, std::string>;

    double time = 0;
    int line = 0;
    Verb verb = Verb::Quit;
    Phase phase = Phase::Began;  // touch
    int touchId = 0;             // touch
    float x = 0, y = 0;          // tap and touch, design points
    std::string name;            // notify: the notification; screenshot: the file
    std::vector<Argument> args;  // notify; failevent: group, type, variant
};

struct ParsedScript {
    std::vector<ScriptEvent> events;  // in time order, file order among equal times
    std::string error;                // "line N: ..." when a line is malformed
    // A recorded session whose last line has no end (the run stopped while writing it): the
    // number of that line, which is left out; 0 otherwise.
    int cutLine = 0;
};

// The first line of a recorded session starts with this. In such a file every line the writer
// finished ends with a newline, so a last line without one was cut short and is not read.
constexpr std::string_view kRecordingMark = "# session recorded by quorvel";

ParsedScript parseScript(const std::string& text);

// The script time of frame F (frames count from 1): (F - 1) x dt.
double scriptTimeOfFrame(long frame, double dt);
// Whether an event at `time` is delivered at the frame whose script time is `now`, or earlier.
bool isDueAt(double time, double now);
// The shortest decimal time that a script line can carry to be delivered at exactly this frame
// (0.5 rather than 0.49999999999999994 for frame 31 at 1/60 s).
double scriptTimeForFrame(long frame, double dt);
// The event as one script line, without the newline, that parses back to the same event: times
// and points are written with the fewest digits that read back as the very same number.
std::string formatScriptEvent(const ScriptEvent& e);

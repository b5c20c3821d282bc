#pragma once

#include <string>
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
};

ParsedScript parseScript(const std::string& text);

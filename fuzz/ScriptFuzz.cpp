// The desktop script parser on any text: a script either parses into events in time order or
// fails as a whole with a short one-line reason naming the line. Every event read is written
// back as one line (as a recorded session writes it) that reads back as the same event.
#include <algorithm>

#include "desktop/Script.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    ParsedScript script = parseScript(std::string(fuzz::text(data, size)));
    if (!script.error.empty()) {
        FUZZ_CHECK(script.events.empty());
        FUZZ_CHECK(script.error.starts_with("line "));
        FUZZ_CHECK(script.error.size() <= 400);
        FUZZ_CHECK(std::none_of(script.error.begin(), script.error.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
        return 0;
    }
    FUZZ_CHECK(
        std::is_sorted(script.events.begin(), script.events.end(),
                       [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; }));
    for (const ScriptEvent& e : script.events) {
        FUZZ_CHECK(e.time >= 0 && e.line >= 1);
        const std::string line = formatScriptEvent(e);
        FUZZ_CHECK(line.find('\n') == std::string::npos);
        ParsedScript again = parseScript(line + "\n");
        FUZZ_CHECK(again.error.empty() && again.events.size() == 1);
        const ScriptEvent& b = again.events[0];
        FUZZ_CHECK(b.time == e.time && b.verb == e.verb && b.phase == e.phase &&
                   b.touchId == e.touchId && b.x == e.x && b.y == e.y && b.name == e.name &&
                   b.args == e.args);
    }
    return 0;
}

// The desktop script parser on any text: a script either parses into events in time order or
// fails as a whole with a short one-line reason naming the line.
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
    for (const ScriptEvent& e : script.events)
        FUZZ_CHECK(e.time >= 0 && e.line >= 1);
    return 0;
}

// The program's command line on any words ("ARG\0ARG..."): it parses into options within their
// ranges or fails with a reason, never both.
#include "desktop/Options.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::vector<std::string> args =
        size == 0 ? std::vector<std::string>{} : fuzz::splitAtZero(fuzz::text(data, size));
    ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty())
        return 0;
    const Options& o = parsed.options;
    FUZZ_CHECK(o.dt > 0 && o.dt <= 1);
    FUZZ_CHECK(!o.frames || *o.frames >= 0);
    FUZZ_CHECK(o.windowWidth() > 0 && o.windowHeight() > 0);
    FUZZ_CHECK(o.windowWidth() <= 16384 && o.windowHeight() <= 16384);
    for (const auto& [frame, file] : o.screenshots)
        FUZZ_CHECK(frame >= 1 && !file.empty());
    return 0;
}

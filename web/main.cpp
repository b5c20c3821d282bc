#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/Options.h"
#include "web/WebProgram.h"

namespace {

// clang-format off

std::unique_ptr<WebProgram> gProgram;

EM_JS(void, pageRefused, (const char* text), { Module.quorvelPage.message(UTF8ToString(text)); });

// clang-format on

}  // namespace

// The page's events (page.js); phase 0 began, 1 moved, 2 ended, 3 cancelled.
extern "C" {
EMSCRIPTEN_KEEPALIVE void quorvelPointer(int phase, int finger, float x, float y) {
    if (gProgram)
        gProgram->pointer(phase, finger, x, y);
}
EMSCRIPTEN_KEEPALIVE void quorvelBackKey() {
    if (gProgram)
        gProgram->backKey();
}
EMSCRIPTEN_KEEPALIVE void quorvelVisibility(int visible) {
    if (gProgram)
        gProgram->visibility(visible != 0);
}
EMSCRIPTEN_KEEPALIVE void quorvelSkipAdvert() {
    if (gProgram)
        gProgram->skipAdvert();
}
}

// The page turns its URL parameters into the program's command line (page.js).
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        pageRefused(("The page's parameters are wrong: " + parsed.error).c_str());
        return 2;
    }
    gProgram = std::make_unique<WebProgram>(parsed.options);
    if (int status = gProgram->start()) {
        gProgram.reset();
        return status;
    }
    // The browser runs the loop from here on; the runtime stays.
    return 0;
}

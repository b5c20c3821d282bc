#include "web/WebStorage.h"

#include <emscripten.h>

#include "engine/data/Files.h"

namespace webstorage {
namespace {

// clang-format off

// Module.quorvelStorage is set up by the page before the game starts (page.js): it knows whether
// the folder is mounted on IndexedDB and runs one copy at a time.
EM_JS(void, storageFlush, (), {
    if (Module.quorvelStorage)
        Module.quorvelStorage.flush();
});

EM_JS(void, storageWritten, (const char* path), {
    if (Module.quorvelStorage)
        Module.quorvelStorage.written(UTF8ToString(path));
});

EM_JS(int, storageBusy, (),
      { return Module.quorvelStorage && Module.quorvelStorage.busy() ? 1 : 0; });

// clang-format on

}  // namespace

void flushSoon() {
    storageFlush();
}

bool isFlushing() {
    return storageBusy() != 0;
}

void flushAfterEveryWrite() {
    eng::Files::setWriteObserver([](const std::string& path) { storageWritten(path.c_str()); });
}

}  // namespace webstorage

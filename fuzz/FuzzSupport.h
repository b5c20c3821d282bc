#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

// Shared by the fuzz targets: each target is one file defining LLVMFuzzerTestOneInput, built
// with libFuzzer for fuzzing and with ReplayMain.cpp for replaying kept inputs in the tests.
namespace fuzz {

// A property the reader must keep on every input; breaking it is a fault like a crash.
#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The engine's log would cost more than the reading itself; the targets look at results.
inline void silenceLog() {
    static bool done = [] {
        eng::setDefaultLogSinkEnabled(false);
        return true;
    }();
    (void)done;
}

// Splits at zero bytes: a command line or a notification with its arguments.
inline std::vector<std::string> splitAtZero(std::string_view input) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\0') {
            out.emplace_back(input.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// A private folder for targets that must go through files, in memory where the system has a
// memory file system; removed when the process ends.
class ScratchDir {
  public:
    static const std::string& path() {
        static ScratchDir dir;
        return dir.path_;
    }

  private:
    ScratchDir() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path(ec);
        std::string tmpl = (base / "quorvel-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        path_ = tmpl + "/";
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path_;
};

// Empties the scratch folder between inputs.
inline void clearScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDir::path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace fuzz

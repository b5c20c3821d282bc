#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace eng::test {

// Collects the engine's log lines while alive. Standard error stays quiet as long as any
// capture is alive, so expected warnings do not clutter the test output.
class LogCapture {
  public:
    LogCapture() {
        sink_ = addLogSink([this](std::string_view line) { lines.emplace_back(line); });
        if (liveCaptures()++ == 0)
            setDefaultLogSinkEnabled(false);
    }
    ~LogCapture() {
        removeLogSink(sink_);
        if (--liveCaptures() == 0)
            setDefaultLogSinkEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether some line contains `part`.
    bool contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
    void clear() { lines.clear(); }

    std::vector<std::string> lines;

  private:
    static int& liveCaptures() {
        static int count = 0;
        return count;
    }

    int sink_ = 0;
};

}  // namespace eng::test

#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

// Collects the engine's log lines while it lives, keeping them off standard error. Captures may
// nest; standard error comes back when the last one ends.
class LogCapture {
  public:
    LogCapture() {
        if (live_++ == 0)
            eng::setDefaultLogSinkEnabled(false);
        id_ = eng::addLogSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() {
        eng::removeLogSink(id_);
        if (--live_ == 0)
            eng::setDefaultLogSinkEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines so far, emptying the capture.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    void clear() { lines_.clear(); }

    // How often exactly this line was logged.
    std::size_t count(std::string_view line) const {
        return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
    }
    bool containsText(std::string_view part) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

  private:
    inline static int live_ = 0;
    int id_ = 0;
    std::vector<std::string> lines_;
};

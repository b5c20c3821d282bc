#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects the engine's log lines while it lives, keeping them off standard error.
class LogCapture {
  public:
    LogCapture() {
        eng::setDefaultLogSinkEnabled(false);
        id_ = eng::addLogSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() {
        eng::removeLogSink(id_);
        eng::setDefaultLogSinkEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines so far, emptying the capture.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

  private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

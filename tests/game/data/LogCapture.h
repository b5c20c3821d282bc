/*
 * Registers a log sink on construction, keeps a copy of each line it receives for tests to search,
 * and removes the sink on destruction.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects the engine's log lines while it exists.
class LogCapture {
  public:
    LogCapture() {
        id_ = eng::addLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { eng::removeLogSink(id_); }
    // The sink holds this object's address and its id is removed once, so a copy must not exist.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t count(const std::string& line) const {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    bool containsText(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines;

  private:
    int id_ = 0;
};

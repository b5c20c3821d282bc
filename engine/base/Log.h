#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The engine's log: printf-style lines with the exact text given, delivered to every sink. The
// default sink writes to standard error; a program or test may replace it.
using LogSink = std::function<void(std::string_view line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with an already formatted line.
void logLine(std::string_view line);

// Adds a sink and returns its id for removal.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Turns the default standard-error sink on or off.
void setDefaultLogSinkEnabled(bool enabled);

// While one lives on a thread, the lines logged on that thread are kept in it instead of being
// delivered: work done ahead on a worker thread can tell whether it had anything to say, and be
// done again where its lines belong. Captures nest; the innermost one keeps the lines.
class ThreadLogCapture {
  public:
    ThreadLogCapture();
    ~ThreadLogCapture();
    ThreadLogCapture(const ThreadLogCapture&) = delete;
    ThreadLogCapture& operator=(const ThreadLogCapture&) = delete;
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    friend void logLine(std::string_view line);
    std::vector<std::string> lines_;
    ThreadLogCapture* outer_;
};

// printf into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng

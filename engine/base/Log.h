#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// printf into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng

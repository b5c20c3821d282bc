/*
 * Formats printf-style text and routes each finished line. log() passes its text to logLine(),
 * which gives it to the calling thread's innermost capture, or else to standard error and then the
 * sinks in the order added. Sinks are shared by the process, captures are per thread.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace eng {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool defaultEnabled = true;
};

LogState& state() {
    static LogState s;
    return s;
}

// Measures, then writes; measuring uses up a va_list, hence the copy. "a%d" with 12 gives n = 3.
// Empty output or a format error returns an empty string.
std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

thread_local ThreadLogCapture* tCapture = nullptr;

}  // namespace

ThreadLogCapture::ThreadLogCapture() : outer_(tCapture) {
    tCapture = this;
}

ThreadLogCapture::~ThreadLogCapture() {
    // Captures must end in reverse order of creation, or tCapture would point to a dead one.
    tCapture = outer_;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    return s;
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    logLine(s);
}

void logLine(std::string_view line) {
    if (tCapture) {
        tCapture->lines_.emplace_back(line);
        return;
    }
    LogState& s = state();
    if (s.defaultEnabled) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    // A sink may add or remove sinks; iterate over a snapshot.
    std::vector<SinkEntry> snapshot = s.sinks;
    // A sink removed during this loop still gets this line; one added gets only later lines.
    for (const SinkEntry& e : snapshot)
        e.sink(line);
}

int addLogSink(LogSink sink) {
    LogState& s = state();
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void removeLogSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void setDefaultLogSinkEnabled(bool enabled) {
    state().defaultEnabled = enabled;
}

}  // namespace eng

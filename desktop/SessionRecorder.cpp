/*
 * Builds the text of a session script: comment lines first, then one line for each event, all
 * passing through writeLine. The order is open, writeHeader, then record as events are delivered,
 * with recordEnd adding the closing quit. Whatever is written before open succeeds is dropped.
 */
#include "desktop/SessionRecorder.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/data/NumberText.h"

#ifndef QUORVEL_VERSION
// Must be a string literal, since writeHeader joins it to its neighbour at compile time.
#define QUORVEL_VERSION "unknown"
#endif

bool SessionRecorder::open(const std::string& file) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

std::string SessionRecorder::replayFlags(const Replay& r) {
    // The frame time with every digit it needs to read back as the same number.
    const std::string dt = eng::shortestRealText(r.dt).value_or(eng::format("%.17g", r.dt));
    return eng::format("--seed %u --dt %s --host %s --lang %s --window %dx%d", r.seed, dt.c_str(),
                       r.silentHost ? "silent" : "sim", r.language.c_str(), r.width, r.height);
}

void SessionRecorder::writeHeader(const std::string& kind, const Replay& replay,
                                  const std::vector<std::string>& notes) {
    writeLine(std::string(kRecordingMark) + " (a " + kind + " run)");
    writeLine("# version: " QUORVEL_VERSION);
    writeLine("# replay: " + replayFlags(replay));
    writeLine("# to replay: quorvel --headless --script THIS_FILE followed by the replay flags");
    for (std::string note : notes) {
        // A file name may hold a line break; a comment must stay one line.
        for (char& c : note) {
            // Without the cast, the bytes of a UTF-8 name would be negative where char is signed,
            // and would turn into '?'.
            if (static_cast<unsigned char>(c) < 0x20)
                c = '?';
        }
        writeLine("# " + note);
    }
}

void SessionRecorder::record(const ScriptEvent& e, long frame, double dt) {
    ScriptEvent at = e;
    // The event's own time is replaced by that of the frame it was delivered in.
    at.time = scriptTimeForFrame(frame, dt);
    writeLine(formatScriptEvent(at));
}

void SessionRecorder::recordEnd(long frame, double dt) {
    ScriptEvent quit;
    quit.verb = ScriptEvent::Verb::Quit;
    // A run stopped at frame 0 gets its quit at frame 1.
    record(quit, frame < 1 ? 1 : frame, dt);
}

void SessionRecorder::writeLine(const std::string& line) {
    // Returning before the stream is touched leaves good() true when nothing is being recorded.
    if (!out_.is_open())
        return;
    out_ << line << '\n';
    out_.flush();
}

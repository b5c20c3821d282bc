/*
 * Reads timed input events from script text and writes events back as lines the parser accepts.
 * parseScript goes line by line: a line is split into words with a flag for quoting, checked
 * against its verb and turned into one event, and the whole list is then sorted by time. The
 * frame-time functions map frames to script times, and the time chosen for a frame is tested with
 * the same slack as delivery. formatScriptEvent has to follow the quoting rules that the parser
 * enforces.
 */
#include "desktop/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/NumberText.h"
#include "game/failevents/FailEventCatalogue.h"
#include "game/host/NotificationDispatcher.h"

namespace {

// Splits a line into words; a word in double quotes may hold spaces, and \" or \\ inside it
// stand for the character. Returns false on an unterminated quote.
bool splitWords(const std::string& line, std::vector<std::string>& words,
                std::vector<bool>& quoted) {
    // words and quoted grow together, one flag per word. An empty pair of quotes still makes a
    // word, and a closing quote ends it even with no space after it: "ab"cd is two words, ab and
    // cd.
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only where a word could start; inside a word, as in a#b, it is an
        // ordinary character.
        if (line[i] == '#')
            break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // Any other backslash is kept as it stands, so a\b stays three characters.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed)
                return false;
            words.push_back(word);
            quoted.push_back(true);
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
            words.push_back(word);
            quoted.push_back(false);
        }
    }
    return true;
}

// A word of the script as an error message shows it: at most kShownLength characters, control
// characters escaped, so a damaged line cannot flood or garble the terminal.
constexpr size_t kShownLength = 40;

std::string shown(const std::string& word) {
    std::string out = "'";
    for (size_t i = 0; i < word.size() && i < kShownLength; ++i) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        if (c < 0x20 || c == 0x7f) {
            out += eng::format("\\x%02x", unsigned(c));
        } else {
            out += char(c);
        }
    }
    if (word.size() > kShownLength)
        out += "...";
    return out + "'";
}

template <class T>
bool number(const std::string& text, T& out) {
    std::optional<T> parsed = eng::parseWholeNumber<T>(text);
    if (parsed)
        out = *parsed;
    return parsed.has_value();
}

// Infinity and NaN are refused even if the number parser accepts them.
bool coordinate(const std::string& text, float& out) {
    return number(text, out) && std::isfinite(out);
}

// Returns an empty string on success and otherwise the error text. The event is appended at the
// very end, so a line with an error adds nothing; a blank or comment line adds nothing either and
// is no error.
std::string parseLine(const std::string& line, int lineNo, std::vector<ScriptEvent>& out) {
    std::vector<std::string> w;
    std::vector<bool> quoted;
    if (!splitWords(line, w, quoted))
        return "unterminated string";
    if (w.empty())
        return {};
    ScriptEvent e;
    e.line = lineNo;
    if (quoted[0] || !number(w[0], e.time) || !std::isfinite(e.time) || e.time < 0)
        return "bad time " + shown(w[0]);
    if (w.size() < 2)
        return "missing verb";
    const std::string& verb = w[1];
    // Words after the time and the verb: 1.5 tap 10 20 has four words and two arguments.
    size_t argc = w.size() - 2;
    auto expect = [&](size_t n) { return argc == n; };
    if (verb == "tap") {
        if (!expect(2) || !coordinate(w[2], e.x) || !coordinate(w[3], e.y))
            return "usage: tap X Y";
        e.verb = ScriptEvent::Verb::Tap;
    } else if (verb == "touch") {
        if (!expect(4))
            return "usage: touch began|moved|ended ID X Y";
        if (w[2] == "began") {
            e.phase = ScriptEvent::Phase::Began;
        } else if (w[2] == "moved") {
            e.phase = ScriptEvent::Phase::Moved;
        } else if (w[2] == "ended") {
            e.phase = ScriptEvent::Phase::Ended;
        } else {
            return "unknown touch phase " + shown(w[2]);
        }
        if (!number(w[3], e.touchId) || !coordinate(w[4], e.x) || !coordinate(w[5], e.y))
            return "usage: touch began|moved|ended ID X Y";
        e.verb = ScriptEvent::Verb::Touch;
    } else if (verb == "key") {
        if (!expect(1) || w[2] != "back")
            return "usage: key back";
        e.verb = ScriptEvent::Verb::KeyBack;
    } else if (verb == "background" || verb == "foreground" || verb == "quit") {
        if (!expect(0))
            return verb + " takes no arguments";
        e.verb = verb == "background"   ? ScriptEvent::Verb::Background
                 : verb == "foreground" ? ScriptEvent::Verb::Foreground
                                        : ScriptEvent::Verb::Quit;
    } else if (verb == "screenshot") {
        if (!expect(1))
            return "usage: screenshot FILE";
        e.verb = ScriptEvent::Verb::Screenshot;
        e.name = w[2];
    } else if (verb == "failevent") {
        // The fail event the next fail shows: its group, type and variant.
        const int limits[3] = {7, 4, 9};
        if (!expect(3))
            return "usage: failevent GROUP TYPE VARIANT";
        for (size_t i = 0; i < 3; ++i) {
            int n = 0;
            if (quoted[i + 2] || !number(w[i + 2], n) || n < 0 || n > limits[i])
                return "usage: failevent GROUP TYPE VARIANT (0-7, 0-4, 0-9)";
            e.args.emplace_back(static_cast<long long>(n));
        }
        const auto arg = [&](size_t i) { return int(std::get<long long>(e.args[i])); };
        // Each number may be in range while the combination does not exist, so the three are
        // checked together as well.
        if (!isFailEvent(arg(0), arg(1), arg(2)))
            return "no fail event " + std::to_string(arg(0)) + " " + std::to_string(arg(1)) + " " +
                   std::to_string(arg(2)) + " (see README)";
        e.verb = ScriptEvent::Verb::FailEvent;
    } else if (verb == "notify") {
        // The count is tested first because quoted[2] exists only with at least one argument. The
        // name must be bare, as formatScriptEvent writes it.
        if (argc < 1 || quoted[2])
            return "usage: notify NAME ARGS...";
        e.verb = ScriptEvent::Verb::Notify;
        e.name = w[2];
        const NotificationRow* row = findNotification(e.name);
        if (!row)
            return "unknown notification " + shown(e.name);
        if (argc - 1 != row->params.size())
            return "notification " + e.name + " takes " + std::to_string(row->params.size()) +
                   " argument(s), " + std::to_string(argc - 1) + " given";
        // Word 3 is the first argument and matches params[0]; the error message counts it as
        // argument 1. A number must be bare and fit in 32 bits, a text must be quoted, so 5 and
        // "5" are not interchangeable.
        for (size_t i = 3; i < w.size(); ++i) {
            char kind = row->params[i - 3];
            long long n = 0;
            if (kind == 'S' && quoted[i]) {
                e.args.emplace_back(w[i]);
            } else if (kind == 'I' && !quoted[i] && number(w[i], n) && n >= INT32_MIN &&
                       n <= INT32_MAX) {
                e.args.emplace_back(n);
            } else {
                return "argument " + std::to_string(i - 2) + " of " + e.name + " must be " +
                       (kind == 'S' ? "a string in double quotes" : "a whole number");
            }
        }
    } else {
        return "unknown verb " + shown(verb);
    }
    out.push_back(std::move(e));
    return {};
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript result;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    const bool recording = text.starts_with(kRecordingMark);
    while (std::getline(in, line)) {
        ++lineNo;
        // getline sets eof when the text ran out before a newline, so this is true just for an
        // unfinished last line. Even a line that would parse is dropped, since tap 10 20 may be
        // the start of tap 10 205.
        if (recording && in.eof() && !text.ends_with('\n')) {
            result.cutLine = lineNo;
            break;
        }
        std::string error = parseLine(line, lineNo, result.events);
        if (!error.empty()) {
            result.events.clear();
            result.error = "line " + std::to_string(lineNo) + ": " + error;
            return result;
        }
    }
    // The delivery loop stops at the first event that is not yet due, so it needs this order.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return result;
}

double scriptTimeOfFrame(long frame, double dt) {
    return double(frame - 1) * dt;
}

bool isDueAt(double time, double now) {
    // A little slack, so that a time written with a few decimals still lands on its frame.
    return time <= now + 1e-9;
}

namespace {

// The fewest digits that read back as the same number; fixed notation, never an exponent.
template <class T>
std::string shortest(T value) {
    // The largest double has 309 digits before the point in fixed notation, hence the large
    // buffer.
    char buffer[400];
#if defined(__cpp_lib_to_chars)
    // The overload for T matters: the float 0.1 is written as 0.1, not with the extra digits of
    // its double value.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return eng::format("%.17g", double(value));
    return std::string(buffer, end);
#else
    // Standard libraries without the floating-point to_chars (the web build's): the fewest
    // decimals that read back as the same T.
    for (int decimals = 0; decimals <= 60; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(value));
        if (T(std::strtod(buffer, nullptr)) == value)
            return buffer;
    }
    return eng::format("%.17g", double(value));
#endif
}

// The reverse of the unquoting in splitWords: a"b becomes "a\"b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

double scriptTimeForFrame(long frame, double dt) {
    const double now = scriptTimeOfFrame(frame, dt);
    const double previous = scriptTimeOfFrame(frame - 1, dt);
    // Tries ever more decimals until the rounded time is due at this frame but not at the one
    // before. At 1/60 s, frame 3 is at 0.0333: with no or one decimal it rounds to 0, already due
    // at frame 2, and 0.03 is the first that fits. Frame 2 needs 0.016666667, as the shorter
    // roundings are either 0 or too late by more than the slack.
    for (int digits = 0; digits <= 17; ++digits) {
        std::optional<double> t =
            eng::parseWholeNumber<double>(eng::format("%.*f", digits, std::max(now, 0.0)));
        if (t && isDueAt(*t, now) && (frame <= 1 || !isDueAt(*t, previous)))
            return *t;
    }
    // Used when no rounding fits, as can happen when dt is below the slack. The clamp keeps the
    // time at zero or more, since parseLine refuses negative times.
    return std::max(now, 0.0);
}

std::string formatScriptEvent(const ScriptEvent& e) {
    using Verb = ScriptEvent::Verb;
    std::string out = shortest(e.time) + ' ';
    auto point = [&] { return shortest(e.x) + ' ' + shortest(e.y); };
    switch (e.verb) {
        case Verb::Tap:
            return out + "tap " + point();
        case Verb::Touch: {
            // The order must match ScriptEvent::Phase, which indexes it.
            static const char* const phases[] = {"began", "moved", "ended"};
            return out + "touch " + phases[int(e.phase)] + ' ' + std::to_string(e.touchId) + ' ' +
                   point();
        }
        case Verb::KeyBack:
            return out + "key back";
        case Verb::Background:
            return out + "background";
        case Verb::Foreground:
            return out + "foreground";
        case Verb::Notify:
            out += "notify " + e.name;
            for (const ScriptEvent::Argument& a : e.args) {
                const auto* n = std::get_if<long long>(&a);
                // Quotes tell the parser a text from a number, so a text such as 12 must be
                // written as "12".
                out += ' ' + (n ? std::to_string(*n) : quoted(std::get<std::string>(a)));
            }
            return out;
        case Verb::Screenshot:
            return out + "screenshot " + quoted(e.name);
        case Verb::FailEvent:
            out += "failevent";
            for (const ScriptEvent::Argument& a : e.args)
                out += ' ' + std::to_string(std::get<long long>(a));
            return out;
        case Verb::Quit:
            return out + "quit";
    }
    return out;
}

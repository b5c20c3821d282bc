/*
 * Turns the program's arguments into an Options value, stopping at the first argument it cannot
 * accept. parseOptions walks the list once; a flag that takes a value pulls the next argument, and
 * small helpers convert and range-check it. A failure comes back as a message in the result rather
 * than an exception, with the options read so far still in it.
 */
#include "desktop/Options.h"

#include <cstdio>

#include "engine/data/NumberText.h"

namespace {

// Leaves out untouched when the text does not parse, so the caller's default stays.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    std::optional<T> parsed = eng::parseWholeNumber<T>(text);
    if (parsed)
        out = *parsed;
    return parsed.has_value();
}

// An infinite or NaN step fails the comparisons, and zero is refused because script time would
// then stand still from frame to frame.
bool parseSeconds(const std::string& text, double& out) {
    if (!parseNumber(text, out))
        return false;
    return out > 0 && out <= 1;
}

bool parseAccuracy(const std::string& text, double& out) {
    if (!parseNumber(text, out))
        return false;
    return out >= 0 && out <= 1;
}

// Splits at the first x: 1280x720 gives 1280 and 720. The pair is written only once both sides
// have passed the limits.
bool parseWindow(const std::string& text, std::pair<int, int>& out) {
    size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    int w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h))
        return false;
    if (w <= 0 || h <= 0 || w > Options::kMaxWindowSide || h > Options::kMaxWindowSide)
        return false;
    out = {w, h};
    return true;
}

// Splits at the first colon, so the file name may hold more of them: 12:a:b.png means frame 12 and
// file a:b.png. Frames count from 1, and an empty file name is refused.
bool parseScreenshot(const std::string& text, std::pair<long, std::string>& out) {
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 >= text.size())
        return false;
    long frame = 0;
    if (!parseNumber(text.substr(0, colon), frame) || frame < 1)
        return false;
    out = {frame, text.substr(colon + 1)};
    return true;
}

}  // namespace

std::string usageText() {
    return "usage: quorvel [--headless] [--frames N] [--dt S] [--seed N] [--script FILE]\n"
           "               [--record FILE] [--autoplay ACC] [--trace] [--data-dir DIR]\n"
           "               [--assets DIR]... [--window WxH] [--lang CODE] [--host sim|silent]\n"
           "               [--screenshot FRAME:FILE]...\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so --script --trace
        // reads --trace as the file name. At the end of the list it returns false and leaves out
        // as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad argument still sets the error.
            result.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--frames") {
            long n = 0;
            // Zero is accepted; a negative count is not.
            if (!value(v) || !parseNumber(v, n) || n < 0)
                return fail("--frames needs a count");
            o.frames = n;
        } else if (a == "--dt") {
            if (!value(v) || !parseSeconds(v, o.dt))
                return fail("--dt needs seconds in (0, 1]");
        } else if (a == "--seed") {
            unsigned n = 0;
            if (!value(v) || !parseNumber(v, n))
                return fail("--seed needs a number");
            o.seed = n;
        } else if (a == "--autoplay") {
            double accuracy = 0;
            if (!value(v) || !parseAccuracy(v, accuracy))
                return fail("--autoplay needs an accuracy in [0, 1]");
            o.autoplay = accuracy;
        } else if (a == "--script") {
            if (!value(o.scriptFile) || o.scriptFile.empty())
                return fail("--script needs a file");
        } else if (a == "--record") {
            if (!value(o.recordFile) || o.recordFile.empty())
                return fail("--record needs a file");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty())
                return fail("--data-dir needs a folder");
        } else if (a == "--assets") {
            if (!value(v) || v.empty())
                return fail("--assets needs a folder");
            // Repeated flags add folders in the order given, as --screenshot adds pictures, while
            // a repeated flag with a single value keeps the last one.
            o.assetDirs.push_back(v);
        } else if (a == "--window") {
            std::pair<int, int> size;
            if (!value(v) || !parseWindow(v, size))
                return fail("--window needs WxH, each 1 to " +
                            std::to_string(Options::kMaxWindowSide));
            o.window = size;
        } else if (a == "--screenshot") {
            std::pair<long, std::string> shot;
            if (!value(v) || !parseScreenshot(v, shot))
                return fail("--screenshot needs FRAME:FILE");
            o.screenshots.push_back(shot);
        } else if (a == "--lang") {
            if (!value(o.language) || o.language.empty())
                return fail("--lang needs a code");
        } else if (a == "--host") {
            if (!value(v))
                return fail("--host needs sim or silent");
            if (v == "sim") {
                o.hostMode = Options::HostMode::Sim;
            } else if (v == "silent") {
                o.hostMode = Options::HostMode::Silent;
            } else {
                return fail("--host needs sim or silent");
            }
        } else {
            return fail("unknown argument: " + a);
        }
    }
    return result;
}

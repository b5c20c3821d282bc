#include "engine/anim/SheetStrings.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

class Cursor {
  public:
    explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool expect(char c) {
        skipSpaces();
        if (p_ == end_ || *p_ != c)
            return false;
        ++p_;
        return true;
    }

    bool number(float& out) {
        skipSpaces();
        if (p_ != end_ && *p_ == '+')
            ++p_;
        double value = 0;
        auto [next, ec] = std::from_chars(p_, end_, value);
        if (ec != std::errc() || !std::isfinite(value))
            return false;
        p_ = next;
        out = float(value);
        return true;
    }

    // Two numbers in braces: "{a,b}".
    bool pair(float& a, float& b) {
        return expect('{') && number(a) && expect(',') && number(b) && expect('}');
    }

    bool atEnd() {
        skipSpaces();
        return p_ == end_;
    }

  private:
    void skipSpaces() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

std::optional<Vec2> parsePointString(std::string_view text) {
    Cursor c(text);
    Vec2 p;
    if (!c.pair(p.x, p.y) || !c.atEnd())
        return std::nullopt;
    return p;
}

std::optional<Size> parseSizeString(std::string_view text) {
    Cursor c(text);
    Size s;
    if (!c.pair(s.width, s.height) || !c.atEnd())
        return std::nullopt;
    return s;
}

std::optional<Rect> parseRectString(std::string_view text) {
    Cursor c(text);
    Rect r;
    if (!c.expect('{') || !c.pair(r.origin.x, r.origin.y) || !c.expect(',') ||
        !c.pair(r.size.width, r.size.height) || !c.expect('}') || !c.atEnd())
        return std::nullopt;
    return r;
}

}  // namespace eng

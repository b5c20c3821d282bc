#include "engine/anim/SheetStrings.h"
#include "engine/data/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

// Whether a number text out of the double range is so for being close to zero: by the sign of
// its exponent, or without one, by having no non-zero digit before the point.
bool underflows(std::string_view number) {
    size_t exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos)
        return exponent + 1 < number.size() && number[exponent + 1] == '-';
    std::string_view whole = number.substr(0, number.find('.'));
    return whole.find_first_of("123456789") == std::string_view::npos;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain decimal ("12", "-0.5"), the numbers sheets are made of, read without the general
// conversion and with the same result: up to 15 digits form an integer a double holds exactly,
// and one division by an exact power of ten rounds correctly, as the conversion does. Anything
// else (no digit before the point, nothing after it, an exponent, more digits) is left to the
// general conversion; so is a text that goes on with a point or an exponent, where the general
// conversion would read further.
bool readPlainDecimal(const char*& p, const char* end, double& out) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMaxDigits = 15;
    const char* s = p;
    bool negative = s != end && *s == '-';
    if (negative)
        ++s;
    uint64_t mantissa = 0;
    int digits = 0;
    for (; s != end && isDigit(*s) && digits <= kMaxDigits; ++s, ++digits)
        mantissa = mantissa * 10 + uint64_t(*s - '0');
    if (digits == 0)
        return false;
    int fractionDigits = 0;
    if (s != end && *s == '.') {
        ++s;
        for (; s != end && isDigit(*s) && digits <= kMaxDigits; ++s, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + uint64_t(*s - '0');
        if (fractionDigits == 0)
            return false;
    }
    if (digits > kMaxDigits || (s != end && (*s == '.' || *s == 'e' || *s == 'E')))
        return false;
    double value = double(mantissa) / kPowersOfTen[fractionDigits];
    out = negative ? -value : value;
    p = s;
    return true;
}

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
        if (readPlainDecimal(p_, end_, value)) {
            out = float(value);
            return true;
        }
        auto [next, ec] = realFromChars(p_, end_, value);
        if (ec == std::errc::result_out_of_range) {
            // Too small a number reads as zero; too large a one is not finite.
            if (underflows(std::string_view(p_, size_t(next - p_))))
                value = 0;
            else
                nonFinite_ = true;
        } else if (ec != std::errc()) {
            return false;
        }
        p_ = next;
        out = float(value);
        if (!std::isfinite(out))
            nonFinite_ = true;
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

    // Whether a number read so far was not finite as a float.
    bool sawNonFinite() const { return nonFinite_; }

  private:
    void skipSpaces() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }

    const char* p_;
    const char* end_;
    bool nonFinite_ = false;
};

// The value of a well-formed text, or none; a text well formed but for a non-finite number is
// reported through `nonFinite`.
template <class T>
std::optional<T> finish(Cursor& c, bool wellFormed, const T& value, bool* nonFinite) {
    if (nonFinite)
        *nonFinite = wellFormed && c.sawNonFinite();
    if (!wellFormed || c.sawNonFinite())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<Vec2> parsePointString(std::string_view text, bool* nonFinite) {
    Cursor c(text);
    Vec2 p;
    bool ok = c.pair(p.x, p.y) && c.atEnd();
    return finish(c, ok, p, nonFinite);
}

std::optional<Size> parseSizeString(std::string_view text, bool* nonFinite) {
    Cursor c(text);
    Size s;
    bool ok = c.pair(s.width, s.height) && c.atEnd();
    return finish(c, ok, s, nonFinite);
}

std::optional<Rect> parseRectString(std::string_view text, bool* nonFinite) {
    Cursor c(text);
    Rect r;
    bool ok = c.expect('{') && c.pair(r.origin.x, r.origin.y) && c.expect(',') &&
              c.pair(r.size.width, r.size.height) && c.expect('}') && c.atEnd();
    return finish(c, ok, r, nonFinite);
}

}  // namespace eng

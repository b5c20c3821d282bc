#include "engine/data/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace eng {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// For a decimal text that does not fit a double: true when it is too large (rather than too
// close to zero), judged by the position of its first significant digit plus its exponent.
bool decimalMagnitudeIsLarge(std::string_view number) {
    size_t pos = 0;
    if (pos < number.size() && number[pos] == '-')
        ++pos;
    int64_t position = 0;  // decimal exponent of the first significant digit, plus one
    bool seenSignificant = false;
    bool afterPoint = false;
    for (; pos < number.size(); ++pos) {
        char c = number[pos];
        if (c == '.') {
            afterPoint = true;
        } else if (isDigit(c)) {
            if (c != '0')
                seenSignificant = true;
            if (!afterPoint && seenSignificant)
                ++position;
            if (afterPoint && !seenSignificant)
                --position;
        } else {
            break;
        }
    }
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        // Far beyond any double's range either way; clamping keeps the sum from overflowing.
        int64_t exponent = parseLeadingInt(number.substr(pos + 1)).value;
        position += std::clamp<int64_t>(exponent, -100000, 100000);
    }
    return position > 0;
}

}  // namespace

std::string_view trimWhitespace(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

ParsedInt parseLeadingInt(std::string_view text) {
    text = trimWhitespace(text);
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    size_t digitsStart = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    if (pos == digitsStart)
        return {};

    // Accumulate as a negative number so that the most negative value fits.
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    int64_t acc = 0;
    bool overflow = false;
    for (size_t i = digitsStart; i < pos && !overflow; ++i) {
        int digit = text[i] - '0';
        if (acc < (kMin + digit) / 10) {
            overflow = true;
        } else {
            acc = acc * 10 - digit;
        }
    }
    if (!overflow && !negative && acc == kMin)
        overflow = true;
    if (overflow) {
        return {negative ? kMin : std::numeric_limits<int64_t>::max(), NumberFit::Overflow};
    }
    return {negative ? acc : -acc, pos == text.size() ? NumberFit::Whole : NumberFit::Leading};
}

std::from_chars_result realFromCharsByStrtod(const char* first, const char* last, double& value) {
    std::from_chars_result none{first, std::errc::invalid_argument};
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' ||
                       std::isalpha(static_cast<unsigned char>(*p))))
        return none;
    // strtod would read "0x..." as hexadecimal; the general format stops after the 0.
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        value = first[0] == '-' ? -0.0 : 0.0;
        return {p + 1, std::errc()};
    }
    std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return none;
    const char* stop = first + (end - text.c_str());
    // strtod also flags a tiny number it could keep (a subnormal); from_chars takes it.
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

std::from_chars_result realFromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return realFromCharsByStrtod(first, last, value);
#endif
}

ParsedReal parseLeadingReal(std::string_view text) {
    text = trimWhitespace(text);
    std::string_view body = text;
    // from_chars takes a leading minus but no plus.
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        if (!body.empty() && body.front() == '-')
            return {};
    }
    double value = 0;
    auto [end, ec] = realFromChars(body.data(), body.data() + body.size(), value);
    if (end == body.data())
        return {};
    if (ec == std::errc::result_out_of_range) {
        bool negative = body.front() == '-';
        value = decimalMagnitudeIsLarge(std::string_view(body.data(), end - body.data()))
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
        if (negative)
            value = -value;
    }
    bool whole = end == body.data() + body.size();
    return {value, whole ? NumberFit::Whole : NumberFit::Leading};
}

std::string shortestRealTextByPrintf(double value) {
    // The fewest significant digits that read back to the same double, in scientific form.
    char sci[64];
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
        if (std::strtod(sci, nullptr) == value)
            break;
    }
    digits = std::min(digits, 17);
    const std::string text = sci;
    const size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string mantissa;
    for (size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.')
            mantissa += text[i];
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    // The same digits written out in full; the shorter form wins, the full one on a tie.
    std::string fixed = negative ? "-" : "";
    const int n = int(mantissa.size());
    if (exponent >= n - 1) {
        fixed += mantissa + std::string(size_t(exponent - (n - 1)), '0');
    } else if (exponent >= 0) {
        fixed +=
            mantissa.substr(0, size_t(exponent) + 1) + "." + mantissa.substr(size_t(exponent) + 1);
    } else {
        fixed += "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
    }
    return fixed.size() <= text.size() ? fixed : text;
}

std::optional<std::string> shortestRealText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
#if defined(__cpp_lib_to_chars)
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc())
        return std::nullopt;
    return std::string(buf, end);
#else
    return shortestRealTextByPrintf(value);
#endif
}

int64_t realToInt(double value) {
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; everything at or above it clamps.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value < -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int clampToInt32(int64_t value) {
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace eng

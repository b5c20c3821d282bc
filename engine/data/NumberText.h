#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

// Text <-> number conversions shared by the value conversions and the property-list reader.
// All of them are locale-independent.

// How much of a text formed a number.
enum class NumberFit {
    Whole,     // the whole text (after trimming) is the number
    Leading,   // a number followed by other characters
    None,      // nothing usable
    Overflow,  // an integer whose digits do not fit in 64 bits
};

struct ParsedInt {
    int64_t value = 0;
    NumberFit fit = NumberFit::None;
};

struct ParsedReal {
    double value = 0;
    NumberFit fit = NumberFit::None;
};

// Strips spaces, tabs, CR and LF from both ends.
std::string_view trimWhitespace(std::string_view text);

// An optional sign and decimal digits at the start of the (trimmed) text.
ParsedInt parseLeadingInt(std::string_view text);

// An optional sign, digits, fraction and exponent at the start of the (trimmed) text; also "nan",
// "inf" and "infinity" in any case.
ParsedReal parseLeadingReal(std::string_view text);

// The shortest decimal text that reads back to the same double; nullopt for NaN and infinities.
std::optional<std::string> shortestRealText(double value);
// The printf form of shortestRealText for a finite double (standard libraries without the
// floating-point to_chars), built everywhere so that it can be checked against the standard one.
std::string shortestRealTextByPrintf(double value);

// Truncates toward zero and clamps to the 64-bit range; NaN gives 0.
int64_t realToInt(double value);

// Clamps a 64-bit integer to the 32-bit range.
int clampToInt32(int64_t value);

// std::from_chars for a double in its general format: no leading space or plus, "inf" and "nan"
// taken, result_out_of_range leaving `value` alone. Standard libraries without the floating-point
// form (the web build's) get the same behaviour from strtod in the C locale.
std::from_chars_result realFromChars(const char* first, const char* last, double& value);
// The strtod form of realFromChars, built everywhere so that it can be checked against the
// standard one.
std::from_chars_result realFromCharsByStrtod(const char* first, const char* last, double& value);

// A number of type T written as the whole text, nothing around it (command lines, scripts);
// nullopt when the text is empty, holds anything else or does not fit T.
template <class T>
std::optional<T> parseWholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        double real = 0;
        result = realFromChars(text.data(), end, real);
        value = T(real);
    } else {
        result = std::from_chars(text.data(), end, value);
    }
    auto [ptr, ec] = result;
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace eng

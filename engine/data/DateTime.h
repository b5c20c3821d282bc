#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A point in time in whole seconds since 1970-01-01T00:00:00Z, as property lists store dates.
struct DateTime {
    int64_t unixSeconds = 0;
    auto operator<=>(const DateTime&) const = default;
};

// Reads "YYYY-MM-DDTHH:MM:SSZ"; the smaller units may be missing from the end ("2024-05",
// "2024-05-01T10Z"), the final "Z" too. Nullopt for anything else or an impossible date.
std::optional<DateTime> parseIsoDate(std::string_view text);

// Writes "YYYY-MM-DDTHH:MM:SSZ" in UTC.
std::string formatIsoDate(DateTime date);

}  // namespace eng

/*
 * Converts between ISO date text and seconds since 1970 by way of a day count. Parsing reads the
 * fields, checks their ranges and then counts days; formatting splits off the time of day and
 * turns the days back into a date. Both directions use years that begin in March, grouped into
 * 400-year eras of 146097 days.
 */
#include "engine/data/DateTime.h"

#include <cstdio>

namespace eng {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count with the previous year, which puts the leap day at the year's
    // end.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1 and year 399 within it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 on this scale: era 4 gives 584388 and the rest
    // 135080, so that date returns 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month, day;
};

Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so 10 and 11 are January and February, which belong to the
    // next calendar year.
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

bool isLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int64_t y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` digits at `pos`.
bool readDigits(std::string_view text, size_t& pos, int count, int& out) {
    // On failure neither pos nor out changes.
    if (pos + count > text.size())
        return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    pos += count;
    out = v;
    return true;
}

}  // namespace

std::optional<DateTime> parseIsoDate(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    if (!readDigits(text, pos, 4, year))
        return std::nullopt;
    // Each further unit is introduced by its separator; stop at the first one missing.
    struct Unit {
        char separator;
        int* field;
    };
    const Unit units[] = {{'-', &month}, {'-', &day}, {'T', &hour}, {':', &minute}, {':', &second}};
    for (const Unit& u : units) {
        if (pos >= text.size() || text[pos] != u.separator)
            break;
        ++pos;
        if (!readDigits(text, pos, 2, *u.field))
            return std::nullopt;
    }
    if (pos < text.size() && text[pos] == 'Z')
        ++pos;
    if (pos != text.size())
        return std::nullopt;
    // The month test must come first, because daysInMonth uses the month as an array index.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int64_t days = daysFromCivil(year, month, day);
    return DateTime{days * 86400 + hour * 3600 + minute * 60 + second};
}

std::string formatIsoDate(DateTime date) {
    int64_t days = date.unixSeconds / 86400;
    int64_t rest = date.unixSeconds % 86400;
    // Division truncates towards zero, so times before 1970 need a borrow: -1 becomes day -1 with
    // 86399 seconds left, 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    Civil c = civilFromDays(days);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                  static_cast<long long>(c.year), c.month, c.day, static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

}  // namespace eng

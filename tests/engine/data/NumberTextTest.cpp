/*
 * Holds the project's own number reading and writing to the standard library's answers, worked out
 * at run time by from_chars and to_chars instead of being tabled. The build running these tests
 * therefore needs the floating-point forms of both. Reading is compared by error code, stopping
 * place and value, writing by exact text.
 */
#include "engine/data/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace {

// The web build reads reals with strtod where its standard library lacks the floating-point
// from_chars; both must read the same texts the same way, stopping at the same place.
TEST(RealFromChars, StrtodFormReadsAsTheStandardOne) {
    // Several texts are ones strtod alone would take differently: it skips the blank in " 1",
    // accepts the plus in "+1" and reads "0x1p3" as 8, while from_chars refuses the first two and
    // reads 0 from the third, stopping at the x.
    const char* cases[] = {"0",
                           "-0",
                           "1.5",
                           "-2.25e3",
                           ".5",
                           "-.5",
                           "5.",
                           "1e",
                           "1e+",
                           "1.5e-3x",
                           "0x1p3",
                           "-0x10",
                           "inf",
                           "-inf",
                           "nan",
                           "infinity",
                           "1e400",
                           "-1e400",
                           "1e-400",
                           "",
                           "-",
                           "+1",
                           " 1",
                           "e5",
                           ".",
                           "abc",
                           "3,5",
                           "12}",
                           "1.7976931348623157e308",
                           "4.9e-324x"};
    for (const char* text : cases) {
        const std::string s = text;
        const char* first = s.data();
        const char* last = first + s.size();
        // No case reads as 42, so a 42 left afterwards means the variable was not written.
        double standard = 42, portable = 42;
        const std::from_chars_result a = std::from_chars(first, last, standard);
        const std::from_chars_result b = eng::realFromCharsByStrtod(first, last, portable);
        EXPECT_EQ(a.ec, b.ec) << '"' << s << '"';
        if (a.ec != std::errc::invalid_argument) {
            EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << s << '"';
        }
        // The self-comparison is false only for NaN, which would fail the equality check even when
        // both sides read it.
        if (a.ec == std::errc() && b.ec == std::errc() && standard == standard) {
            EXPECT_EQ(standard, portable) << '"' << s << '"';
        }
        if (a.ec == std::errc::result_out_of_range) {
            EXPECT_EQ(portable, 42) << "out of range leaves the value alone: \"" << s << '"';
        }
    }
}

// Reals written to files are the same text on every platform: the shortest that reads back, in
// the shorter of the plain and scientific forms.
TEST(ShortestRealText, PrintfFormWritesAsTheStandardOne) {
    const double cases[] = {0.0,       -0.0,
                            1.0,       100.0,
                            1e6,       123456789.0,
                            0.1,       0.0001,
                            1e-5,      -2.5,
                            1.0 / 3,   2e20,
                            1.5e300,   5e-324,
                            1e22,      1e23,
                            12345.678, 0.3,
                            -1e-7,     640.0,
                            1e16,      123456789012345678.0};
    for (double v : cases) {
        // The shortest text of a double needs at most 24 characters.
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        ASSERT_EQ(ec, std::errc());
        // to_chars writes no terminating zero, so the string is bounded by end.
        EXPECT_EQ(eng::shortestRealTextByPrintf(v), std::string(buf, end)) << v;
    }
}

}  // namespace

/*
 * Checks two helpers with tables of cases: one splits text at delimiter characters, the other
 * gives the angle in degrees from one point to another.
 */
#include "game/data/GNUtil.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

// Each character of the delimiter string separates on its own, and a null or empty one leaves the
// text whole. Reading stops at an embedded NUL, so the seven characters a;b, NUL, c;d give only a
// and b.
TEST(GNUtil, StringToArraySkipsEmptyPieces) {
    struct Case {
        std::string text;
        const char* delimiters;
        Pieces expected;
    } cases[] = {
        {"12;0;-1;", ";", {"12", "0", "-1"}},
        {"", ";", {}},
        {";;;", ";", {}},
        {";a;;b;", ";", {"a", "b"}},
        {"no delimiter", ";", {"no delimiter"}},
        {"a, b;c", ", ;", {"a", "b", "c"}},
        {"a;b", "", {"a;b"}},
        {"a;b", nullptr, {"a;b"}},
        {std::string("a;b\0c;d", 7), ";", {"a", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GNUtil::StringToArray(c.text, c.delimiters), c.expected) << c.text;
    }
}

TEST(GNUtil, StringToArrayReadsOnlyTheFirst1023Characters) {
    // The run of a and the semicolon take 1021 characters, so only bc fits before the cut at 1023.
    std::string text = std::string(1020, 'a') + ";bcdefg;h";
    EXPECT_EQ(GNUtil::StringToArray(text, ";"), (Pieces{std::string(1020, 'a'), "bc"}));
    EXPECT_EQ(GNUtil::StringToArray(std::string(2000, 'x'), ";"), Pieces{std::string(1023, 'x')});
}

// Angles grow towards negative y. A step of (-2, 2) gives 225, not -135, while straight along
// positive y gives -90; equal points give 90.
TEST(GNUtil, GetAngleFromPointsAlongTheLine) {
    struct Case {
        eng::Vec2 from, to;
        float degrees;
    } cases[] = {
        {{0, 0}, {5, 0}, 0},     {{0, 0}, {0, -5}, 90},  {{0, 0}, {-5, 0}, 180},
        {{0, 0}, {0, 5}, -90},   {{3, 4}, {3, 4}, 90},   {{0, 0}, {1, 1}, -45},
        {{10, 10}, {11, 9}, 45}, {{-2, 7}, {-2, 1}, 90}, {{1, 1}, {-1, 3}, 225},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GetAngleFrom(c.from, c.to), c.degrees, 1e-4)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

}  // namespace

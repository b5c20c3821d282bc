#include "engine/anim/SheetStrings.h"

#include <gtest/gtest.h>

#include <cmath>

using eng::parsePointString;
using eng::parseRectString;
using eng::parseSizeString;
using eng::Rect;
using eng::Size;
using eng::Vec2;

namespace {

// Blanks, tabs and line breaks may stand around braces, commas and numbers; a plus sign and
// exponents in either case are accepted.
TEST(SheetStrings, ReadsTheThreeForms) {
    EXPECT_EQ(parsePointString("{-1.5,2}"), Vec2(-1.5f, 2));
    EXPECT_EQ(parsePointString(" {\t0.5 ,\n-0.5 } "), Vec2(0.5f, -0.5f));
    EXPECT_EQ(parsePointString("{+1,1e1}"), Vec2(1, 10));
    EXPECT_EQ(parseSizeString("{64,80}"), Size(64, 80));
    EXPECT_EQ(parseRectString("{{2,2},{60,76}}"), Rect(2, 2, 60, 76));
    EXPECT_EQ(parseRectString("{ { 2 , 2 } , { 6.25E+1 , 7 } }"), Rect(2, 2, 62.5f, 7));
}

TEST(SheetStrings, NumbersReadLikeTheGeneralConversion) {
    // Plain decimals of up to 15 digits, those with more, and forms only the general conversion
    // reads: each rounds to the double first, then to the float.
    const std::pair<const char*, Vec2> cases[] = {
        {"{0.1,-2.675}", Vec2(float(0.1), float(-2.675))},
        {"{00012.50,-000.25}", Vec2(12.5f, -0.25f)},
        {"{999999999999999,1234567890123456789}",
         Vec2(float(999999999999999.0), float(1234567890123456789.0))},
        {"{0.30000000000000004,1.}", Vec2(float(0.30000000000000004), 1)},
        {"{.5,-0}", Vec2(0.5f, 0)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parsePointString(text), expected) << text;
    EXPECT_TRUE(std::signbit(parsePointString("{-0,1}")->x));
    EXPECT_FALSE(parsePointString("{1.5.5,1}"));
    EXPECT_FALSE(parsePointString("{0x1,2}"));
}

TEST(SheetStrings, NumbersOutOfFloatRange) {
    // Too small reads as zero; too large, like nan and inf, gives no value but is told apart from
    // a malformed text.
    EXPECT_EQ(parsePointString("{1e-999,-0.5e-60}"), Vec2(0, 0));
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the limit is
    // that of the float. 1e999 is too large for both.
    for (const char* text : {"{nan,1}", "{1,-inf}", "{1e39,0}", "{1e999,0}", "{0.5e+999,0}"}) {
        bool nonFinite = false;
        EXPECT_FALSE(parsePointString(text, &nonFinite)) << text;
        EXPECT_TRUE(nonFinite) << text;
    }
    bool nonFinite = false;
    EXPECT_FALSE(parseRectString("{{0,0},{infinity,1}}", &nonFinite));
    EXPECT_TRUE(nonFinite);
    EXPECT_FALSE(parseSizeString("{1,NaN}", &nonFinite));
    EXPECT_TRUE(nonFinite);
    // Malformed text with a non-finite number in it is malformed.
    EXPECT_FALSE(parseSizeString("{nan,1", &nonFinite));
    // The flag is still true from the call before, so the parser has to write it on each call and
    // not just set it when needed.
    EXPECT_FALSE(nonFinite);
    EXPECT_TRUE(parseSizeString("{3e38,1}", &nonFinite));
    EXPECT_FALSE(nonFinite);
}

// The flag may be left out; text with nan, inf or 1e999 then simply gives no value, like malformed
// text.
TEST(SheetStrings, RejectsMalformedText) {
    for (const char* text : {"", "{}", "{1}", "{1,}", "{1,2", "1,2}", "{1;2}", "{a,b}", "{1,2}x",
                             "{1,2,3}", "{{1,2},{3,4}}", "{nan,1}", "{inf,1}", "{1e999,1}"}) {
        EXPECT_FALSE(parsePointString(text)) << text;
    }
    // A point is not accepted as a rectangle, and neither is a pair of points without the outer
    // braces. Text after the closing brace also rejects the whole string.
    for (const char* text : {"{1,2}", "{{1,2},{3}}", "{{1,2},{3,4}", "{{1,2}{3,4}}",
                             "{{1,2},{3,4}} {", "{1,2},{3,4}"}) {
        EXPECT_FALSE(parseRectString(text)) << text;
    }
}

}  // namespace

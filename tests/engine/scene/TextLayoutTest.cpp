/*
 * Tests line breaking without any font by passing in a measure that gives every character the same
 * width. The expected lines can therefore be worked out by counting characters: a width of 45 has
 * room for four. The table covers newlines, spaces and long words, and the last test covers broken
 * UTF-8.
 */
#include "engine/scene/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Every character, whatever its byte length, is 10 points wide.
float tenPerCharacter(std::string_view s) {
    float w = 0;
    // Steps by whole characters, so "a" with one byte and "가" with three both add 10. The loop
    // ends only if each reported length is at least 1.
    for (size_t i = 0; i < s.size(); i += eng::utf8CharLength(s, i))
        w += 10;
    return w;
}

struct WrapCase {
    const char* name;
    std::string text;
    // Zero means no limit, so only newlines break the text.
    float maxWidth;
    Lines lines;
};

TEST(TextLayoutTest, BreaksAtNewlinesAndWrapsToTheWidth) {
    const WrapCase cases[] = {
        {"no wrap without a width", "one two three", 0, {"one two three"}},
        {"newlines", "a\nb\n\nc", 0, {"a", "b", "", "c"}},
        {"carriage return before newline", "a\r\nb", 0, {"a", "b"}},
        {"at the last space that fits", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"spaces at the break are dropped", "aaa   bbb", 45, {"aaa", "bbb"}},
        {"the overflowing character is a space", "aaaa bb", 40, {"aaaa", "bb"}},
        {"a word longer than the line", "abcdefgh ij", 35, {"abc", "def", "gh", "ij"}},
        {"Hangul without spaces", "가나다라마", 25, {"가나", "다라", "마"}},
        {"Hangul prefers its spaces", "돈푸시 로그인하면", 70, {"돈푸시", "로그인하면"}},
        {"mixed: space first, then characters", "ab 가나다라마바", 45, {"ab", "가나다라", "마바"}},
        {"a character wider than the line", "가나", 5, {"가", "나"}},
        {"wrapping inside each paragraph", "aa bb\ncc dd", 25, {"aa", "bb", "cc", "dd"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For "aaa bbb ccc" at 75, "aaa bbb" takes 70 and the next space would make 80, so the
        // line ends there and that space is dropped.
        EXPECT_EQ(eng::breakTextLines(c.text, c.maxWidth, tenPerCharacter), c.lines);
    }
}

TEST(TextLayoutTest, MalformedUtf8IsNeverSplitInsideASequenceOrLost) {
    // A lone continuation byte and a truncated three-byte lead count as one character each.
    std::string text =
        "a\x80"
        "b\xE2\x82";
    // A width of 10 puts each character on its own line: a, 80, b, E2, 82 make five. Joining them
    // must give back every byte.
    Lines lines = eng::breakTextLines(text, 10, tenPerCharacter);
    std::string joined;
    for (const auto& l : lines)
        joined += l;
    EXPECT_EQ(joined, text);
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(eng::utf8CharLength("가", 0), 3u);
    EXPECT_EQ(eng::utf8CharLength("\xF0\x9F\x98\x80", 0), 4u);
}

}  // namespace

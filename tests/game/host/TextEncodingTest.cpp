/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions: well-formed text survives a
 * round trip, and malformed input turns into U+FFFD instead of failing or being dropped.
 */
#include "game/host/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncodingTest, RoundTripsEveryPlane) {
    // The last text needs its explicit length of 19, since a constructor from a plain literal
    // would stop at the NUL.
    const std::string texts[] = {
        "",
        "plain ascii",
        "한글 닉네임",
        "mixed é ß € 😀 𝄞",
        std::string("with a NUL \0 inside", 19),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
    }
    EXPECT_EQ(utf8ToUtf16("😀"), u"\xD83D\xDE00");
    EXPECT_EQ(utf8ToUtf16("한"), u"\xD55C");
}

TEST(TextEncodingTest, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    // A broken sequence yields one U+FFFD as a whole, and the byte after it is kept, as the z
    // shows; FF and FE count separately and yield two.
    const Case cases[] = {
        {"a\x80z", u"a\xFFFDz"},          // stray continuation byte
        {"a\xE2\x82", u"a\xFFFD"},        // truncated at the end
        {"a\xE2\x82z", u"a\xFFFDz"},      // truncated before an ASCII byte
        {"\xC0\xAF", u"\xFFFD"},          // overlong '/'
        {"\xED\xA0\x80", u"\xFFFD"},      // encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD"},  // above U+10FFFF
        {"\xFF\xFE", u"\xFFFD\xFFFD"},    // bytes that never start a sequence
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToUtf16(c.in), c.out);
}

// EF BF BD is U+FFFD in UTF-8. Each lone surrogate is replaced separately, so a reversed pair
// gives two.
TEST(TextEncodingTest, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(utf16ToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(utf16ToUtf8(u"a\xDC00"), "a\xEF\xBF\xBD");
    EXPECT_EQ(utf16ToUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // reversed pair
}

}  // namespace

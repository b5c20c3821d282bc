/*
 * Feeds literal property lists to readPlist and checks the three parts of its result: the value,
 * the error and the warnings. Input broken as XML or without a usable root gives an error and no
 * value, while smaller problems still give a value, with a warning for some of them. Tests assert
 * that the result is true before they dereference its value, except where a plain read is compared
 * at once. The fixture also captures the log, since problems are expected there as well as in the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/Plist.h"
#include "tests/engine/support/LogCapture.h"

using eng::Value;

namespace {

// The body sits between line breaks, so tests using this also rely on blank text around the root
// value being ignored.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

class PlistRead : public testing::Test {
  protected:
    // gtest builds a new fixture for each test, so the line counts below start afresh.
    eng::test::LogCapture log_;
};

// Nothing read before the damage is handed out: the fourth text holds a complete dict, yet fails
// because its plist element is never closed. Well-formed XML fails too when the plist element is
// empty or holds only an unknown element.
TEST_F(PlistRead, DamagedInputFailsAsAWholeWithAnError) {
    const std::string full = wrap("<dict><key>a</key><string>x</string></dict>");
    const char* cases[] = {
        "",
        "   \n",
        "this is not xml",
        "<plist><dict><key>a</key><string>x</string>",
        "<plist version=\"1.0\"><dict></plist>",
        "<plist version=\"1.0\"></plist>",
        "<plist><unknown/></plist>",
        "\x89PNG\r\n\x1a\n\0\0",
    };
    // These are plain char pointers, so the last text ends at its first zero byte and arrives as
    // eight bytes.
    for (const char* text : cases) {
        eng::PlistReadResult r = eng::readPlist(text, "case.plist");
        EXPECT_FALSE(r) << text;
        EXPECT_NE(r.error.find("case.plist"), std::string::npos) << r.error;
    }
    // The cuts fall in the XML declaration, in the DOCTYPE and right before the closing plist tag.
    // That tag and the final line break are 9 characters, so the last cut leaves the dict whole
    // and only the root open.
    for (size_t cut : {size_t{10}, full.size() / 2, full.size() - 9}) {
        eng::PlistReadResult r = eng::readPlist(full.substr(0, cut));
        EXPECT_FALSE(r) << "cut at " << cut;
        // No name is passed here, and the error must still say something.
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_FALSE(log_.lines.empty());
}

TEST_F(PlistRead, AcceptsBareRootsAndOldHeaders) {
    EXPECT_EQ(*eng::readPlist("<dict><key>a</key><integer>1</integer></dict>").value,
              Value::dict({{"a", 1}}));
    EXPECT_EQ(*eng::readPlist("<string> x </string>").value, Value(" x "));
    const char* old =
        "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
        "<plist version=\"1.0\"><array><true/></array></plist>";
    EXPECT_EQ(*eng::readPlist(old).value, Value::array({true}));
    // A byte-order mark and CR LF line ends.
    EXPECT_EQ(*eng::readPlist("\xEF\xBB\xBF<plist>\r\n<string>a\r\nb</string>\r\n</plist>").value,
              Value("a\nb"));
}

TEST_F(PlistRead, TextRules) {
    // Blank text counts in a string, so three spaces stay three spaces, but is trimmed around a
    // number. The self-closed and the empty string both read as "".
    eng::PlistReadResult r =
        eng::readPlist(wrap("<array><string>&amp;&lt;&gt;&quot;&apos;&#233;&#xE9;</string>"
                            "<string><![CDATA[<raw & text>]]></string>"
                            "<string>   </string><string/><string></string>"
                            "<integer> 12 </integer><real>\n0.5\n</real></array>"));
    ASSERT_TRUE(r);
    // Decimal 233 and hexadecimal E9 are the same character, two bytes in UTF-8, hence the
    // repeated pair.
    EXPECT_EQ(*r.value,
              Value::array({"&<>\"'\xC3\xA9\xC3\xA9", "<raw & text>", "   ", "", "", 12, 0.5}));
}

// An element's text is its character data and CDATA joined; whitespace left alone after a
// comment or processing instruction is dropped, unless it was written as an entity or CDATA.
TEST_F(PlistRead, TextSplitByOtherNodes) {
    const std::pair<const char*, Value> cases[] = {
        {"<string>a<!--c-->  </string>", "a"},
        {"<string>a<?p?>\n</string>", "a"},
        {"<string>a<!--c-->&#32;</string>", "a "},
        {"<string>a<![CDATA[ ]]></string>", "a "},
        {"<string><![CDATA[a]]> </string>", "a"},
        {"<string>a<!--c--><!--d-->b</string>", "ab"},
        {"<string>a<b>x</b>c</string>", "ac"},
        {"<integer>1<!--c--> </integer>", 1},
        {"<dict><key>a<!--x--> </key><string>b<?p?> </string></dict>", Value::dict({{"a", "b"}})},
    };
    for (const auto& [element, expected] : cases) {
        eng::PlistReadResult r = eng::readPlist(wrap(element));
        ASSERT_TRUE(r) << element;
        EXPECT_EQ(*r.value, expected) << element;
        // Even the element nested in a string, whose own text x is dropped to give "ac", passes
        // without a warning.
        EXPECT_TRUE(r.warnings.empty()) << element;
    }
}

TEST_F(PlistRead, UnknownElementsAreSkippedWithTheirKeys) {
    eng::PlistReadResult r =
        eng::readPlist(wrap("<dict><key>a</key><widget>1</widget><key>b</key><integer>2</integer>"
                            "<key>c</key><widget><dict/></widget><key>d</key><gadget/></dict>"));
    ASSERT_TRUE(r);
    // Keys a, c and d go with their elements. A key left waiting would shift the pairing, and the
    // dict inside the second widget must not become the value of c.
    EXPECT_EQ(*r.value, Value::dict({{"b", 2}}));
    // One warning per element name.
    EXPECT_EQ(r.warnings.size(), 2u);
    // widget occurs twice and gadget once, so the log too gets two lines, not three.
    EXPECT_EQ(log_.lines.size(), 2u);
}

TEST_F(PlistRead, DictPairingProblemsDropTheOrphan) {
    eng::PlistReadResult r = eng::readPlist(
        wrap("<dict><key>lonely</key><key>a</key><integer>1</integer><string>orphan</string>"
             "<key>a</key><integer>2</integer><key>z</key><integer>3</integer>"
             "<key>tail</key></dict>"));
    ASSERT_TRUE(r);
    // The duplicate replaces the value but keeps the first position.
    EXPECT_EQ(*r.value, Value::dict({{"a", 2}, {"z", 3}}));
    // One each for lonely, which is followed by another key, for the string without a key, and for
    // tail, which has no value.
    EXPECT_EQ(r.warnings.size(), 3u);
}

// A number is read from the front and the rest ignored, so "12abc" gives 12 and "3.7" as an
// integer gives 3; with no digits at all the result is 0 and a warning. An integer too large for
// 64 signed bits becomes a real with a warning, whereas a real too large becomes infinity without
// one.
TEST_F(PlistRead, LenientNumbers) {
    struct Case {
        const char* element;
        // The kind can differ from the element's: February 30 does not exist, so that date stays a
        // string. A readable date counts seconds since 1970 in UTC, and a missing time means
        // midnight: 1714521600 plus 37230 for 10:20:30 gives 1714558830. Base64 data skips blanks
        // and stray characters, leaving "TWFu", the three bytes of Man.
        Value expected;
        bool warns;
    } cases[] = {
        {"<integer>12abc</integer>", 12, false},
        {"<integer>3.7</integer>", 3, false},
        {"<integer>-0</integer>", 0, false},
        {"<integer>+7</integer>", 7, false},
        {"<integer>abc</integer>", 0, true},
        {"<integer></integer>", 0, true},
        {"<integer>18446744073709551615</integer>", 18446744073709551615.0, true},
        {"<real>1.5E+2</real>", 150.0, false},
        {"<real>-3</real>", -3.0, false},
        {"<real>1.000000</real>", 1.0, false},
        {"<real>2.5kg</real>", 2.5, false},
        {"<real>1e999</real>", std::numeric_limits<double>::infinity(), false},
        {"<real>-1e999</real>", -std::numeric_limits<double>::infinity(), false},
        {"<real>+Infinity</real>", std::numeric_limits<double>::infinity(), false},
        {"<real>-INF</real>", -std::numeric_limits<double>::infinity(), false},
        {"<real>x</real>", 0.0, true},
        {"<true>ignored</true>", true, false},
        {"<false attr=\"1\"/>", false, false},
        {"<date>2024-05-01T10:20:30Z</date>", eng::DateTime{1714558830}, false},
        {"<date>2024-05-01</date>", eng::DateTime{1714521600}, false},
        {"<date>2024-02-30T00:00:00Z</date>", "2024-02-30T00:00:00Z", true},
        {"<date>yesterday</date>", "yesterday", true},
        {"<data>TW\n  Fu!!</data>", eng::Bytes{'M', 'a', 'n'}, false},
    };
    for (const Case& c : cases) {
        eng::PlistReadResult r = eng::readPlist(wrap(c.element));
        ASSERT_TRUE(r) << c.element;
        EXPECT_EQ(*r.value, c.expected) << c.element;
        EXPECT_EQ(!r.warnings.empty(), c.warns) << c.element;
    }
    // Kept out of the table because NaN is unequal even to itself.
    eng::PlistReadResult nan = eng::readPlist(wrap("<real>nan</real>"));
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(nan.value->asReal()));
}

TEST_F(PlistRead, SeveralRootValuesUseTheFirst) {
    eng::PlistReadResult r = eng::readPlist(wrap("<integer>1</integer><integer>2</integer>"));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r.value, Value(1));
    // The extra root costs a warning, not the whole read.
    EXPECT_EQ(r.warnings.size(), 1u);
    // An unknown element before the value is skipped.
    r = eng::readPlist(wrap("<comment/><string>s</string>"));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r.value, Value("s"));
}

// One call per level would mean 100000 nested calls. Destroying the result at the end of the test
// is covered as well, since it must not overflow the stack either.
TEST_F(PlistRead, DeepNestingDoesNotExhaustTheStack) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "<array>";
    for (int i = 0; i < 100000; ++i)
        text += "</array>";
    eng::PlistReadResult r = eng::readPlist(text);
    ASSERT_TRUE(r);
    // Success comes with a warning, so it is no promise that every level was kept.
    EXPECT_FALSE(r.warnings.empty());
}

}  // namespace

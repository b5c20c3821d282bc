/*
 * Writes eng::Value trees as property list XML with writePlist, reads them back with readPlist,
 * and compares the result with the original or with what should remain of it. Some tests also
 * check the written text itself, so tabs, line ends and element forms count as behaviour. Where
 * data is expected to be lost, a LogCapture is created before the write and its lines are counted,
 * since each omission has to be reported as well as made. Every read result is tested for success
 * before its value is dereferenced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/Plist.h"
#include "tests/engine/support/LogCapture.h"

using eng::Value;

namespace {

// Equality of dictionaries depends on key order, so the unsorted keys matter: a reader or writer
// that sorted them would move "alpha" ahead of "zeta" and fail the comparison.
Value everyKind() {
    // The lowest int64_t is written as a subtraction because 9223372036854775808 does not fit a
    // signed 64-bit literal. Among the reals, 5e-324 is the smallest positive double and 1.0 / 3.0
    // has no exact decimal form, so both are lost if too few digits are written.
    return Value::dict({
        {"zeta", "first key stays first"},
        {"escapes", "a & b < c > d \"q\" 'a'"},
        {"spaces", "   "},
        {"edges", "  lead and trail\t\n"},
        {"controls", "cr\rhere\x01"},
        {"unicode", "\xED\x95\x9C\xEA\xB8\x80 caf\xC3\xA9"},
        {"empty", ""},
        {"int", int64_t{-9223372036854775807LL - 1}},
        {"bigInt", int64_t{9223372036854775807LL}},
        {"reals", Value::array({0.1, -2.5, 1e300, 5e-324, 3.0, -0.0, 1.0 / 3.0})},
        {"yes", true},
        {"no", false},
        {"when", eng::DateTime{1700000000}},
        {"blob", eng::Bytes{0, 1, 2, 250, 255}},
        {"emptyDict", Value::dict()},
        {"emptyArray", Value::array()},
        {"nested", Value::array({Value::dict({{"k", Value::array({1, "x"})}}), Value::array()})},
        {"alpha", "last"},
    });
}

TEST(PlistRoundTrip, EveryKindReadsBackEqual) {
    Value original = everyKind();
    std::string text = eng::writePlist(original);
    eng::PlistReadResult read = eng::readPlist(text);
    ASSERT_TRUE(read) << read.error;
    // A reader could recover from odd input and still return an equal value, so silence is checked
    // separately.
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(*read.value, original);
    // Writing what was read gives the same bytes: nothing drifts across saves.
    EXPECT_EQ(eng::writePlist(*read.value), text);
    // -0.0 == 0.0 in the comparison above; the sign must survive as well.
    EXPECT_TRUE(std::signbit(read.value->get("reals").at(5).asReal()));
}

TEST(PlistRoundTrip, WritesThePlatformLayout) {
    Value v = Value::dict({{"name", "a&b<c>d"},
                           {"n", 3},
                           {"r", 0.5},
                           {"list", Value::array({true, Value::dict()})},
                           {"s", ""}});
    // The whole text is compared, so indentation and the two empty forms are fixed here: an empty
    // dictionary becomes one self-closing element, while an empty string keeps its opening and
    // closing tags.
    EXPECT_EQ(eng::writePlist(v),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>name</key>\n"
              "\t<string>a&amp;b&lt;c&gt;d</string>\n"
              "\t<key>n</key>\n"
              "\t<integer>3</integer>\n"
              "\t<key>r</key>\n"
              "\t<real>0.5</real>\n"
              "\t<key>list</key>\n"
              "\t<array>\n"
              "\t\t<true/>\n"
              "\t\t<dict/>\n"
              "\t</array>\n"
              "\t<key>s</key>\n"
              "\t<string></string>\n"
              "</dict>\n"
              "</plist>\n");
}

// Large containers are written a part at a time: the text must not show where the parts meet.
TEST(PlistRoundTrip, LargeContainersKeepTheLayout) {
    // The expected text grows beside the value. Elements of this array sit two levels deep and get
    // two tabs; the key and integer of a dictionary inside it get three.
    Value big = Value::array();
    std::string bigText;
    int leftOut = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string n = std::to_string(i);
        switch (i % 4) {
            case 0:
                big.push(i);
                bigText += "\t\t<integer>" + n + "</integer>\n";
                break;
            case 1:
                big.push(Value::dict({{"i", i}}));
                bigText += "\t\t<dict>\n\t\t\t<key>i</key>\n\t\t\t<integer>" + n +
                           "</integer>\n\t\t</dict>\n";
                break;
            case 2:
                // 100 is a multiple of 4, so 2, 102, 202 and so on up to 2902 all land in this
                // case: 30 nulls, which add nothing to the expected text.
                if (i % 100 == 2) {
                    big.push(Value());
                    ++leftOut;
                } else {
                    big.push(Value::array());
                    bigText += "\t\t<array/>\n";
                }
                break;
            default:
                big.push("a<" + n);
                bigText += "\t\t<string>a&lt;" + n + "</string>\n";
        }
    }
    Value flags = Value::array();
    std::string flagsText;
    for (int i = 0; i < 1000; ++i) {
        flags.push(i % 3 == 0);
        flagsText += i % 3 == 0 ? "\t\t\t<true/>\n" : "\t\t\t<false/>\n";
    }
    // Small entries follow both large arrays, so the text also shows that the writer returns to
    // the right depth after each one.
    Value v = Value::dict(
        {{"big", big}, {"nested", Value::dict({{"flags", flags}, {"after", "x"}})}, {"last", 1}});

    eng::test::LogCapture capture;
    std::string text = eng::writePlist(v);

    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>big</key>\n"
              "\t<array>\n" +
                  bigText +
                  "\t</array>\n"
                  "\t<key>nested</key>\n"
                  "\t<dict>\n"
                  "\t\t<key>flags</key>\n"
                  "\t\t<array>\n" +
                  flagsText +
                  "\t\t</array>\n"
                  "\t\t<key>after</key>\n"
                  "\t\t<string>x</string>\n"
                  "\t</dict>\n"
                  "\t<key>last</key>\n"
                  "\t<integer>1</integer>\n"
                  "</dict>\n"
                  "</plist>\n");
    // One line for each null pushed, 30 in all.
    EXPECT_EQ(capture.lines.size(), static_cast<size_t>(leftOut));
    eng::PlistReadResult read = eng::readPlist(text);
    ASSERT_TRUE(read) << read.error;
    // The arrays cannot be compared whole, because the nulls are gone from the one read back: 3000
    // - 30 = 2970 elements remain. "nested" holds no nulls and can be compared directly.
    EXPECT_EQ(read.value->get("big").size(), 3000u - leftOut);
    EXPECT_EQ(read.value->get("nested"), v.get("nested"));
}

TEST(PlistRoundTrip, ValuesWithoutAPlistFormAreLeftOutAndLogged) {
    eng::test::LogCapture capture;
    Value v = Value::dict({{"keep", 1},
                           {"gone", Value()},
                           {"nan", std::nan("")},
                           {"inf", std::numeric_limits<double>::infinity()},
                           {"list", Value::array({1, Value(), 2})}});
    eng::PlistReadResult read = eng::readPlist(eng::writePlist(v));
    ASSERT_TRUE(read);
    // In a dictionary the key goes together with its value; in an array the later elements close
    // up, so {1, null, 2} becomes {1, 2}. The four log lines are for "gone", "nan", "inf" and the
    // null in the list.
    EXPECT_EQ(*read.value, Value::dict({{"keep", 1}, {"list", Value::array({1, 2})}}));
    EXPECT_EQ(capture.lines.size(), 4u);
}

// Texts that need care on the way out, each as a key, a string and an array element.
TEST(PlistRoundTrip, AwkwardTextsReadBackUnchanged) {
    // Starts at 1 because a zero byte is dropped on writing and could not read back equal.
    std::string controls;
    for (char c = 1; c < 0x20; ++c) {
        controls += c;
    }
    // Several of these look like markup. Text such as "a /> b />" must keep its space even though
    // the writer's own empty tags have none, and the last entry would vanish if whitespace were
    // trimmed.
    const std::string texts[] = {
        "\r",
        "cr\r\nlf\n\r\r",
        controls + "\x7f",
        "&#13; &amp; &lt; &#x41;",
        "a /> b />",
        "<dict /> <true/>",
        "]]> <![CDATA[x]]> <!-- c -->",
        "\t\n \t",
    };
    for (const std::string& t : texts) {
        Value v = Value::dict({{t, t}, {"in array", Value::array({t})}});
        std::string text = eng::writePlist(v);
        eng::PlistReadResult read = eng::readPlist(text);
        ASSERT_TRUE(read) << read.error << "\n" << text;
        EXPECT_TRUE(read.warnings.empty()) << text;
        EXPECT_EQ(*read.value, v) << text;
        // An XML parser turns a raw CR, or CR LF, into a single LF, so a carriage return survives
        // only as a character reference.
        EXPECT_EQ(text.find('\r'), std::string::npos) << "raw CR written";
    }
}

TEST(PlistRoundTrip, ZeroBytesAreDroppedAndLogged) {
    eng::test::LogCapture capture;
    // The explicit length keeps all four bytes; built from the pointer alone, the string would end
    // at the first zero.
    const std::string zeroed("a\0b\0", 4);
    eng::PlistReadResult read =
        eng::readPlist(eng::writePlist(Value::dict({{zeroed, zeroed}, {"after", 1}})));
    ASSERT_TRUE(read) << read.error;
    // The text after a zero byte survives, and so does everything written after it.
    EXPECT_EQ(*read.value, Value::dict({{"ab", "ab"}, {"after", 1}}));
    // The key and the string hold two zero bytes each, yet there are two lines in total: one per
    // text, not one per byte.
    EXPECT_EQ(capture.lines, std::vector<std::string>(2, "plist: zero byte dropped from a string"));
}

TEST(PlistRoundTrip, ShortestRealsAndDates) {
    // Each value is the root of its own document. 100.0 is written without a fraction but still
    // reads back as a real, because the element name carries the kind. The dates cover a leap day
    // and the second before the epoch, and two data bytes need one padding character.
    struct Case {
        Value value;
        const char* element;
    } cases[] = {
        {0.1, "<real>0.1</real>"},
        {100.0, "<real>100</real>"},
        {1.5e20, "<real>1.5e+20</real>"},
        {-0.25, "<real>-0.25</real>"},
        {eng::DateTime{0}, "<date>1970-01-01T00:00:00Z</date>"},
        {eng::DateTime{951782400}, "<date>2000-02-29T00:00:00Z</date>"},
        {eng::DateTime{-1}, "<date>1969-12-31T23:59:59Z</date>"},
        {eng::Bytes{'M', 'a'}, "<data>TWE=</data>"},
    };
    for (const Case& c : cases) {
        std::string text = eng::writePlist(c.value);
        // The line breaks on both sides prove that a root element stands alone on its line without
        // indentation.
        EXPECT_NE(text.find(std::string("\n") + c.element + "\n"), std::string::npos) << text;
        eng::PlistReadResult read = eng::readPlist(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read.value, c.value) << c.element;
    }
}

TEST(PlistRoundTrip, NullRootIsRefusedForFiles) {
    EXPECT_FALSE(eng::writePlistFile("unused-path.plist", Value()));
    // Writing a null root to a string reports nothing to the caller; the failure appears when that
    // string is read.
    EXPECT_FALSE(eng::readPlist(eng::writePlist(Value())));
}

}  // namespace

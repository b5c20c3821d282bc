#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/data/Plist.h"

using eng::Value;

namespace {

Value everyKind() {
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

TEST(PlistRoundTrip, ValuesWithoutAPlistFormAreLeftOutAndLogged) {
    std::vector<std::string> lines;
    int sink = eng::addLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Value v = Value::dict({{"keep", 1},
                           {"gone", Value()},
                           {"nan", std::nan("")},
                           {"inf", std::numeric_limits<double>::infinity()},
                           {"list", Value::array({1, Value(), 2})}});
    eng::PlistReadResult read = eng::readPlist(eng::writePlist(v));
    eng::removeLogSink(sink);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read.value, Value::dict({{"keep", 1}, {"list", Value::array({1, 2})}}));
    EXPECT_EQ(lines.size(), 4u);
}

TEST(PlistRoundTrip, ShortestRealsAndDates) {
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
        EXPECT_NE(text.find(std::string("\n") + c.element + "\n"), std::string::npos) << text;
        eng::PlistReadResult read = eng::readPlist(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read.value, c.value) << c.element;
    }
}

TEST(PlistRoundTrip, NullRootIsRefusedForFiles) {
    EXPECT_FALSE(eng::writePlistFile("unused-path.plist", Value()));
    EXPECT_FALSE(eng::readPlist(eng::writePlist(Value())));
}

}  // namespace

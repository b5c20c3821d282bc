/*
 * Fixes the behaviour of eng::Value: conversions between kinds, clamping of numbers, ordered
 * dictionaries, deep copies and the chaining builders. One parameterised test runs the same four
 * conversions over a table of rows, each holding a value and its expected results. The remaining
 * tests build small trees and edit them through set, push, erase and find, then check both the
 * edited value and any copy that must not have changed.
 */
#include "engine/data/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using eng::Value;

namespace {

struct Conversion {
    const char* name;
    Value value;
    int64_t asInt;
    double asReal;
    bool asBool;
    std::string asString;
};

// googletest finds this overload by argument-dependent lookup and prints the row's name when a
// case fails.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.name;
}

// Fallbacks 77 / 7.5 / true / "dflt" show where a conversion gives the caller's default.
class ValueConversion : public testing::TestWithParam<Conversion> {};

// Only null and the containers return the fallback for numbers; text without a number, such as
// "abc", converts to 0. A true in the asBool column may be either a conversion or the fallback,
// while a false can only be a conversion.
TEST_P(ValueConversion, FollowsTheConversionTable) {
    const Conversion& c = GetParam();
    EXPECT_EQ(c.value.asInt64(77), c.asInt);
    EXPECT_DOUBLE_EQ(c.value.asReal(7.5), c.asReal);
    EXPECT_EQ(c.value.asBool(true), c.asBool);
    EXPECT_EQ(c.value.asString("dflt"), c.asString);
}

// Reals lose their fraction towards zero, so -3.7 gives -3. Text is read up to the first character
// that does not fit, so "12abc" gives 12. The lambda at the end names each case after its row, so
// row names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueConversion,
    testing::Values(Conversion{"null", Value(), 77, 7.5, true, "dflt"},
                    Conversion{"true", Value(true), 1, 1.0, true, "true"},
                    Conversion{"false", Value(false), 0, 0.0, false, "false"},
                    Conversion{"int", Value(-42), -42, -42.0, true, "-42"},
                    Conversion{"zero", Value(0), 0, 0.0, false, "0"},
                    Conversion{"real", Value(3.7), 3, 3.7, true, "3.7"},
                    Conversion{"negReal", Value(-3.7), -3, -3.7, true, "-3.7"},
                    Conversion{"realZero", Value(0.0), 0, 0.0, false, "0"},
                    Conversion{"tinyReal", Value(0.1), 0, 0.1, true, "0.1"},
                    Conversion{"leadingInt", Value("12abc"), 12, 12.0, true, "12abc"},
                    Conversion{"decimalText", Value("3.7"), 3, 3.7, true, "3.7"},
                    Conversion{"paddedText", Value("  -5 "), -5, -5.0, true, "  -5 "},
                    Conversion{"letters", Value("abc"), 0, 0.0, true, "abc"},
                    Conversion{"textZero", Value("0"), 0, 0.0, false, "0"},
                    Conversion{"textFalse", Value("false"), 0, 0.0, false, "false"},
                    Conversion{"textTrue", Value("true"), 0, 0.0, true, "true"},
                    Conversion{"emptyText", Value(""), 0, 0.0, true, ""},
                    Conversion{"array", Value::array({1}), 77, 7.5, true, "dflt"},
                    Conversion{"dict", Value::dict({{"a", 1}}), 77, 7.5, true, "dflt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Value, NumericEdgesClampInsteadOfOverflowing) {
    EXPECT_EQ(Value(1e300).asInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Value(-1e300).asInt64(), std::numeric_limits<int64_t>::min());
    // NaN lies on neither side of the range, so it becomes 0 instead of a limit.
    EXPECT_EQ(Value(std::nan("")).asInt64(), 0);
    EXPECT_EQ(Value(int64_t{5'000'000'000}).asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value("99999999999999999999999").asInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Value(std::numeric_limits<int64_t>::min()).asString(), "-9223372036854775808");
}

TEST(Value, DictionaryKeepsInsertionOrderAndReplacesInPlace) {
    Value d = Value::dict({{"b", 1}, {"a", 2}, {"c", 3}});
    // Replacing "a" keeps its second place; only the new key "d" goes to the end.
    d.set("a", "replaced").set("d", 4);
    ASSERT_TRUE(d.isDict());
    EXPECT_EQ(d.getIfDict()->keys(), (std::vector<std::string>{"b", "a", "c", "d"}));
    EXPECT_EQ(d.getString("a"), "replaced");
    EXPECT_TRUE(d.erase("b"));
    EXPECT_FALSE(d.erase("b"));
    EXPECT_EQ(d.getIfDict()->keys(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(d.getInt("missing", 9), 9);
    EXPECT_EQ(d.getInt("c", 9), 3);
    EXPECT_TRUE(d.get("missing").isNull());
}

TEST(Value, LargeDictionaryLookupsSurviveEditing) {
    // Past the size where lookups switch to a hash index.
    Value d = Value::dict();
    for (int i = 0; i < 100; ++i)
        d.set("k" + std::to_string(i), i);
    d.set("k50", -1);
    // Removes k0, k3 up to k99, 34 keys of 100, which leaves 66. Later entries change position, so
    // lookups of k50 and k97 fail if the index is not kept in step.
    for (int i = 0; i < 100; i += 3)
        d.erase("k" + std::to_string(i));
    EXPECT_EQ(d.size(), 66u);
    EXPECT_EQ(d.getInt("k50", 0), -1);
    EXPECT_FALSE(d.contains("k51"));
    EXPECT_EQ(d.getInt("k97", 0), 97);
    EXPECT_EQ(d.getIfDict()->entries()[0].key, "k1");
    Value copy = d;
    copy.set("k1", "x");
    EXPECT_EQ(d.getInt("k1"), 1);
    EXPECT_EQ(copy.getString("k1"), "x");
    EXPECT_EQ(copy.getInt("k98", 0), 98);
}

TEST(Value, CopiesAreDeepAndEqualityIsStrict) {
    Value a = Value::dict({{"list", Value::array({1, "two", Value::dict({{"x", 1.5}})})}});
    Value b = a;
    EXPECT_EQ(a, b);
    // find gives a pointer into b itself, so the push edits b's list in place.
    b.find("list")->push(4);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.get("list").size(), 3u);
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value::dict({{"a", 1}, {"b", 2}}), Value::dict({{"b", 2}, {"a", 1}}));
}

TEST(Value, AssigningAChildToItsParentIsSafe) {
    Value v = Value::array({Value("kept"), 2});
    v = v.at(0);
    EXPECT_EQ(v, Value("kept"));
    Value w = Value::dict({{"inner", Value::dict({{"x", 1}})}});
    // The source lives inside w's own dictionary, so its content must be taken out before the old
    // dictionary is released.
    w = std::move(*w.find("inner"));
    EXPECT_EQ(w, Value::dict({{"x", 1}}));
}

TEST(Value, BuildersTurnOtherValuesIntoContainers) {
    Value v = 5;
    v.set("a", 1);
    EXPECT_TRUE(v.isDict());
    Value list;
    list.push(1).push("b");
    EXPECT_EQ(list, Value::array({1, "b"}));
    EXPECT_TRUE(list.at(5).isNull());
    EXPECT_EQ(list.atPtr(5), nullptr);
    // size counts the elements of a container; a string has none, whatever its length.
    EXPECT_EQ(Value("x").size(), 0u);
}

}  // namespace

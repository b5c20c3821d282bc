/*
 * Checks the gate in front of host calls: a JVM-style signature is parsed into a list of argument
 * kinds, and the given arguments must match that list exactly. Only void methods taking int, long
 * and String are accepted; all else yields no value.
 */
#include "game/host/HostSignature.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using K = HostArg::Kind;

// Arguments change kind only on purpose.
static_assert(!std::is_constructible_v<HostArg, bool>);
// These types must be converted explicitly by the caller, who thereby chooses between Int and
// Long.
static_assert(!std::is_constructible_v<HostArg, unsigned>);
static_assert(!std::is_constructible_v<HostArg, size_t>);

TEST(HostSignatureTest, ParsesTheCallableShapes) {
    struct Case {
        const char* signature;
        std::vector<K> kinds;
    };
    const Case cases[] = {
        {"()V", {}},
        {"(I)V", {K::Int}},
        {"(II)V", {K::Int, K::Int}},
        {"(Ljava/lang/String;J)V", {K::String, K::Long}},
        {"(JLjava/lang/String;I)V", {K::Long, K::String, K::Int}},
    };
    for (const Case& c : cases) {
        auto kinds = parseHostSignature(c.signature);
        ASSERT_TRUE(kinds.has_value()) << c.signature;
        EXPECT_EQ(*kinds, c.kinds) << c.signature;
    }
}

// Covers unsupported types, a non-void result, missing parts and stray characters, so the whole
// text has to match and not just its beginning.
TEST(HostSignatureTest, RejectsWhatCannotBeCalled) {
    for (const char* signature :
         {"", "V", "()", "(I)I", "(Z)V", "(F)V", "(Ljava/lang/Object;)V", "(Ljava/lang/String)V",
          "(Ljava/lang/String", "I)V", "(I)V ", "(I)VV", "([I)V"}) {
        EXPECT_FALSE(parseHostSignature(signature).has_value()) << signature;
    }
}

TEST(HostSignatureTest, ArgumentsMustMatchKindsAndCount) {
    const std::vector<HostArg> scoreArgs = {"board", int64_t{7}};
    EXPECT_TRUE(argumentsFitSignature("(Ljava/lang/String;J)V", scoreArgs));
    // Order counts as well as kind, and an int is not widened to fit a long.
    EXPECT_FALSE(argumentsFitSignature("(JLjava/lang/String;)V", scoreArgs));
    EXPECT_FALSE(argumentsFitSignature("(Ljava/lang/String;)V", scoreArgs));
    EXPECT_FALSE(argumentsFitSignature("(Ljava/lang/String;JI)V", scoreArgs));
    EXPECT_FALSE(argumentsFitSignature("(Ljava/lang/String;I)V", scoreArgs));
    EXPECT_TRUE(argumentsFitSignature("()V", {}));
    // An unusable signature is refused even when there are no arguments to compare.
    EXPECT_FALSE(argumentsFitSignature("(Z)V", {}));
}

TEST(HostArgTest, KeepsItsKindAndValue) {
    // 1 << 40 doesn't fit in 32 bits, so a long cut down to an int on the way would be noticed.
    HostArg i = 5, l = int64_t{1} << 40, s = "text";
    EXPECT_EQ(i.kind(), K::Int);
    EXPECT_EQ(i.asInt(), 5);
    EXPECT_EQ(l.kind(), K::Long);
    EXPECT_EQ(l.asLong(), int64_t{1} << 40);
    EXPECT_EQ(s.kind(), K::String);
    EXPECT_EQ(s.asString(), "text");
    // Reading another kind gives the neutral value, never a reinterpretation.
    EXPECT_EQ(i.asLong(), 0);
    EXPECT_EQ(l.asInt(), 0);
    EXPECT_EQ(i.asString(), "");
    EXPECT_EQ(HostArg(static_cast<const char*>(nullptr)).asString(), "");
}

}  // namespace

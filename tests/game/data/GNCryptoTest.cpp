/*
 * Checks the two pairs of functions that encipher and decipher the records of the save file, one
 * for single values and one for lists separated by semicolons. Each character is shifted by the
 * key character at its position, so the key length limits the text. Results are optional: nothing
 * comes back for text that is too long or, in the value variant, for characters that are not
 * allowed. The tests cover that limit, round trips, the shift itself and the bytes that end
 * deciphering early.
 */
#include "game/data/GNCrypto.h"

#include <gtest/gtest.h>

#include "game/data/SaveCipherSettings.h"
#include "tests/support/LogCapture.h"

namespace {

using Op = std::optional<std::string> (*)(std::string_view);

// Lets one loop run the same checks on all four functions; the flag tells which need enciphered
// input and which log an error.
struct Operation {
    const char* name;
    Op op;
    bool enciphers;
};

const Operation kOperations[] = {
    {"encryptByKey", &GNCrypto::encryptByKey, true},
    {"decryptByKey", &GNCrypto::decryptByKey, false},
    {"encryptByKeyWithSemicolon", &GNCrypto::encryptByKeyWithSemicolon, true},
    {"decryptByKeyWithSemicolon", &GNCrypto::decryptByKeyWithSemicolon, false},
};

TEST(GNCrypto, EmptyInputGivesAnEmptyText) {
    for (const Operation& o : kOperations) {
        std::optional<std::string> out = o.op("");
        ASSERT_TRUE(out.has_value()) << o.name;
        EXPECT_EQ(*out, "") << o.name;
    }
}

TEST(GNCrypto, LengthLimitIsTheKeyLength) {
    // Digits decipher validly for both keys only in enciphered form, so the decipher cases use
    // enciphered text.
    std::string digits(254, '7');
    for (const Operation& o : kOperations) {
        LogCapture log;
        std::string input = digits;
        if (!o.enciphers) {
            // Each decipher function gets text from its own partner, because the two variants use
            // different keys.
            input = o.op == &GNCrypto::decryptByKey ? *GNCrypto::encryptByKey(digits)
                                                    : *GNCrypto::encryptByKeyWithSemicolon(digits);
        }
        std::optional<std::string> accepted = o.op(input);
        ASSERT_TRUE(accepted.has_value()) << o.name;
        EXPECT_EQ(accepted->size(), 254u) << o.name;
        // One character more makes 255, which is refused. Only enciphering writes a log line about
        // it; deciphering fails silently.
        EXPECT_FALSE(o.op(input + "7").has_value()) << o.name;
        EXPECT_EQ(log.lines(), o.enciphers ? std::vector<std::string>{"encode error"}
                                           : std::vector<std::string>{})
            << o.name;
    }
}

TEST(GNCrypto, RoundTripsTheStoredAlphabets) {
    std::string digits;
    // 7 and 11 share no factor, so the steps pass through all eleven characters, '0' to ':': 0, 7,
    // 3, 10 and on.
    for (int i = 0; i < 254; ++i)
        digits += static_cast<char>('0' + (i * 7) % 11);  // incl. ':'
    EXPECT_EQ(GNCrypto::decryptByKey(*GNCrypto::encryptByKey(digits)), digits);
    // Holds the largest and smallest 32-bit numbers as well as a plain negative one.
    std::string list = "12;0;-1;2147483647;-2147483648;";
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(*GNCrypto::encryptByKeyWithSemicolon(list)),
              list);
}

TEST(GNCrypto, EachPositionIsShiftedByItsOwnKeyCharacter) {
    const std::string_view valueKey = SaveCipherSettings::kValueKey;
    const std::string_view listKey = SaveCipherSettings::kListKey;
    std::string zeros(254, '0');
    std::string byValue = *GNCrypto::encryptByKey(zeros);
    std::string byList = *GNCrypto::encryptByKeyWithSemicolon(zeros);
    size_t differing = 0;
    for (size_t i = 0; i < zeros.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char>(byValue[i]), '0' + valueKey[i]) << i;
        // The same input must differ between the variants exactly where their keys differ, no more
        // and no less.
        EXPECT_EQ(byValue[i] != byList[i], valueKey[i] != listKey[i]) << i;
        differing += byValue[i] != byList[i];
    }
    EXPECT_GT(differing, 200u);
    // Equal characters at two positions come out differently where the key differs.
    ASSERT_NE(valueKey[0], valueKey[1]);
    EXPECT_NE(byValue[0], byValue[1]);
}

TEST(GNCrypto, EncipheredRecordsArePrintable) {
    // Every stored character at every position lands in 77..123: no zero byte, no byte 15.
    for (char c : std::string("0123456789;-:")) {
        std::string text(254, c);
        for (Op op : {&GNCrypto::encryptByKey, &GNCrypto::encryptByKeyWithSemicolon}) {
            std::string enciphered = *op(text);
            for (char e : enciphered) {
                EXPECT_GE(static_cast<unsigned char>(e), 77);
                EXPECT_LE(static_cast<unsigned char>(e), 123);
            }
        }
    }
}

TEST(GNCrypto, ValueDecipheringAcceptsOnlyDigitsAndColons) {
    // Enciphering takes these characters; it is deciphering that finds ';' or '-' in the result
    // and gives nothing back.
    EXPECT_FALSE(GNCrypto::decryptByKey(*GNCrypto::encryptByKey("12;3")).has_value());
    EXPECT_FALSE(GNCrypto::decryptByKey(*GNCrypto::encryptByKey("-5")).has_value());
    EXPECT_FALSE(GNCrypto::decryptByKey("plain text").has_value());
    EXPECT_EQ(GNCrypto::decryptByKey(*GNCrypto::encryptByKey("12:3")), "12:3");
    // The list variant keeps what the value variant refuses.
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(*GNCrypto::encryptByKeyWithSemicolon("12;-3;")),
              "12;-3;");
}

TEST(GNCrypto, ByteFifteenEndsTheDecipheredPart) {
    std::string head = *GNCrypto::encryptByKey("123");
    // The mark and all that follows it are copied unchanged, even characters that the value
    // variant would otherwise refuse.
    std::string input = head + '\x0f' + "zz;\x01";
    EXPECT_EQ(GNCrypto::decryptByKey(input), std::string("123\x0fzz;\x01"));
    // The list variant has no such mark: it deciphers the byte like any other.
    std::string list = *GNCrypto::decryptByKeyWithSemicolon(input);
    EXPECT_EQ(list.size(), input.size());
    EXPECT_NE(list[3], '\x0f');
}

TEST(GNCrypto, ZeroByteBreaksDecoding) {
    std::string good = *GNCrypto::encryptByKey("4567");
    // Replaces the third of four bytes with zero, so only the first two digits are expected back.
    std::string input = good.substr(0, 2) + '\0' + good.substr(3);
    {
        LogCapture log;
        EXPECT_EQ(GNCrypto::decryptByKey(input), "45");
        EXPECT_EQ(log.lines(), std::vector<std::string>{"break decode"});
    }
    std::string list = *GNCrypto::encryptByKeyWithSemicolon("1;2;");
    {
        LogCapture log;
        // Joined from pieces, because a zero inside a single literal would cut the text short.
        EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(std::string(1, list[0]) + '\0' + "abc"), "1");
        EXPECT_EQ(log.lines(), std::vector<std::string>{"break decode"});
    }
    LogCapture log;
    // The length has to be given; from the bare literal the string would be empty and nothing
    // would be deciphered.
    EXPECT_EQ(GNCrypto::decryptByKey(std::string("\0", 1)), "");
    EXPECT_EQ(log.count("break decode"), 1u);
}

}  // namespace

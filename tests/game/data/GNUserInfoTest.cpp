/*
 * Exercises the player's save store against real files in a temporary directory and compares the
 * values it holds in memory with what reaches the disk. Helpers build encrypted records and whole
 * save files, a test damages or edits one, and opening a store on the directory stands for a
 * program start. The store defers its saves to the end of the frame, so the reading helpers run
 * one director tick before they look at the file. The captured log tells apart paths that end in
 * the same state, such as a missing record and one that fails its check.
 */
#include "game/data/GNUserInfo.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "engine/data/Files.h"
#include "engine/data/Plist.h"
#include "engine/director/Director.h"
#include "game/data/GNCrypto.h"
#include "game/data/SaveCipherSettings.h"
#include "tests/engine/data/TempDir.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Fields = std::vector<int>;
const std::string kMarker(SaveCipherSettings::kCoinIntegrityMarker);

std::string templatePath() {
    return GameHarness::assetDir() + "/UserGame.plist";
}

// Every number gets its own closing semicolon, the last one too, so {10, 0} becomes "10;0;" before
// encryption. decodeList relies on that final semicolon.
std::string listRecord(const Fields& fields) {
    std::string text;
    for (int f : fields)
        text += std::to_string(f) + ";";
    return *GNCrypto::encryptByKeyWithSemicolon(text);
}

// The digits, the marker and the digits reversed: 300 gives "300", the marker, then "003".
// Changing a digit on one side alone breaks the mirror, which is how the store notices an edited
// amount.
std::string coinRecord(int coins) {
    std::string digits = std::to_string(coins);
    return *GNCrypto::encryptByKey(digits + kMarker + std::string(digits.rbegin(), digits.rend()));
}

// Takes the list by value, so the shared constants below stay as they are and calls can be nested
// to change several fields. The index is not checked and must be below the list's size.
Fields withField(Fields fields, size_t index, int value) {
    fields[index] = value;
    return fields;
}

// The two defaults below are copied from this list during static initialization, so it has to be
// defined before them.
const Fields kZeros(20, 0);
const Fields kDefaultEnv = withField(kZeros, 0, 10);
const Fields kDefaultEnr = withField(kZeros, 15, -1);

class UserInfoStore : public testing::Test {
  protected:
    std::string savePath() const { return dir.file("GameData.plist"); }

    // Each call builds a new store from whatever the directory holds at that moment, so a second
    // call acts as the next start of the program.
    eng::Ref<GNUserInfo> open() { return GNUserInfo::create(dir.path(), templatePath()); }

    // A save file as a later version of the store would have written it.
    eng::Value saveWith(int coins, const Fields& env, const Fields& enr) const {
        // "Info5" holds a value the tests use as a tracer: finding "kept" later means the data
        // came from this file and not from a rebuild.
        return eng::Value::dict({{"ControlType", "1111111111"},
                                 {"Info5", "kept"},
                                 {"Info0", coinRecord(coins)},
                                 {"Info12", listRecord(env)},
                                 {"Info11", listRecord(enr)}});
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded.
    void writeSave(const eng::Value& save) const {
        ASSERT_TRUE(eng::writePlistFile(savePath(), save));
    }

    // The save file as the end of the current frame leaves it (the store writes it then).
    static void endFrame() { eng::Director::shared().tick(0); }
    // Although const, this ends the frame first, so a save that is still waiting gets written
    // before the text is read. Read the directory directly to see the file without that effect.
    std::string savedText() const {
        endFrame();
        return dir.read("GameData.plist");
    }
    // An unparsable file is reported once, and an empty value is returned so that the caller's
    // later checks fail normally instead of dereferencing a missing result.
    eng::Value savedFile() const {
        eng::PlistReadResult r = eng::readPlist(savedText());
        EXPECT_TRUE(r) << r.error;
        return r ? *r.value : eng::Value();
    }
    // Returns an empty list when the record cannot be decrypted, which no 20-field expectation
    // matches. "10;7;" gives {10, 7}; text after the last semicolon is ignored, and std::stoi
    // throws on an empty or non-numeric piece.
    static Fields decodeList(const eng::Value& save, const char* key) {
        std::optional<std::string> plain = GNCrypto::decryptByKeyWithSemicolon(save.getString(key));
        Fields out;
        if (!plain)
            return out;
        size_t start = 0;
        for (size_t semi; (semi = plain->find(';', start)) != std::string::npos; start = semi + 1) {
            out.push_back(std::stoi(plain->substr(start, semi - start)));
        }
        return out;
    }
    // The placeholder makes an undecipherable record show up as a readable mismatch in the
    // comparison.
    static std::string decodeCoin(const eng::Value& save) {
        return GNCrypto::decryptByKey(save.getString("Info0")).value_or("<unreadable>");
    }

    static Fields envOf(const GNUserInfo& u) { return Fields(u.env, u.env + 20); }
    static Fields enrOf(const GNUserInfo& u) { return Fields(u.enr, u.enr + 20); }

    // Checks memory and file alike, since a rebuild has to set the fields and also save them.
    // Reading the file ends the frame, so the rebuilt save is on disk when this returns.
    void expectFreshSave(const GNUserInfo& u) const {
        EXPECT_EQ(u.coin, 300);
        EXPECT_EQ(envOf(u), kDefaultEnv);
        EXPECT_EQ(enrOf(u), kDefaultEnr);
        eng::Value save = savedFile();
        EXPECT_EQ(decodeCoin(save), "300" + kMarker + "003");
        EXPECT_EQ(decodeList(save, "Info12"), kDefaultEnv);
        EXPECT_EQ(decodeList(save, "Info11"), kDefaultEnr);
    }

    TempDir dir;
    LogCapture log;
};

TEST_F(UserInfoStore, FirstStartBuildsTheSaveFromTheTemplate) {
    ASSERT_TRUE(std::filesystem::exists(templatePath())) << templatePath();
    eng::Ref<GNUserInfo> u = open();
    ASSERT_TRUE(u);
    expectFreshSave(*u);
    EXPECT_FALSE(u->isFirstRun);
    EXPECT_EQ(std::string(u->optionChars), "111111111");

    // The template's keys come first, in its order, then the records.
    eng::Value save = savedFile();
    std::vector<std::string> keys = save.getIfDict()->keys();
    std::vector<std::string> expected = {"ControlType", "Info1",   "Info2",  "Info3",  "Info4",
                                         "Info5",       "Info6",   "Info7",  "Info8",  "Info9",
                                         "Info10",      "Info13",  "Info20", "Info21", "Time",
                                         "Boost",       "Arsenal", "Info0",  "Info12", "Info11"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(save.getString("ControlType"), "1111111111");

    EXPECT_EQ(log.lines().front(), "INIT USERINFO");
    EXPECT_GE(log.count(savePath()), 1u);
    EXPECT_FALSE(log.containsText("Null"));
    // Only the save itself may be left: no temporary file from writing it and no damaged copy, as
    // nothing was replaced.
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST_F(UserInfoStore, LaterStartLoadsTheSavedFields) {
    // The all-time best, 30, lies above the weekly best, 12, so loading has no reason to raise it
    // and the fields must come back exactly as written.
    Fields env = withField(withField(kDefaultEnv, 1, 12), 18, 30);
    Fields enr = withField(withField(kDefaultEnr, 11, 4), 17, 95);
    writeSave(saveWith(300, env, enr));
    eng::Ref<GNUserInfo> u = open();
    EXPECT_EQ(envOf(*u), env);
    EXPECT_EQ(enrOf(*u), enr);
    EXPECT_EQ(u->coin, 300);
    EXPECT_EQ(u->dictionary.getString("Info5"), "kept");
    EXPECT_FALSE(log.containsText("Null"));
}

// Six ways for the coin record to be unusable, each of which must discard the good lists as well.
// Records that are missing or cannot be deciphered log the null message; those that decipher but
// fail the mirror or marker check are rebuilt without it.
TEST_F(UserInfoStore, FailedCoinRecordRebuildsEverything) {
    std::string good = coinRecord(300);
    std::string edited = good;
    edited[1] = static_cast<char>(edited[1] + 1);  // "310..." no longer reads the same backwards
    struct Case {
        const char* name;
        std::optional<std::string> info0;
        bool logsNull;
    } cases[] = {
        {"missing", std::nullopt, true},
        {"not decipherable", std::string("hello"), true},
        {"empty", std::string(""), true},
        {"edited digit", edited, false},
        {"no marker", *GNCrypto::encryptByKey("12321"), false},
        {"not a palindrome", *GNCrypto::encryptByKey("300" + kMarker + "004"), false},
    };
    // Both lists are valid and differ from the defaults, so expectFreshSave would notice if either
    // survived the rebuild.
    Fields env = withField(withField(kDefaultEnv, 1, 40), 18, 77);
    Fields enr = withField(kDefaultEnr, 11, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Value save = saveWith(300, env, enr);
        if (c.info0) {
            save.set("Info0", *c.info0);
        } else {
            save.erase("Info0");
        }
        writeSave(save);
        log.clear();
        eng::Ref<GNUserInfo> u = open();
        expectFreshSave(*u);
        EXPECT_EQ(log.count("Coin Information is Null"), c.logsNull ? 1u : 0u);
        EXPECT_FALSE(savedFile().contains("Info5") && savedFile().getString("Info5") == "kept");
    }
}

// Each case damages one record of an otherwise good save and expects the old file, unchanged,
// under the ".damaged" name, with the matching reason in the log.
TEST_F(UserInfoStore, EveryRebuildKeepsTheReplacedFileBesideIt) {
    std::string flipped = coinRecord(300);
    flipped[2] = static_cast<char>(flipped[2] ^ 0x01);
    struct Case {
        const char* name;
        const char* key;
        std::optional<std::string> value;  // nullopt: the key is removed
        const char* reason;
    } cases[] = {
        {"coin byte flipped", "Info0", flipped, "coin record fails its integrity test"},
        {"coin record missing", "Info0", std::nullopt, "coin record missing or unreadable"},
        {"ENV record missing", "Info12", std::nullopt, "ENV record missing or unreadable"},
        {"ENR record missing", "Info11", std::nullopt, "ENR record missing or unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the plain ".damaged" name; otherwise the copy of the previous case would still
        // hold it and this one would go under a numbered name.
        std::filesystem::remove(dir.file("GameData.plist.damaged"));
        eng::Value save =
            saveWith(812, withField(kDefaultEnv, 1, 64), withField(kDefaultEnr, 11, 9));
        if (c.value) {
            save.set(c.key, *c.value);
        } else {
            save.erase(c.key);
        }
        writeSave(save);
        // Taken before the store opens, because opening rebuilds the save and the original bytes
        // would then exist only in the copy.
        const std::string before = savedText();
        log.clear();
        eng::Ref<GNUserInfo> u = open();
        ASSERT_TRUE(u);
        EXPECT_EQ(u->coin, 300);  // rebuilt as before
        EXPECT_EQ(dir.read("GameData.plist.damaged"), before);
        EXPECT_TRUE(log.containsText(std::string("is damaged (") + c.reason + "); kept as " +
                                     savePath() + ".damaged"))
            << testing::PrintToString(log.lines());
        EXPECT_EQ(dir.entryCount(), 2u);
    }
    // A rebuild that cannot keep its copy leaves the file alone.
    std::filesystem::remove(dir.file("GameData.plist.damaged"));
    std::filesystem::create_directories(dir.file("GameData.plist.damaged"));
    // Directories now hold ".damaged" and ".damaged.1" to ".damaged.99", so no copy can be written
    // under those names.
    for (int n = 1; n < 100; ++n)
        std::filesystem::create_directories(
            dir.file("GameData.plist.damaged." + std::to_string(n)));
    eng::Value save = saveWith(812, kDefaultEnv, kDefaultEnr);
    save.erase("Info11");
    writeSave(save);
    const std::string before = savedText();
    eng::Ref<GNUserInfo> u = open();
    EXPECT_TRUE(log.containsText("no copy could be kept"));
    // savedText ends the frame first, so this also shows that the rebuild queued nothing that
    // would overwrite the file at that point.
    EXPECT_EQ(savedText(), before);
}

// Flips the lowest bit of each byte of a good save in turn. Either the store still loads the
// coins, or it rebuilds and keeps the damaged bytes; losing the save without a copy is the outcome
// ruled out.
TEST_F(UserInfoStore, NoSingleByteFlipLosesTheSaveSilently) {
    Fields env = withField(withField(kDefaultEnv, 1, 57), 18, 99);
    Fields enr = withField(withField(kDefaultEnr, 11, 17), 17, 3600);
    writeSave(saveWith(1234, env, enr));
    const std::string good = savedText();
    int rebuilt = 0;
    for (size_t i = 0; i < good.size(); ++i) {
        // Starts each flip from an empty directory, so the entry count and the ".damaged" name
        // belong to this flip alone.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        std::string damaged = good;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
        dir.write("GameData.plist", damaged);
        log.clear();
        eng::Ref<GNUserInfo> u = open();
        ASSERT_TRUE(u);
        // A flip inside a list record may change a number (those records carry no check); a
        // rebuild puts the default 300 coins in place of the saved 1234.
        if (u->coin != 300) {
            EXPECT_EQ(dir.entryCount(), 1u) << "flip at " << i;
            continue;
        }
        // What the store could not use is kept, byte for byte, beside the rebuilt save.
        ++rebuilt;
        EXPECT_EQ(dir.read("GameData.plist.damaged"), damaged) << "flip at " << i;
    }
    // Flips in the records and in the XML are among them.
    EXPECT_GT(rebuilt, 50);
}

// Losing only the ENR record rebuilds the save but carries the two best scores over from the
// readable ENV record. Here 21 and 35 survive, while field 0 goes from 3 back to its default of
// 10.
TEST_F(UserInfoStore, MissingEnrKeepsTheBestScores) {
    Fields env = withField(withField(withField(kDefaultEnv, 0, 3), 1, 21), 18, 35);
    eng::Value save = saveWith(300, env, kDefaultEnr);
    save.erase("Info11");
    writeSave(save);
    eng::Ref<GNUserInfo> u = open();
    // A missing ENR record logs the same "Env" message as a missing ENV record, so this text alone
    // does not say which one was absent.
    EXPECT_EQ(log.count("Env Information is Null"), 1u);
    EXPECT_EQ(u->env[kEnvWeeklyBest], 21);
    EXPECT_EQ(u->env[kEnvBest], 35);
    EXPECT_EQ(u->env[kEnvRebuildMark], 10);  // the rebuild's value
    EXPECT_EQ(enrOf(*u), kDefaultEnr);
    eng::Value saved = savedFile();
    EXPECT_EQ(decodeList(saved, "Info12"), withField(env, 0, 10));
    EXPECT_EQ(decodeList(saved, "Info11"), kDefaultEnr);
}

// The other direction keeps nothing: without the ENV record the ENR list falls back to its
// defaults too, so the 5 in its field 11 is gone.
TEST_F(UserInfoStore, MissingEnvRebuildsWithDefaults) {
    eng::Value save = saveWith(300, kDefaultEnv, withField(kDefaultEnr, 11, 5));
    save.erase("Info12");
    writeSave(save);
    eng::Ref<GNUserInfo> u = open();
    EXPECT_EQ(log.count("Env Information is Null"), 1u);
    expectFreshSave(*u);
}

// The rule is applied both when saving and when loading. Saving with a weekly best of 50 and an
// all-time best of 40 raises the latter to 50 in memory as well as in the file.
TEST_F(UserInfoStore, AllTimeBestIsNeverBelowTheWeeklyBest) {
    eng::Ref<GNUserInfo> u = open();
    u->env[kEnvWeeklyBest] = 50;
    u->env[kEnvBest] = 40;
    u->env[kEnvAlwaysZero] = 8;
    u->updateENV();
    EXPECT_EQ(u->env[kEnvBest], 50);
    Fields saved = decodeList(savedFile(), "Info12");
    EXPECT_EQ(saved[1], 50);
    EXPECT_EQ(saved[18], 50);
    EXPECT_EQ(saved[19], 0);  // field 19 is always written as 0

    // A file holding the lower value reads it back raised as well.
    writeSave(saveWith(300, withField(withField(kDefaultEnv, 1, 50), 18, 40), kDefaultEnr));
    EXPECT_EQ(open()->env[kEnvBest], 50);
}

// The file holds 7 for the rated field. Only that field is reset, the weekly best of 6 stays, and
// the corrected list is saved again rather than merely fixed in memory.
TEST_F(UserInfoStore, OutOfRangeRatedValueIsReset) {
    writeSave(saveWith(300, withField(withField(kDefaultEnv, 3, 7), 1, 6), kDefaultEnr));
    eng::Ref<GNUserInfo> u = open();
    EXPECT_EQ(u->env[kEnvRated], 0);
    EXPECT_EQ(u->env[kEnvWeeklyBest], 6);
    EXPECT_EQ(decodeList(savedFile(), "Info12")[3], 0);
}

// A pending-advertisement record a run resumes from, as a continue at score 37 writes it.
Fields pendingContinue() {
    // The two best scores lie outside the pending record, so a test can tell clearing that record
    // from resetting the whole list.
    Fields env = withField(withField(kDefaultEnv, 1, 80), 18, 95);
    for (auto [field, value] : {std::pair{5, 1},
                                {6, 4},
                                {8, 1},
                                {9, 37},
                                {10, 42},
                                {11, 150},
                                {12, 35},
                                {13, 1},
                                {14, 0}})
        env[size_t(field)] = value;
    return env;
}

// One bad field makes the whole pending record unusable, so fields 5 to 14 are all cleared
// together. The best scores, the run count and the coins stay, and no rebuild takes place.
TEST_F(UserInfoStore, APendingAdvertOutOfRangeIsClearedAndTheRestKept) {
    struct Case {
        size_t field;
        int value;
    };
    // Each past its range: the score of an overflow, a mode and a formation counter no queue
    // has, times no clock runs to, a flag that is neither 0 nor 1.
    const Case cases[] = {{9, 2147483647}, {9, -1},   {9, 100000000}, {5, 3}, {6, 59}, {10, 65},
                          {11, 201},       {12, 211}, {12, -5},       {8, 2}, {13, 7}, {14, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " = " + std::to_string(c.value));
        writeSave(saveWith(300, withField(pendingContinue(), c.field, c.value),
                           withField(kDefaultEnr, 11, 12)));
        eng::Ref<GNUserInfo> u = open();
        // The defaults plus the two best scores: what remains once the pending fields are zero
        // again.
        Fields expected = withField(withField(kDefaultEnv, 1, 80), 18, 95);
        EXPECT_EQ(envOf(*u), expected);
        EXPECT_EQ(u->enr[kEnrRunsPlayed], 12);
        EXPECT_EQ(u->coin, 300);
        EXPECT_TRUE(log.containsText("pending advertisement record out of range"));
        EXPECT_EQ(decodeList(savedFile(), "Info12"), expected) << "saved again";
        EXPECT_FALSE(std::filesystem::exists(dir.file("GameData.plist.damaged")))
            << "nothing rebuilt";
        log.clear();
    }
    // At the top of every range the record is one a run resumes from.
    Fields top = pendingContinue();
    // These are the largest accepted values; cases above such as 3, 59, 65, 201 and 211 lie
    // exactly one past them.
    for (auto [field, value] :
         {std::pair{5, 2}, {6, 58}, {9, 99999999}, {10, 64}, {11, 200}, {12, 210}})
        top[size_t(field)] = value;
    writeSave(saveWith(300, top, kDefaultEnr));
    EXPECT_EQ(envOf(*open()), top);
}

// Outside the pending record each field is judged on its own: a bad value gets its default and its
// neighbours stay. Field 4 of ENV and fields 6 and 15 of ENR hold unusual values that must pass
// through unchanged.
TEST_F(UserInfoStore, OtherFieldsOutOfRangeGetTheirDefaults) {
    Fields env = withField(withField(withField(kDefaultEnv, 1, 100000000), 18, -3), 2, 5);
    env = withField(env, 4, -77);  // unused: held as read
    Fields enr = withField(withField(kDefaultEnr, 11, -1), 17, 2147483647);
    enr = withField(withField(enr, 14, 3), 16, -60);
    enr = withField(withField(enr, 6, 4), 15, 123456);
    writeSave(saveWith(300, env, enr));
    eng::Ref<GNUserInfo> u = open();
    const Fields expectedEnv = withField(kDefaultEnv, 4, -77);
    const Fields expectedEnr = withField(withField(kDefaultEnr, 6, 4), 15, 123456);
    EXPECT_EQ(envOf(*u), expectedEnv);
    EXPECT_EQ(enrOf(*u), expectedEnr);
    // The message carries the index, the field's meaning, the rejected value and its replacement;
    // counting exactly one guards against repeated reports.
    EXPECT_EQ(log.count("ENV field 1 (weekly best score) is out of range (100000000); reset to 0"),
              1u);
    EXPECT_EQ(log.count("ENR field 17 (play time) is out of range (2147483647); reset to 0"), 1u);
    eng::Value saved = savedFile();
    EXPECT_EQ(decodeList(saved, "Info12"), expectedEnv);
    EXPECT_EQ(decodeList(saved, "Info11"), expectedEnr);
}

// At most nine characters are taken from the string, so "12345678901234" gives "123456789". A
// shorter or missing string leaves the rest of the buffer without '0' characters, which the play
// scene reads as options that are on.
TEST_F(UserInfoStore, OptionCharactersComeFromControlType) {
    struct Case {
        std::optional<std::string> controlType;
        std::string chars;
    } cases[] = {
        {std::nullopt, ""},
        {"0111", "0111"},
        {"10", "10"},
        {"12345678901234", "123456789"},
    };
    for (const Case& c : cases) {
        eng::Value save = saveWith(300, kDefaultEnv, kDefaultEnr);
        if (c.controlType) {
            save.set("ControlType", *c.controlType);
        } else {
            save.erase("ControlType");
        }
        writeSave(save);
        eng::Ref<GNUserInfo> u = open();
        EXPECT_EQ(std::string(u->optionChars), c.chars);
        // The tenth element has to stay the terminator even when the source string is longer than
        // the buffer.
        EXPECT_EQ(u->optionChars[9], '\0');
        // The play scene's rule: option k is on unless its character is '0'.
        for (int k = 0; k < 4; ++k) {
            // For "10", option 1 is off because its character is '0', while options 2 and 3 lie
            // past the end and count as on.
            bool on = k >= static_cast<int>(c.chars.size()) || c.chars[k] != '0';
            EXPECT_EQ(u->optionChars[k] != '0', on) << c.chars << " option " << k;
        }
        // Loading alone writes nothing: a deleted key stays deleted.
        EXPECT_EQ(savedFile().contains("ControlType"), c.controlType.has_value());
    }
}

// Covers text that is no property list, an empty file, a list cut in half, and a well-formed list
// whose root is an array instead of a dictionary. All four must be rebuilt with the original bytes
// kept.
TEST_F(UserInfoStore, UnreadableSaveIsKeptBesideTheRebuiltOne) {
    const std::string truncated = eng::writePlist(saveWith(300, kDefaultEnv, kDefaultEnr));
    const std::string cases[] = {
        "this is not a property list",
        "",
        truncated.substr(0, truncated.size() / 2),
        eng::writePlist(eng::Value::array({1, 2})),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        std::filesystem::remove(dir.file("GameData.plist.damaged"));
        dir.write("GameData.plist", damaged);
        log.clear();
        eng::Ref<GNUserInfo> u = open();
        ASSERT_TRUE(u);
        expectFreshSave(*u);
        EXPECT_EQ(dir.read("GameData.plist.damaged"), damaged);
        EXPECT_TRUE(log.containsText("is damaged")) << testing::PrintToString(log.lines());
        EXPECT_TRUE(log.containsText("GameData.plist.damaged"));
    }
}

// The first copy keeps the plain name and the next gets ".1", so the oldest evidence survives
// repeated damage.
TEST_F(UserInfoStore, EarlierDamagedCopiesAreNotOverwritten) {
    dir.write("GameData.plist", "first damage");
    // The returned reference is dropped at the end of the statement, so this store is gone before
    // the second damage is written.
    open();
    dir.write("GameData.plist", "second damage");
    open();
    EXPECT_EQ(dir.read("GameData.plist.damaged"), "first damage");
    EXPECT_EQ(dir.read("GameData.plist.damaged.1"), "second damage");
}

TEST_F(UserInfoStore, UnreadableSaveIsNeverReplacedWithoutACopy) {
    // A file-size limit below the damaged file's size makes keeping the copy fail.
    const std::string damaged(5000, '#');
    dir.write("GameData.plist", damaged);
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, and the store has to handle it.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered; keeping the hard limit is what lets the process raise it
    // again afterwards.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    eng::Ref<GNUserInfo> u = open();
    // Restored before any assertion on the store, so a failing check cannot leave the limit in
    // force for the rest of the test program.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(u);
    EXPECT_EQ(u->coin, 300);
    EXPECT_TRUE(log.containsText("no copy could be kept"));
    // Later saves of this session leave the file alone as well.
    u->env[kEnvWeeklyBest] = 5;
    u->updateENV();
    // The refusal lasts although the size limit is gone: having failed to keep a copy, this store
    // no longer replaces the file, and it reports that by returning false.
    EXPECT_FALSE(u->writeFile());
    EXPECT_EQ(savedText(), damaged);
    // The copy that was cut off must not remain as a partial file.
    EXPECT_EQ(dir.entryCount(), 1u);
}

// A short list is valid and is filled up with zeros, not with the defaults, so ENR field 15 ends
// as 0 rather than -1.
TEST_F(UserInfoStore, ShortRecordsCountMissingElementsAsZero) {
    eng::Value save = saveWith(300, kDefaultEnv, kDefaultEnr);
    save.set("Info12", *GNCrypto::encryptByKeyWithSemicolon("10;7;1;"));
    save.set("Info11", *GNCrypto::encryptByKeyWithSemicolon(";;4;x;"));
    writeSave(save);
    eng::Ref<GNUserInfo> u = open();
    // Field 18 is missing from the file and would be 0, but the weekly best of 7 raises it.
    EXPECT_EQ(envOf(*u), (Fields{10, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0}));
    // Empty pieces are skipped and take up no index: ";;4;x;" puts 4 in field 0, and "x" counts as
    // 0 in field 1.
    EXPECT_EQ(enrOf(*u), withField(kZeros, 0, 4));
    EXPECT_FALSE(log.containsText("Null"));
}

TEST_F(UserInfoStore, SavesOfAFrameAreWrittenOnceAtItsEnd) {
    eng::Ref<GNUserInfo> u = open();
    // Gets the first start's own save out of the way, so the checks below see only the saves made
    // here.
    endFrame();
    // A second name for the file on disk: an atomic write replaces the file, and the link count
    // drops back to one.
    const std::string probe = dir.file("probe");
    std::filesystem::create_hard_link(savePath(), probe);
    // While nothing is written, the save and the probe share one file with a link count of 2.
    // Replacing the save leaves the old file to the probe alone, and the new one has a count of 1.
    auto replaced = [&] { return std::filesystem::hard_link_count(savePath()) == 1; };

    // Hides the fixture's capture, so the path lines logged while opening are not part of the
    // count of three.
    LogCapture log;
    u->env[kEnvWeeklyBest] = 40;
    u->updateENV();
    u->updateCoin(5);
    u->updateENR();
    EXPECT_FALSE(replaced()) << "written before the frame ended";
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), savePath()), 3)
        << "each save still logs the path";
    endFrame();
    EXPECT_TRUE(replaced());
    EXPECT_EQ(decodeList(savedFile(), "Info12")[1], 40);
    EXPECT_EQ(decodeCoin(savedFile()), "305" + kMarker + "503");

    // A frame without saves writes nothing; writePending writes at once, and only what waits.
    std::filesystem::remove(probe);
    std::filesystem::create_hard_link(savePath(), probe);
    endFrame();
    EXPECT_FALSE(replaced());
    // With nothing waiting the call still reports success, and the unchanged link count shows that
    // it did not touch the file.
    EXPECT_TRUE(u->writePending());
    EXPECT_FALSE(replaced());
    u->env[kEnvWeeklyBest] = 41;
    u->updateENV();
    EXPECT_TRUE(u->writePending());
    EXPECT_TRUE(replaced());
    // Reads the directory directly, because savedFile would end the frame and could itself cause
    // the write this is meant to prove.
    EXPECT_EQ(decodeList(eng::readPlist(dir.read("GameData.plist")).value.value_or(eng::Value()),
                         "Info12")[1],
              41);
}

// updateCoin adds its argument to the balance: 300 - 1000 stops at 0, and adding 25 then gives 25,
// so the shortfall is not remembered as a debt.
TEST_F(UserInfoStore, CoinsNeverGoBelowZero) {
    eng::Ref<GNUserInfo> u = open();
    u->updateCoin(-1000);
    EXPECT_EQ(u->coin, 0);
    EXPECT_EQ(decodeCoin(savedFile()), "0" + kMarker + "0");
    u->updateCoin(25);
    EXPECT_EQ(decodeCoin(savedFile()), "25" + kMarker + "52");
    EXPECT_EQ(open()->coin, 25);
}

TEST_F(UserInfoStore, MissingTemplateStillGivesAWorkingStore) {
    eng::Ref<GNUserInfo> u = GNUserInfo::create(dir.path(), dir.file("no-template.plist"));
    ASSERT_TRUE(u);
    EXPECT_TRUE(log.containsText("no-template.plist"));
    EXPECT_EQ(u->coin, 300);
    EXPECT_EQ(std::string(u->optionChars), "");
    // Without a template there are no other keys, so the file holds just the coin, ENV and ENR
    // records.
    EXPECT_EQ(savedFile().size(), 3u);
}

// The reference returned by open is not kept, so the store is destroyed within that statement and
// its last log line can be checked next.
TEST_F(UserInfoStore, DestructionLogsTerminator) {
    open();
    EXPECT_EQ(log.lines().back(), "terminator");
}

// Runs without the fixture because the shared store takes its paths from the global file settings
// rather than from arguments.
TEST(UserInfoShared, SharedStoreUsesTheWritableDirectory) {
    TempDir dir;
    eng::Files& files = eng::Files::shared();
    std::vector<std::string> savedPaths = files.searchPaths();
    files.setSearchPaths({GameHarness::assetDir()});
    ASSERT_TRUE(files.setWritablePath(dir.path()));
    GNUserInfo* shared = GNUserInfo::sharedUserInfo();
    // The asset directory is needed only while the shared store is created; restoring the search
    // paths before the assertions keeps a failure from leaking the change into other tests.
    files.setSearchPaths(savedPaths);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(GNUserInfo::sharedUserInfo(), shared);
    EXPECT_EQ(shared->savePath, dir.file("GameData.plist"));
    // The first start's save is written at the end of its frame.
    eng::Director::shared().tick(0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("GameData.plist")));
    EXPECT_EQ(shared->coin, 300);
}

}  // namespace

/*
 * Checks how notifications named by text reach their handlers: the name picks a row, the row's
 * parameter letters give the count and kinds, and the handler runs only if every argument fits.
 * Calls without a table use the built-in one, whose handlers change real globals and write log
 * lines. Calls with kFixture use two rows that only record what they were given in `received`.
 */
#include "game/host/NotificationDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/data/Globals.h"
#include "tests/support/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Args = std::vector<std::optional<std::string>>;

// What the fixture notification below received.
std::vector<std::string> received;

constexpr NotificationRow kFixture[] = {
    {"Pair", "IS",
     [](const NotificationArgs& a) {
         received = {std::to_string(a.i(0)), "[" + a.s(1) + "]"};
     }},
    {"Mixed", "SIS",
     [](const NotificationArgs& a) {
         received = {a.s(0), std::to_string(a.i(1)), a.s(2)};
     }},
};

// Saves and restores _gIsAD around each test, because delivering ADEnable really sets it.
class NotificationDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        received.clear();
        savedIsAD = _gIsAD;
    }
    void TearDown() override { _gIsAD = savedIsAD; }

    bool savedIsAD = false;
    // Built together with the test object, so it already collects before SetUp and starts empty
    // for each test.
    LogCapture log;
};

TEST_F(NotificationDispatcherTest, DeliversByNameWithParsedArguments) {
    _gIsAD = false;
    EXPECT_TRUE(deliverNotification("ADEnable", Args{}).ok);
    EXPECT_TRUE(_gIsAD);
    EXPECT_TRUE(deliverNotification("SetADHeight", Args{"500"}).ok);
    // The lowest 32-bit int must still be accepted.
    EXPECT_TRUE(deliverNotification("CloudLoadFinished", Args{"-2147483648"}).ok);
    EXPECT_THAT(log.lines(),
                ElementsAre("AAAAA : CAN0-1", "SetADHeight", "CloudLoadFinished : -2147483648"));
}

TEST_F(NotificationDispatcherTest, StringsAreTakenAsGivenAndNullBecomesEmpty) {
    ASSERT_TRUE(deliverNotification(kFixture, "Pair", Args{"7", "two words"}).ok);
    EXPECT_THAT(received, ElementsAre("7", "[two words]"));
    // Null is allowed for a string parameter only. For an int it is an error, as the refusal cases
    // show.
    ASSERT_TRUE(deliverNotification(kFixture, "Pair", Args{"0", std::nullopt}).ok);
    EXPECT_THAT(received, ElementsAre("0", "[]"));
    ASSERT_TRUE(deliverNotification(kFixture, "Mixed", Args{"", "12", "닉네임"}).ok);
    EXPECT_THAT(received, ElementsAre("", "12", "닉네임"));
}

TEST_F(NotificationDispatcherTest, RefusesBadCallsWithAClearErrorAndDeliversNothing) {
    struct Case {
        const char* name;
        Args args;
        const char* error;
    };
    // Names are case sensitive. Numbers must be complete and in range: a leading space, a fraction
    // or 2147483648, one above the highest int, are all refused, and the message quotes the text
    // as given.
    const Case cases[] = {
        {"NoSuchNotification", {}, "unknown notification \"NoSuchNotification\""},
        {"setadheight", {"1"}, "unknown notification \"setadheight\""},
        {"SetADHeight", {}, "notification SetADHeight takes 1 argument (int), 0 given"},
        {"SetADHeight", {"1", "2"}, "notification SetADHeight takes 1 argument (int), 2 given"},
        {"ADEnable", {"1"}, "notification ADEnable takes 0 arguments (), 1 given"},
        {"SetADHeight",
         {"abc"},
         "notification SetADHeight: argument 1 must be an int, got \"abc\""},
        {"SetADHeight",
         {"1.5"},
         "notification SetADHeight: argument 1 must be an int, got \"1.5\""},
        {"SetADHeight", {""}, "notification SetADHeight: argument 1 must be an int, got \"\""},
        {"SetADHeight", {" 1"}, "notification SetADHeight: argument 1 must be an int, got \" 1\""},
        {"SetADHeight",
         {"2147483648"},
         "notification SetADHeight: argument 1 must be an int, got \"2147483648\""},
        {"SetADHeight",
         {std::nullopt},
         "notification SetADHeight: argument 1 must be an int, got null"},
    };
    for (const Case& c : cases) {
        NotifyResult r = deliverNotification(c.name, c.args);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.error, c.error);
    }
    // The bad argument is the second one, and the message counts from 1 while the handlers count
    // from 0.
    NotifyResult r = deliverNotification(kFixture, "Mixed", Args{"a", "b", "c"});
    EXPECT_EQ(r.error, "notification Mixed: argument 2 must be an int, got \"b\"");
    r = deliverNotification(kFixture, "Pair", Args{"1"});
    EXPECT_EQ(r.error, "notification Pair takes 2 arguments (int, string), 1 given");

    // Neither a log line nor a recorded value: no handler ran, not even for "Mixed", whose first
    // argument was good.
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_THAT(received, IsEmpty());
}

// Guards the built-in table itself, where a repeated name would make the lookup ambiguous.
TEST(NotificationTableTest, RowsHaveUniqueNamesAndKnownParameterKinds) {
    std::set<std::string_view> names;
    for (const NotificationRow& row : notificationTable()) {
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate " << row.name;
        // An empty parameter list passes too, as nothing outside the two letters is found in it.
        EXPECT_EQ(row.params.find_first_not_of("IS"), std::string_view::npos) << row.name;
        EXPECT_NE(row.deliver, nullptr) << row.name;
    }
}

}  // namespace

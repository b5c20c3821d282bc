/*
 * Drives the simulated reward service through handle, passing a method name, arguments and a time
 * in seconds, and checks the replies it sends. The fixture's callback delivers nothing: it stores
 * each reply in a list, and take hands that list over and empties it, so a step sees only its own
 * replies. The service keeps its state in RewardService.txt in the harness's data folder. Making a
 * second service on the same folder therefore stands for a second run of the program.
 */
#include "desktop/SimRewardService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

#include "tests/support/GameHarness.h"

namespace {

// One reply as the service asked for it. The delay is only recorded, so no test has to wait for
// it.
struct Sent {
    double delay;
    std::string name;
    std::vector<std::string> args;
};

class SimRewardServiceTest : public ::testing::Test {
  protected:
    // The callback captures the fixture, so a service must not outlive the test. All services made
    // in one test write to the same list.
    SimRewardService make(SimRewardService::Settings settings = {}) {
        return SimRewardService(folder(), settings,
                                [this](double delay, std::string name, std::vector<std::string> a) {
                                    sent.push_back({delay, std::move(name), std::move(a)});
                                });
    }
    // Ends in a slash because the tests append the file name directly.
    std::string folder() const { return h.dataDir() + "/"; }
    std::vector<Sent> take() { return std::exchange(sent, {}); }
    bool loggedPart(std::string_view part) const {
        return std::any_of(h.log().begin(), h.log().end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    GameHarness h;
    std::vector<Sent> sent;
};

TEST_F(SimRewardServiceTest, LoginScoreAndRankingAnswerLikeTheService) {
    SimRewardService service = make();
    service.launch();
    std::vector<Sent> got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "SetDPAvail");
    EXPECT_EQ(got[0].args, std::vector<std::string>{"1"});

    // False says that the method belongs to somebody else. The single reply expected after the
    // login below also shows that this call sent nothing.
    EXPECT_FALSE(service.handle("JavaCanADShow", {}, 0)) << "not the service's";
    EXPECT_TRUE(service.handle("loginDonPush", {}, 1));
    got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "SetDPLogin");
    EXPECT_DOUBLE_EQ(got[0].delay, SimRewardService::kLoginDelay);
    EXPECT_EQ(got[0].args.size(), 3u);

    const HostArg score[] = {HostArg(int32_t(300)), HostArg(int32_t(300))};
    EXPECT_TRUE(service.handle("sendScoreDonPush", score, 5));
    got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "SetDPScoreResult");
    // must, optional, reset time, my best, my rank, world best, reset
    EXPECT_EQ(got[0].args, (std::vector<std::string>{"101", "101", "0", "300", "3", "412", "0"}));

    EXPECT_TRUE(service.handle("getRankingDonPush", {}, 6));
    got = take();
    ASSERT_EQ(got.size(), 10u);
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].name, "SetDPRanking");
        ASSERT_EQ(got[i].args.size(), 6u);
        // Places count from 1. Field 4 is set only on the first row and field 5 only on the last,
        // so a receiver can tell where the table begins and ends.
        EXPECT_EQ(got[i].args[0], std::to_string(i + 1));
        EXPECT_EQ(got[i].args[4], i == 0 ? "1" : "0");
        EXPECT_EQ(got[i].args[5], i + 1 == got.size() ? "1" : "0");
    }
    // Row index 2 is place 3, which agrees with the rank and the world best of 412 in the score
    // reply above.
    EXPECT_EQ(got[2].args[3], "Player");
    EXPECT_EQ(got[2].args[1], "300");
    EXPECT_EQ(got[0].args[1], "412");
}

TEST_F(SimRewardServiceTest, ANewWeekResetsTheBestAndIsRememberedAcrossRuns) {
    SimRewardService::Settings settings;
    settings.weekSeconds = 100;
    const HostArg run[] = {HostArg(int32_t(1200)), HostArg(int32_t(1200))};
    {
        // The inner scope ends the first service before the next one reads the file, as leaving
        // the program would.
        SimRewardService service = make(settings);
        service.handle("loginDonPush", {}, 0);
        service.handle("sendScoreDonPush", run, 50);
        EXPECT_EQ(service.best(), 1200);
        take();
    }
    // A second run starts its clock at 0, but 50 s of service time went by before.
    SimRewardService again = make(settings);
    EXPECT_TRUE(again.isLoggedIn());
    EXPECT_EQ(again.best(), 1200);
    const HostArg small[] = {HostArg(int32_t(5)), HostArg(int32_t(1200))};
    // Service time is 50 + 10 = 60, still inside the first 100 s week. The best stays 1200 and the
    // lower score of 5 does not replace it.
    again.handle("sendScoreDonPush", small, 10);
    std::vector<Sent> got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].args[6], "0");
    EXPECT_EQ(got[0].args[3], "1,200");
    // Now 50 + 60 = 110 passes 100, so week 1 begins. The old best is dropped and 5 becomes the
    // best, although it is far below 1200.
    again.handle("sendScoreDonPush", small, 60);
    got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].args[6], "1") << "a new week";
    EXPECT_EQ(got[0].args[2], "100");
    EXPECT_EQ(got[0].args[3], "5");
    EXPECT_EQ(again.week(), 1);
}

TEST_F(SimRewardServiceTest, BonusesNeedPlayTimeAndALogin) {
    SimRewardService service = make();
    service.handle("postDonPush", {}, 100);
    std::vector<Sent> got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "SetDPError");
    EXPECT_EQ(got[0].args, std::vector<std::string>{"1001"});

    service.handle("loginDonPush", {}, 100);
    take();
    // Pairs of time and expected bonus. The post at 130 comes 30 s after the last bonus and earns
    // 0; the one at 165 comes 65 s after it and earns 10. The balance thus runs 10, 10, 20, 20,
    // and a post that earns nothing is still answered.
    const std::pair<double, int> posts[] = {{100, 10}, {130, 0}, {165, 10}, {170, 0}};
    int money = 0;
    for (const auto& [when, amount] : posts) {
        SCOPED_TRACE(when);
        service.handle("postDonPush", {}, when);
        got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].name, "SetDPGiveBonus");
        money += amount;
        EXPECT_EQ(got[0].args,
                  (std::vector<std::string>{std::to_string(SimRewardService::kBonusSeconds),
                                            std::to_string(amount), std::to_string(money)}));
    }
}

TEST_F(SimRewardServiceTest, ErrorsAndSilenceOnDemand) {
    SimRewardService::Settings failing;
    failing.errorCode = 1111;
    SimRewardService service = make(failing);
    for (const char* method : {"loginDonPush", "getRankingDonPush", "postDonPush"}) {
        SCOPED_TRACE(method);
        EXPECT_TRUE(service.handle(method, {}, 1));
        std::vector<Sent> got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].name, "SetDPError");
        EXPECT_EQ(got[0].args, std::vector<std::string>{"1111"});
    }
    SimRewardService::Settings silent;
    silent.silent = true;
    SimRewardService quiet = make(silent);
    // The request still counts as handled; only the reply is missing, so the caller sees a service
    // that never answers.
    EXPECT_TRUE(quiet.handle("loginDonPush", {}, 1));
    EXPECT_TRUE(take().empty());
}

TEST_F(SimRewardServiceTest, ADamagedFileIsSetAsideAndTheServiceStartsAfresh) {
    const std::string file = folder() + "RewardService.txt";
    // A case either gives the contents of a regular file or, through make, puts something else
    // under the file's name.
    struct Case {
        const char* what;
        std::string contents;  // empty: made by `make`
        std::function<void()> make;
    };
    std::string noise;
    // A fixed formula instead of a random source, so each run tests the same bytes. The first two
    // are 13 and 7932 % 256 = 252.
    for (int i = 0; i < 512; ++i)
        noise += char((i * 7919 + 13) % 256);
    // The text cases open with a valid login line. A service that is not logged in afterwards
    // shows that the whole file was refused, not just the bad line.
    const Case cases[] = {
        {"a word for a number", "login 1\nbest lots\n", nullptr},
        {"a negative balance", "login 1\nmoney -5\n", nullptr},
        {"a time that is no number", "login 1\ntime nan\n", nullptr},
        {"an endless time", "login 1\ntime inf\n", nullptr},
        {"a time past any run", "login 1\ntime 1e300\n", nullptr},
        {"a week past the time", "login 1\ntime 7200\nweek 2147483647\n", nullptr},
        {"a bonus that is no number", "login 1\ntime 100\nbonus nan\n", nullptr},
        {"a bonus after the time", "login 1\ntime 100\nbonus 5000\n", nullptr},
        {"a best past any score", "login 1\nbest 100000000\n", nullptr},
        {"an unknown line", "login 1\nfavourite 3\n", nullptr},
        {"a line twice", "login 1\nlogin 1\n", nullptr},
        {"random bytes", noise, nullptr},
        {"a folder", "", [&] { std::filesystem::create_directory(file); }},
        {"a FIFO", "", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"an endless device", "", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a file too large", std::string(SimRewardService::kMaxFileBytes + 1, '\n'), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.clearLog();
        // remove_all also takes a folder, and it removes a symbolic link itself rather than its
        // target. Without this, what one case left behind would reach the next.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(file + ".damaged");
        if (c.make)
            c.make();
        else
            std::ofstream(file, std::ios::binary) << c.contents;
        // The file is read during construction. Opening a FIFO that has no writer blocks, and
        // /dev/zero has no end, so reading either like a plain file would hang the test here.
        SimRewardService service = make();
        EXPECT_FALSE(service.isLoggedIn());
        EXPECT_EQ(service.best(), 0);
        EXPECT_EQ(service.money(), 0);
        EXPECT_EQ(service.week(), 0);
        EXPECT_TRUE(loggedPart("Reward service file damaged (")) << c.what;
        EXPECT_TRUE(loggedPart("starting afresh: " + file + "; set aside as " + file + ".damaged"));
        // symlink_status looks at the link itself. Nothing may be left under the old name, which
        // shows that the file was moved and not copied.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        // Only regular files are compared, since reading the moved FIFO or device link would not
        // finish.
        if (!c.make) {
            std::ifstream kept(file + ".damaged", std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.contents);
        }
        // The service goes on and writes a whole file again.
        EXPECT_TRUE(service.handle("loginDonPush", {}, 1));
        EXPECT_TRUE(make().isLoggedIn());
        take();
    }
}

TEST_F(SimRewardServiceTest, AWholeFileIsReadAndValuesStayInTheirRanges) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // service reads it.
    std::ofstream(folder() + "RewardService.txt")
        << "login 1\nweek 3\nbest 99999999\nmoney 999999995\ntime 999999990\nbonus 10\n";
    SimRewardService service = make();
    EXPECT_TRUE(service.isLoggedIn());
    EXPECT_EQ(service.week(), 3);
    EXPECT_EQ(service.best(), 99999999);
    // A balance and a time at their tops stay there, and a score past the top counts as the top.
    EXPECT_TRUE(service.handle("postDonPush", {}, 100));
    // The bonus of 10 would take 999999995 to 1000000005, past the top.
    EXPECT_EQ(service.money(), SimRewardService::kMaxMoney);
    const HostArg score[] = {HostArg(int32_t(2147483647)), HostArg(int32_t(2147483647))};
    EXPECT_TRUE(service.handle("sendScoreDonPush", score, 200));
    EXPECT_EQ(service.best(), 99999999);
    // What the service wrote at its limits must pass its own range checks when read back.
    SimRewardService again = make();
    EXPECT_FALSE(loggedPart("damaged"));
    EXPECT_EQ(again.money(), SimRewardService::kMaxMoney);
}

TEST_F(SimRewardServiceTest, AWeekLengthOutOfRangeIsIgnored) {
    for (const char* seconds : {"1e-300", "0.5", "0", "-3", "nan", "inf", "2e9"}) {
        SCOPED_TRACE(seconds);
        ::setenv("QUORVEL_DP_WEEK_SECONDS", seconds, 1);
        EXPECT_EQ(SimRewardService::Settings::fromEnvironment().weekSeconds,
                  SimRewardService::kDefaultWeekSeconds);
        EXPECT_TRUE(h.logged(std::string("QUORVEL_DP_WEEK_SECONDS ignored: ") + seconds));
    }
    ::setenv("QUORVEL_DP_WEEK_SECONDS", "2", 1);
    // The variable belongs to the whole process, so it is unset afterwards to keep later tests on
    // the default week.
    EXPECT_EQ(SimRewardService::Settings::fromEnvironment().weekSeconds, 2);
    ::unsetenv("QUORVEL_DP_WEEK_SECONDS");
}

TEST(SimRewardServiceText, ThousandsSeparators) {
    // 999 and 1000 stand on either side of the first separator, and -4200 shows that the sign is
    // not counted as a digit.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4200, "-4,200"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(withThousands(value), text);
}

}  // namespace

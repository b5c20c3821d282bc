/*
 * Drives the simulated reward service directly, without running the program. Each test passes
 * method names, arguments and a time in seconds to the service, which answers through a call-back
 * that the fixture turns into a list. Tests empty that list after a step, so the next look shows
 * just the answers to the next call. The service keeps its state in the data folder, which lets a
 * second instance on the same folder stand for a later run of the program.
 */
#include "desktop/SimRewardService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/GameHarness.h"

namespace {

// One answer as the service handed it over. The delay is recorded and not waited for, so the tests
// need no clock.
struct Sent {
    double delay;
    std::string name;
    std::vector<std::string> args;
};

class SimRewardServiceTest : public ::testing::Test {
  protected:
    // The call-back captures the fixture, not the service, so services made one after another
    // write to the same list.
    SimRewardService make(SimRewardService::Settings settings = {}) {
        return SimRewardService(folder(), settings,
                                [this](double delay, std::string name, std::vector<std::string> a) {
                                    sent.push_back({delay, std::move(name), std::move(a)});
                                });
    }
    std::string folder() const { return h.dataDir() + "/"; }
    // Hands over the answers so far and leaves the list empty. Forgetting to call it between steps
    // makes the size checks that follow count old answers too.
    std::vector<Sent> take() { return std::exchange(sent, {}); }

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

    EXPECT_FALSE(service.handle("JavaCanADShow", {}, 0)) << "not the service's";
    EXPECT_TRUE(service.handle("loginDonPush", {}, 1));
    got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "SetDPLogin");
    EXPECT_DOUBLE_EQ(got[0].delay, SimRewardService::kLoginDelay);
    EXPECT_EQ(got[0].args.size(), 3u);

    // The first number is the score of this run and the second the best the game reports.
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
    // The table arrives as ten separate answers. Field 0 is the place counted from 1, field 4 is
    // "1" on the first row alone and field 5 on the last row alone, so a receiver can tell where
    // the table begins and ends.
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].name, "SetDPRanking");
        ASSERT_EQ(got[i].args.size(), 6u);
        EXPECT_EQ(got[i].args[0], std::to_string(i + 1));
        EXPECT_EQ(got[i].args[4], i == 0 ? "1" : "0");
        EXPECT_EQ(got[i].args[5], i + 1 == got.size() ? "1" : "0");
    }
    // Index 2 is place 3, which agrees with the rank "3" and the best of 300 in the answer to the
    // score.
    EXPECT_EQ(got[2].args[3], "Player");
    EXPECT_EQ(got[2].args[1], "300");
    EXPECT_EQ(got[0].args[1], "412");
}

TEST_F(SimRewardServiceTest, ANewWeekResetsTheBestAndIsRememberedAcrossRuns) {
    SimRewardService::Settings settings;
    settings.weekSeconds = 100;
    const HostArg run[] = {HostArg(int32_t(1200)), HostArg(int32_t(1200))};
    {
        // This instance must be gone before the next one is made, so that login, best and elapsed
        // time can reach the second run through the data folder alone.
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
    // Service time is 50 + 10 = 60, still inside the first 100 s week, so a score of 5 leaves the
    // best at 1,200.
    again.handle("sendScoreDonPush", small, 10);
    std::vector<Sent> got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].args[6], "0");
    EXPECT_EQ(got[0].args[3], "1,200");
    // Service time is now 50 + 60 = 110, past the 100 s boundary, so week 1 has begun. The best
    // drops to this run's 5, even though the second argument still says 1200.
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
    // Refused for want of a login, and the refusal uses up nothing: the same request at the same
    // time pays 10 once logged in.
    service.handle("postDonPush", {}, 100);
    std::vector<Sent> got = take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "SetDPError");
    EXPECT_EQ(got[0].args, std::vector<std::string>{"1001"});

    service.handle("loginDonPush", {}, 100);
    take();
    // Time counts from the last bonus paid: 130 is 30 s after it and pays 0, 165 is 65 s after it
    // and pays 10, and 170 is 5 s after that and pays 0. The running total goes 10, 10, 20, 20,
    // and a request that comes too early is still answered.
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
    // A forced error takes the place of the usual answer, yet handle still returns true because
    // the method belongs to the service.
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
    EXPECT_TRUE(quiet.handle("loginDonPush", {}, 1));
    EXPECT_TRUE(take().empty());
}

TEST_F(SimRewardServiceTest, ADamagedFileStartsAfresh) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service reads it. The login line is well formed, but one bad line discards the whole file.
    std::ofstream(folder() + "RewardService.txt") << "login 1\nbest lots\nmoney -5\n";
    SimRewardService service = make();
    EXPECT_FALSE(service.isLoggedIn());
    EXPECT_EQ(service.best(), 0);
    EXPECT_EQ(service.money(), 0);
    EXPECT_TRUE(h.logged("Reward service file damaged, starting afresh: " + folder() +
                         "RewardService.txt"));
}

TEST(SimRewardServiceText, ThousandsSeparators) {
    // 999 and 1000 sit on either side of the first comma, and the minus sign is not counted as a
    // digit when grouping.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4200, "-4,200"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(withThousands(value), text);
}

}  // namespace

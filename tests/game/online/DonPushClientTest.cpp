/*
 * Feeds host notifications into a running play scene and checks what becomes of them: global
 * state, the saved user data, message boxes, the log and the calls sent back to the host. Most
 * tests first make the service available and log in, since notices and rankings depend on that
 * state. The user store outlives a single check, so tests drop it with forgetUserStore before
 * reading sharedUserInfo again, which shows what was really saved. Time passes only through h.step
 * and h.stepSeconds, so delays are tested by stepping to just before and just after them.
 */
#include "tests/game/online/OnlineFixture.h"

namespace {

using DonPushClientTest = OnlineTest;

TEST_F(DonPushClientTest, CountryCodesByTheirFirstTwoCharacters) {
    // Both letters must share a case: "KR" and "kr" give 0, but "kR" falls to 4, the index for
    // unknown codes. Text after the second character is ignored, so "KRW" is still 0. A code
    // shorter than two characters gives 3, not 4.
    const std::pair<const char*, int> cases[] = {
        {"KR", 0}, {"kr", 0}, {"ko", 0},  {"KO", 0},    {"kR", 4}, {"US", 1},       {"en", 1},
        {"EN", 1}, {"eN", 4}, {"JP", 2},  {"jp", 2},    {"jP", 4}, {"CN", 3},       {"cn", 3},
        {"", 3},   {"K", 3},  {"KRW", 0}, {"en_GB", 1}, {"BR", 4}, {"\xff\xfe", 4},
    };
    for (const auto& [code, index] : cases)
        EXPECT_EQ(PlayLayer::DP_getCCode(code), index) << '"' << code << '"';
}

TEST_F(DonPushClientTest, RankingRowsAreKeptTopLastAndTheTableShowsTheFirstOnTop) {
    startAvailable();
    logIn();
    sendRanking({{"1", "900", "KR", "A"}, {"2", "800", "US", "B"}, {"3", "700", "JP", "C"}});
    const std::vector<RankData>& rows = play->gameInfo->rankReceiving;
    ASSERT_EQ(rows.size(), 3u);
    // Rows arrive best first and are kept reversed: A, B, C becomes C, B, A, with A at index 2.
    // The country text is already turned into its index here, so "JP" reads 2.
    EXPECT_EQ(rows[0].nick, "C");
    EXPECT_EQ(rows[2].nick, "A");
    EXPECT_EQ(rows[2].country, 0);
    EXPECT_EQ(rows[1].country, 1);
    EXPECT_EQ(rows[0].country, 2);
    EXPECT_TRUE(_gIsDPRankUsable);
    EXPECT_EQ(play->rankTable.get(), nullptr)
        << "no results screen: the table waits to be asked for";

    ASSERT_TRUE(play->openRankTable());
    h.stepSeconds(1);
    RankTable* table = play->rankTable.get();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->table, nullptr);
    ASSERT_EQ(table->table->numberOfRows(), 3u);
    // The table opens scrolled to its top, where the last entry is.
    const std::vector<size_t> shown = table->table->visibleRows();
    ASSERT_FALSE(shown.empty());
    // Row 2 is the last of three and holds the best entry. Its label joins rank and nick, giving
    // "1 A".
    auto* top = dynamic_cast<RankTableCell*>(table->table->cellForRow(2));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->nameLabel->string(), "1 A");
    EXPECT_GT(table->table->rowRect(2).origin.y, table->table->rowRect(0).origin.y);

    // A new ranking arriving while the table is open does not replace what it shows.
    sendRanking({{"1", "5", "KR", "Z"}});
    sendRanking({{"1", "6", "KR", "Y"}});
    // What the table shows lives in rankShown, apart from rankReceiving, so the three old rows
    // stay although two one-row rankings have come in since.
    EXPECT_EQ(play->gameInfo->rankShown.size(), 3u);
    EXPECT_EQ(play->gameInfo->rankShown.back().nick, "A");
}

// A ranking longer than the list keeps: the overflow is logged once, and the player's own row,
// sent last, takes the place of the lowest row kept.
TEST_F(DonPushClientTest, FullRankingLogsOnceAndKeepsThePlayersOwnRow) {
    startAvailable();
    logIn();
    std::vector<std::vector<std::string>> rows;
    // 503 rows plus the player's own make 504, four more than the 500 kept. P501 is the first
    // without room and the one named in the log; P502 and P503 are dropped silently, and the own
    // row then replaces P500.
    for (int i = 1; i <= 503; ++i)
        rows.push_back(
            {std::to_string(i), std::to_string(10000 - i), "KR", "P" + std::to_string(i)});
    rows.push_back({"777", "12", "US", "Me"});
    // Remembers where the log stands, so that lines from the start and the login are not counted.
    const size_t before = h.log().size();
    sendRanking(rows);
    int full = 0;
    for (size_t i = before; i < h.log().size(); ++i)
        full += h.log()[i].rfind("RANKING FULL", 0) == 0;
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(h.logged("RANKING FULL : row 501 dropped"));
    const std::vector<RankData>& kept = play->gameInfo->rankReceiving;
    ASSERT_EQ(kept.size(), 500u);
    // Top last: the player's own row is the first entry, the top row the last.
    EXPECT_EQ(kept.front().nick, "Me");
    // P500 gave up its place to the player's row, so P499 comes next.
    EXPECT_EQ(kept[1].nick, "P499");
    EXPECT_EQ(kept.back().nick, "P1");

    // The next ranking starts afresh and logs again when it overflows.
    sendRanking(rows);
    full = 0;
    // This count covers the whole log, so 2 means one line from each of the two rankings.
    for (const std::string& line : h.log())
        full += line.rfind("RANKING FULL", 0) == 0;
    EXPECT_EQ(full, 2);
}

TEST_F(DonPushClientTest, VersionNoticesPreferTheRequiredUpdate) {
    struct Case {
        int must, optional;
        std::vector<int> rows;
    };
    // Only a version above 101 raises a notice. With 102 required and 103 optional both would
    // apply, yet box 21 opens alone; with 101 and 102 just the optional one is left, box 20.
    const Case cases[] = {
        {102, 103, {21}},
        {101, 102, {20}},
        {101, 101, {}},
        {100, 50, {}},
    };
    startAvailable();
    logIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "must " << c.must << " optional " << c.optional);
        ASSERT_TRUE(
            h.notify("SetDPScoreResult", {std::to_string(c.must), std::to_string(c.optional), "77",
                                          "12", "3", "900", "0"})
                .ok);
        EXPECT_EQ(boxRows(), c.rows);
        EXPECT_EQ(_gDPResetTime, 77);
        EXPECT_TRUE(_gIsDPScoreChanged);
        // An open box would otherwise be counted in the next case's rows.
        closeBoxes();
    }
    // Logged out, a score result shows no notice.
    play->DP_logout();
    // The required version is 102, which opened box 21 while logged in, so the logout is what
    // keeps the list empty.
    ASSERT_TRUE(h.notify("SetDPScoreResult", {"102", "0", "1", "", "", "", "0"}).ok);
    EXPECT_TRUE(boxRows().empty());
}

TEST_F(DonPushClientTest, BonusOfNothingKeepsThePlayTimeAPaidOneStartsTheCoinReward) {
    startAvailable();
    logIn();
    // A value other than zero, so that a reset by the empty bonus would show.
    _gDPPlayTime = 42;
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "0", "5"}).ok);
    EXPECT_FLOAT_EQ(_gDPPlayTime, 42);
    EXPECT_EQ(_gDPMoney, "5");
    EXPECT_EQ(play->piggyGiveCoin.get(), nullptr);
    GameHarness::forgetUserStore();
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->enr[kEnrNextRewardTime], 60);

    // The store was dropped above, so the scene is handed the current user info; test and scene
    // then change the same object.
    play->userInfo = GNUserInfo::sharedUserInfo();
    play->userInfo->enr[kEnrPlayTime] = 42;
    play->userInfo->updateENR();
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"90", "10", "15"}).ok);
    EXPECT_FLOAT_EQ(_gDPPlayTime, 0);
    ASSERT_NE(play->piggyGiveCoin.get(), nullptr);
    EXPECT_TRUE(play->piggyGiveCoin.get()->isRewarding);
    EXPECT_TRUE(h.logged("REWARD START"));
    EXPECT_EQ(play->piggyGiveCoin.get()->amountLabel->string(), "+10");
    // The steps bracket the reward: touches are still guarded at 1.4 seconds, free at 1.6, and the
    // reward has ended by 2.1.
    h.stepSeconds(1.4f);
    EXPECT_EQ(play->touchGuard, 3);
    h.stepSeconds(0.2f);
    EXPECT_EQ(play->touchGuard, 0);
    h.stepSeconds(0.5f);
    EXPECT_TRUE(h.logged("REWARD END"));
    EXPECT_FALSE(play->piggyGiveCoin.get()->isRewarding);
    GameHarness::forgetUserStore();
    GNUserInfo* saved = GNUserInfo::sharedUserInfo();
    EXPECT_EQ(saved->enr[kEnrNextRewardTime], 90);
    EXPECT_EQ(saved->enr[kEnrPlayTime], 0);
}

TEST_F(DonPushClientTest, UnansweredLoginLogsOutAfterEightSeconds) {
    startAvailable();
    h.host.clear();
    play->DP_login();
    EXPECT_EQ(h.host.countOf("loginDonPush"), 1);
    // 7.9 seconds is just short of the limit; the next 0.2 bring it to 8.1 and the logout is sent.
    h.stepSeconds(7.9f);
    EXPECT_EQ(h.host.countOf("logOutDonPush"), 0);
    h.stepSeconds(0.2f);
    EXPECT_EQ(h.host.countOf("logOutDonPush"), 1);
    EXPECT_FALSE(_gIsDonPush);

    // An answered login is not undone by its check.
    play->DP_login();
    logIn();
    h.stepSeconds(8.5f);
    EXPECT_TRUE(_gIsDonPush);
    // Still 1, the logout of the unanswered login before; the second login added none.
    EXPECT_EQ(h.host.countOf("logOutDonPush"), 1);
}

TEST_F(DonPushClientTest, AFirstLoginIsRememberedAndTheNextSceneLogsInAgain) {
    startAvailable();
    h.host.clear();
    h.stepSeconds(0.5f);
    EXPECT_EQ(h.host.countOf("loginDonPush"), 0) << "never logged in: no automatic login";
    logIn();
    play->DP_logout();
    EXPECT_FALSE(_gIsDonPush);
    GameHarness::forgetUserStore();
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->enr[kEnrLoginRemembered], 1);

    h.host.clear();
    _gIsRestart = true;
    PlayLayer::restartScene();
    h.step();
    // The restart publishes a new play layer, so the pointer has to be fetched again before it is
    // used.
    play = _gPlayLayer;
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(h.host.countOf("loginDonPush"), 1);
    EXPECT_TRUE(h.logged("DonPush Connected user"));
}

TEST_F(DonPushClientTest, ErrorsOpenTheirMessages) {
    startAvailable();
    // Three codes open a box. 1000 opens none but asks the host for DPInstall, and 0 and -5 do
    // neither.
    const std::pair<int, std::vector<int>> cases[] = {
        {1001, {19}}, {1111, {17}}, {9000, {23}}, {1000, {}}, {0, {}}, {-5, {}},
    };
    for (const auto& [code, rows] : cases) {
        SCOPED_TRACE(code);
        h.host.clear();
        ASSERT_TRUE(h.notify("SetDPError", {std::to_string(code)}).ok);
        EXPECT_EQ(boxRows(), rows);
        EXPECT_EQ(h.host.countOf("DPInstall"), code == 1000 ? 1 : 0);
        closeBoxes();
    }
    EXPECT_TRUE(h.logged("DP_INSTALL CALLED"));
    PlayLayer* live = _gPlayLayer;
    // Takes the scene away to reach the branch that only logs, then puts the same one back for the
    // rest of the test.
    PlayLayer::publish(nullptr);
    h.notify("SetDPError", {"1111"});
    PlayLayer::publish(live);
    EXPECT_TRUE(h.logged("DonPush Error - nil"));
}

TEST_F(DonPushClientTest, WeeklyResetClearsTheWeeklyBestOnlyAfterALogin) {
    for (bool remembered : {false, true}) {
        SCOPED_TRACE(remembered);
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        // Written anew in both rounds, so each starts from a weekly best of 55.
        user->env[kEnvWeeklyBest] = 55;
        user->updateENV();
        startAvailable(remembered);
        // The last argument is 1 here and asks for the weekly reset; 4321 is the reset time to be
        // saved. Without a remembered login neither takes effect: 55 stays and the time remains
        // -1.
        ASSERT_TRUE(h.notify("SetDPScoreResult", {"101", "101", "4321", "55", "2", "90", "1"}).ok);
        GameHarness::forgetUserStore();
        GNUserInfo* saved = GNUserInfo::sharedUserInfo();
        EXPECT_EQ(saved->env[kEnvWeeklyBest], remembered ? 0 : 55);
        EXPECT_EQ(saved->enr[kEnrWeeklyResetTime], remembered ? 4321 : -1);
        EXPECT_EQ(boxRows(), remembered ? std::vector<int>{22} : std::vector<int>{});
        closeBoxes();
        GameHarness::forgetUserStore();
        play = nullptr;
    }
}

TEST_F(DonPushClientTest, TheEndOfARunPostsTheScoreAndTheRankingOpensOverTheResults) {
    startAvailable();
    logIn();
    play->userInfo->env[kEnvWeeklyBest] = 3;
    play->userInfo->updateENV();
    play->score = 12;
    h.host.clear();
    play->FinishGame();
    const auto& calls = h.host.calls();
    // Gives the index of the first call of that name, or -1. A missing getRankingDonPush therefore
    // fails the order check below, as no index is less than -1.
    auto at = [&](const char* name) {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].method == name)
                return int(i);
        }
        return -1;
    };
    // Must stop the test on failure, because the index is used on calls further down.
    ASSERT_GE(at("sendScoreDonPush"), 0);
    EXPECT_LT(at("sendScoreDonPush"), at("getRankingDonPush"));
    EXPECT_EQ(calls[at("sendScoreDonPush")].args[0].asInt(), 12);
    // The weekly best was 3 and the score 12, so the best has to be raised before the score is
    // sent.
    EXPECT_EQ(calls[at("sendScoreDonPush")].args[1].asInt(), 12) << "the weekly best was raised";

    sendRanking({{"1", "900", "KR", "A"}, {"2", "12", "US", "Nick"}});
    // Nothing here calls openRankTable: with the results on screen, the finished ranking opens the
    // table itself.
    ASSERT_NE(play->rankTable.get(), nullptr);
    EXPECT_EQ(play->overlayList.back().get(), play->rankTable.get());
    EXPECT_EQ(play->rankTable.get()->localZOrder(), play->piggyPannel.get()->localZOrder() + 1);

    // Its back button slides it away and frees it.
    RankTable* table = play->rankTable.get();
    table->menuCallBack(table->backButton.get());
    // The table leaves the overlay list at once but lives on until its slide ends, so the raw
    // pointer must not be used after the next step.
    EXPECT_NE(play->overlayList.back().get(), table);
    h.stepSeconds(0.6f);
    EXPECT_EQ(play->rankTable.get(), nullptr);
}

}  // namespace

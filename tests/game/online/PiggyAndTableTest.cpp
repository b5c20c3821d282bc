/*
 * Exercises the piggy panel, the coin reward, the ranking table and the results screen together,
 * over one play scene. Host notifications drive the service (login, balance, bonus, ranking, score
 * result), and the tests then step the clock past each animation before reading positions, labels
 * and the overlay list. Much of it concerns order: a running coin reward holds back the table, the
 * back key and the home button, and the ranking table has to close before the results screen can
 * be left.
 */
#include <algorithm>

#include "game/actors/GNAnimation.h"
#include "game/screens/FinishLayer.h"
#include "game/screens/SubOption.h"
#include "tests/game/online/OnlineFixture.h"
#include "tests/game/screens/ButtonUnder.h"

namespace {

using PiggyAndTableTest = OnlineTest;

TEST_F(PiggyAndTableTest, PanelRestsCollapsedWhileLoggedOutAndOpensTheBalanceOnLogin) {
    startAvailable();
    PiggyPannel* panel = play->piggyPannel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->localZOrder(), 62);
    EXPECT_FLOAT_EQ(panel->positionX(), 640 - 255);
    EXPECT_FLOAT_EQ(panel->positionY(), 960 - 340);
    h.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(panel->slideNode->positionX(), 220);
    // A bar scaled to 0 and a slide node moved to 220 make up the collapsed panel; after the login
    // below they stand at 1 and 0.
    EXPECT_FLOAT_EQ(panel->barNode->scaleX(), 0);
    // The invitation pops while logged out.
    EXPECT_TRUE(panel->bubble->isVisible());
    EXPECT_GT(panel->bubble->scaleX(), 1);

    logIn("123456789");
    h.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(panel->slideNode->positionX(), 0);
    EXPECT_FLOAT_EQ(panel->barNode->scaleX(), 1);
    EXPECT_EQ(panel->balance->string(), "123456789");
    // 9 glyphs of 7 points are wider than the bar's place: squeezed to it exactly.
    EXPECT_NEAR(panel->balance->contentSize().width * panel->balance->scaleX(), 47, 1e-3);
    // Two glyphs of 7 points take 14 of the 47 available, so the scale has to return to 1. A
    // squeeze left over from the nine digits, 47/63 or about 0.75, would show up here.
    logIn("12");
    EXPECT_FLOAT_EQ(panel->balance->scaleX(), 1);

    // The bubble stops at its next check and stays away (a later logout does not restart it).
    h.stepSeconds(5);
    EXPECT_FALSE(panel->bubble->isVisible());
    play->DP_logout();
    h.stepSeconds(11);
    EXPECT_FALSE(panel->bubble->isVisible());
}

TEST_F(PiggyAndTableTest, PressingThePiggyInvitesALoginOrOpensTheService) {
    startAvailable();
    PiggyPannel* panel = play->piggyPannel.get();
    ASSERT_NE(panel, nullptr);
    h.stepSeconds(0.5f);
    // The handler is called directly, so this test covers only the choice it makes: message box 14
    // while logged out, the service's own application once logged in.
    panel->menuCallBack(panel->piggyButton.get());
    EXPECT_EQ(boxRows(), std::vector<int>{14});
    // The invitation has to be gone before the second press, or the check for no boxes at the end
    // would find the old one.
    closeBoxes();
    logIn();
    h.host.clear();
    panel->menuCallBack(panel->barButton.get());
    EXPECT_EQ(h.host.countOf("DPStartApplication"), 1);
    EXPECT_TRUE(boxRows().empty());
}

// The panel is drawn over the title and the results: its speech bubble takes the taps on it,
// and its piggy acts over the results' board.
TEST_F(PiggyAndTableTest, TheBubbleTakesItsTapsAndThePiggyActsOverTheResults) {
    startAvailable();
    PiggyPannel* panel = play->piggyPannel.get();
    ASSERT_NE(panel, nullptr);
    // Counts the presses that reach a button lying beneath the panel. It has to stay 0 throughout,
    // whether the bubble or the piggy is tapped.
    int underPresses = 0;
    ASSERT_NE(addButtonUnder(play, underPresses), nullptr);
    h.stepSeconds(0.5f);
    ASSERT_TRUE(panel->bubble->isVisible());
    h.tap(pointOn(panel->bubble.get(), 0.5f, 0.5f));
    EXPECT_EQ(underPresses, 0);
    EXPECT_TRUE(boxRows().empty());

    eng::Ref<FinishLayer> results = FinishLayer::create();
    results->setPosition(play->gameInfo->center);
    // The results go in at 32, below the panel's own order of 62, so the piggy must still receive
    // the tap that follows.
    play->addChild(results, 32);
    h.stepSeconds(0.5f);
    h.tap(pointOn(panel->piggyButton.get(), 0.5f, 0.5f));
    EXPECT_EQ(boxRows(), std::vector<int>{14});
    EXPECT_EQ(underPresses, 0);
}

// The second grant arrives 0.3 s after the first. It must neither log a new start nor touch the
// label, which keeps the first grant's +10 rather than changing to +5 or a sum.
TEST_F(PiggyAndTableTest, ASecondGrantDuringARewardStartsNoSecondAnimation) {
    startAvailable();
    logIn();
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "10", "20"}).ok);
    ASSERT_NE(play->piggyGiveCoin.get(), nullptr);
    h.stepSeconds(0.3f);
    // Clears the log between the grants, so that a start line from the first cannot be taken for
    // one from the second.
    h.clearLog();
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "5", "25"}).ok);
    EXPECT_FALSE(h.logged("REWARD START"));
    EXPECT_FALSE(play->piggyGiveCoin.get()->isRewarding);
    EXPECT_EQ(play->piggyGiveCoin.get()->amountLabel->string(), "+10");
}

TEST_F(PiggyAndTableTest, TableShowsTheScoreResultWithinASecondOfItsArrival) {
    startAvailable();
    logIn();
    // The scene's own score is what the table's score label shows later; none of the values in the
    // notification is 37.
    play->score = 37;
    ASSERT_TRUE(play->openRankTable());
    RankTable* table = play->rankTable.get();
    h.stepSeconds(2.2f);
    // The table has finished sliding in, yet its three labels stay empty, because no score result
    // has arrived.
    EXPECT_EQ(table->scoreLabel->string(), "");
    EXPECT_EQ(table->bestLabel->string(), "");
    EXPECT_EQ(table->rankLabel->string(), "");
    EXPECT_FLOAT_EQ(table->content->positionY(), 30);
    EXPECT_FLOAT_EQ(_gTargetVolume, 0);

    // The labels show plain digits: "1,520" loses its comma and "#4" its sign.
    ASSERT_TRUE(h.notify("SetDPScoreResult", {"101", "101", "1", "1,520", "#4", "9000", "0"}).ok);
    h.stepSeconds(1.0f);
    EXPECT_EQ(table->scoreLabel->string(), "37");
    EXPECT_EQ(table->bestLabel->string(), "1520");
    EXPECT_EQ(table->rankLabel->string(), "4");
    // Showing the result uses up the changed flag. Closing the table raises it again, which is how
    // the next table learns that there is something to show.
    EXPECT_FALSE(_gIsDPScoreChanged);

    // Closing hands the result on to the next table.
    table->menuCallBack(table->backButton.get());
    // rankTable becomes null only when the closing animation is over, so the clock has to run
    // before the pointer and the volume are read.
    h.stepSeconds(0.6f);
    EXPECT_EQ(play->rankTable.get(), nullptr);
    EXPECT_TRUE(_gIsDPScoreChanged);
    EXPECT_FLOAT_EQ(_gTargetVolume, 1);
}

TEST_F(PiggyAndTableTest, TheBackKeyWaitsForTheCoinRewardThenClosesTheRankingTableThenGoesHome) {
    startAvailable();
    logIn();
    play->FinishGame();
    ASSERT_NE(play->finishLayer, nullptr);
    // With the results on screen, a complete ranking opens the table without any call to
    // openRankTable. The overlay list then holds the results screen first and the table on top.
    sendRanking({{"1", "9", "KR", "A"}});
    RankTable* table = play->rankTable.get();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(play->overlayList.size(), 2u);
    h.stepSeconds(1);

    // A coin reward over the ranking table: the back key does nothing while it plays.
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "10", "20"}).ok);
    ASSERT_TRUE(play->isCoinRewardRunning());
    ASSERT_TRUE(h.notify("BackKeyPushed").ok);
    EXPECT_EQ(play->rankTable.get(), table);
    EXPECT_EQ(play->overlayList.size(), 2u);
    // Lets the reward run out. The same key press that did nothing above now has to close the
    // table.
    h.stepSeconds(2.5f);
    ASSERT_FALSE(play->isCoinRewardRunning());

    h.audio->clearEvents();
    ASSERT_TRUE(h.notify("BackKeyPushed").ok);
    // The table leaves the overlay list during the key press itself, while rankTable is checked
    // only after the 0.6 s of closing below.
    ASSERT_EQ(play->overlayList.size(), 1u);
    EXPECT_EQ(play->overlayList.front().get(), play->finishLayer);
    EXPECT_EQ(effectsPlayed("ButtonSub.mp3"), 1);
    h.stepSeconds(0.6f);
    EXPECT_EQ(play->rankTable.get(), nullptr);
    EXPECT_EQ(_gPlayLayer, play) << "the results screen stays";

    ASSERT_TRUE(h.notify("BackKeyPushed").ok);
    EXPECT_NE(_gPlayLayer, play) << "the second press goes home";
    // Neither press may end the application: the first only closes the table, and the second goes
    // to a new scene.
    EXPECT_EQ(h.host.countOf("JavaCloseGame"), 0);
}

TEST_F(PiggyAndTableTest, TableWaitsForACoinRewardToEndBeforeSlidingIn) {
    startAvailable();
    logIn();
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "10", "20"}).ok);
    EXPECT_TRUE(play->isCoinRewardRunning());
    // Opening succeeds during the reward and the table exists at once; only its slide is held
    // back. After 1 s the content is still at 960, and after 3 s in all it rests at 30.
    ASSERT_TRUE(play->openRankTable());
    RankTable* table = play->rankTable.get();
    h.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(table->content->positionY(), 960) << "still above the screen";
    h.stepSeconds(2.0f);
    EXPECT_FALSE(play->isCoinRewardRunning());
    EXPECT_FLOAT_EQ(table->content->positionY(), 30);
}

TEST_F(PiggyAndTableTest, ScrolledRowsShowTheirOwnRankFlagAndScore) {
    startAvailable();
    logIn();
    // Row i takes codes[i % 5], so row 1 is "US" and row 40 is "KR". Neighbouring rows always
    // differ in flag, which exposes a reused cell that kept its old one.
    const char* codes[] = {"KR", "US", "JP", "CN", "FR"};
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back(
            {std::to_string(i), std::to_string(1000 - i), codes[i % 5], "n" + std::to_string(i)});
    sendRanking(rows);
    ASSERT_TRUE(play->openRankTable());
    h.stepSeconds(1);
    eng::TableView* list = play->rankTable.get()->table.get();
    ASSERT_EQ(list->numberOfRows(), 40u);
    GNAnimation* catalogue = GNAnimation::sharedAnimation();
    auto check = [&] {
        // The list runs against the order of arrival. Entry 39 is row 1, with "1 n1", score 999
        // and the flag for "US"; entry 0 is row 40, with "40 n40", score 960 and the flag for
        // "KR".
        for (size_t index : list->visibleRows()) {
            SCOPED_TRACE(index);
            auto* cell = dynamic_cast<RankTableCell*>(list->cellForRow(index));
            ASSERT_NE(cell, nullptr);
            // Entry `index` is the row received 40 - index-th.
            const int received = 40 - int(index);
            EXPECT_EQ(cell->nameLabel->string(),
                      std::to_string(received) + " n" + std::to_string(received));
            EXPECT_EQ(cell->scoreLabel->string(), std::to_string(1000 - received));
            const int flag = RankTableCell::getCCode(PlayLayer::DP_getCCode(codes[received % 5]));
            ASSERT_NE(cell->flag, nullptr);
            const std::optional<std::string> expected =
                catalogue->getFirstFrame("DEF-Flag" + std::to_string(flag));
            ASSERT_TRUE(expected.has_value());
            // The cell's sprite and this one are different objects, so the test compares the
            // frames they display.
            eng::Ref<eng::Sprite> reference = catalogue->spriteFromCache(*expected);
            ASSERT_NE(reference, nullptr);
            EXPECT_EQ(cell->flag->displayFrame(), reference->displayFrame());
        }
    };
    check();
    // Down to the bottom and back: rows come back from the reuse queue.
    for (int i = 0; i < 40; ++i) {
        // Each pass moves the offset by 96 and steps once, 40 x 96 = 3840 points in all. Moving
        // gradually makes the list recycle its cells on the way instead of jumping to the end.
        list->setContentOffset({0, list->contentOffset().y + 96});
        h.step();
    }
    check();
    const std::vector<size_t> bottom = list->visibleRows();
    // Entry 0 must be in view, which proves that the scrolling reached the end and that the second
    // check covered other rows than the first.
    EXPECT_NE(std::find(bottom.begin(), bottom.end(), 0u), bottom.end());
}

using OptionsRankingTest = OnlineTest;

TEST_F(OptionsRankingTest, TheRankingButtonOpensOneTableWhenARankingCanBeShown) {
    startAvailable();
    auto* options = dynamic_cast<SubOption*>(play->optionPanel);
    ASSERT_NE(options, nullptr);
    eng::MenuItem* rank = options->mainItems[SubOption::kRankButton].get();
    ASSERT_NE(rank, nullptr);
    struct Case {
        bool loggedIn, rankingComplete;
        bool opens;
    };
    // The order matters, because a login lasts for the rest of the test: the logged-out case has
    // to come first. The table also opens only in the last case, so the earlier ones start without
    // one.
    const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loggedIn << c.rankingComplete);
        if (c.loggedIn)
            logIn();
        // An incomplete ranking (no last row yet) cannot be shown.
        ASSERT_TRUE(
            h.notify("SetDPRanking", {"1", "9", "KR", "A", "1", c.rankingComplete ? "1" : "0"}).ok);
        // Drops the host calls made by the login and the ranking, leaving only those of the press.
        h.host.clear();
        options->menuCallBack(rank);
        EXPECT_EQ(h.host.countOf("JavaSendGoogleAnalystics"), 1);
        // When no table can be shown, the press falls back to the host's leaderboards. Exactly one
        // of the two happens in each case.
        EXPECT_EQ(h.host.countOf("ShowGameCenter"), c.opens ? 0 : 1);
        EXPECT_EQ(play->rankTable.get() != nullptr, c.opens);
    }
    // A second press finds the open table: no second one, and no leaderboards either.
    RankTable* first = play->rankTable.get();
    const size_t overlays = play->overlayList.size();
    h.host.clear();
    options->menuCallBack(rank);
    EXPECT_EQ(play->rankTable.get(), first);
    EXPECT_EQ(play->overlayList.size(), overlays);
    EXPECT_EQ(h.host.countOf("ShowGameCenter"), 0);
    EXPECT_EQ(play->overlayList.back().get(), first);
}

using ResultsWithRewardTest = OnlineTest;

TEST_F(ResultsWithRewardTest, HomeWaitsForTheCoinRewardAndTheShareLeavesThePiggyOut) {
    startAvailable();
    logIn();
    play->FinishGame();
    auto* results = dynamic_cast<FinishLayer*>(play->finishLayer);
    ASSERT_NE(results, nullptr);
    h.stepSeconds(1);
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "10", "20"}).ok);
    h.audio->clearEvents();
    // The press is heard but has no other effect: the click sound plays once and the scene stays
    // until the reward is over.
    results->menuCallBack(results->homeButton.get());
    EXPECT_EQ(_gPlayLayer, play) << "the scene stays while the reward plays";
    EXPECT_EQ(effectsPlayed("Button.mp3"), 1);

    // The shared picture is taken with the panel hidden; it is shown again after.
    ASSERT_NE(play->piggyPannel.get(), nullptr);
    // Starts as true so that the test also fails if JavaShareReady is never called.
    bool visibleWhenShared = true;
    // The observer reads the panel's visibility at the moment of the host call. Reading it after
    // the handler returns would be too late, as the panel is shown again by then.
    h.host.addObserver([&](const HostCall& call) {
        if (call.method == "JavaShareReady")
            visibleWhenShared = play->piggyPannel.get()->isVisible();
    });
    results->menuCallBack(results->shareButton.get());
    EXPECT_FALSE(visibleWhenShared);
    EXPECT_TRUE(play->piggyPannel.get()->isVisible());

    h.stepSeconds(2.5f);
    EXPECT_FALSE(play->piggyGiveCoin.get()->isRewarding);
    results->menuCallBack(results->homeButton.get());
    EXPECT_NE(_gPlayLayer, play) << "home once the reward is over";
}

}  // namespace

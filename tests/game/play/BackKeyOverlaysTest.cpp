#include "game/screens/FinishLayer.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using BackKeyOverlaysTest = OnlineTest;

// The ranking table opens over the results screen; the back key waits for a coin reward, then
// closes the table only, then goes home from the results.
TEST_F(BackKeyOverlaysTest, ClosesTheTopOverlayFirstAndWaitsForTheCoinReward) {
    startAvailable();
    logIn();
    play->FinishGame();
    ASSERT_NE(play->finishLayer, nullptr);
    sendRanking({{"1", "9", "KR", "A"}});
    ASSERT_NE(play->rankTable.get(), nullptr);
    ASSERT_EQ(play->overlayList.size(), 2u);
    ASSERT_TRUE(h.notify("SetDPGiveBonus", {"60", "10", "20"}).ok);
    ASSERT_TRUE(play->isCoinRewardRunning());

    ASSERT_TRUE(h.notify("BackKeyPushed").ok);
    EXPECT_EQ(play->overlayList.size(), 2u) << "the coin reward is playing";
    for (int i = 0; i < 600 && play->isCoinRewardRunning(); ++i)
        h.step();
    ASSERT_FALSE(play->isCoinRewardRunning());

    ASSERT_TRUE(h.notify("BackKeyPushed").ok);
    ASSERT_EQ(play->overlayList.size(), 1u);
    EXPECT_EQ(play->overlayList.back().get(), play->finishLayer);
    h.stepSeconds(0.6f);
    EXPECT_EQ(play->rankTable.get(), nullptr);
    EXPECT_EQ(_gPlayLayer, play);

    ASSERT_TRUE(h.notify("BackKeyPushed").ok);
    EXPECT_NE(_gPlayLayer, play) << "the second press goes home from the results";
    EXPECT_EQ(h.host.countOf("JavaCloseGame"), 0);
    h.step(2);
}

}  // namespace

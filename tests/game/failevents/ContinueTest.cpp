/*
 * Plays the offer to continue a lost run by watching an advertisement, from the losing tap to the
 * host's answer. The tests lose a run, press a banner button, and send the host's notifications by
 * hand. While an advertisement is awaited env[8] is 1, and an answer counts only then.
 * _gADContinueCount records the continue that was used, which also rules out a second offer.
 */
#include "tests/game/play/PlayFixture.h"

namespace {

// A lost run whose cut-scene has played with a rewarded advertisement ready.
class ContinueTest : public PlayTest {
  protected:
    // Starts the run, scores the given points and loses with _gIsAD set before the wrong tap. It
    // then steps up to 900 times until the banner appears. A failed ASSERT leaves only this
    // helper, not the calling test.
    void loseWithAdvertReady(int points = 3) {
        h.tap({320, 700});
        h.stepSeconds(0.3f);
        for (int i = 0; i < points; ++i) {
            tapRight();
            h.stepSeconds(0.1f);
        }
        _gIsAD = true;
        tapWrong();
        ASSERT_TRUE(play->isFailing);
        for (int i = 0; i < 900 && !play->continueBanner; ++i)
            h.step();
        ASSERT_NE(play->continueBanner, nullptr);
    }
    // Button 0 declines the offer and button 1 asks for the advertisement.
    eng::MenuItem* button(int i) { return play->continueButtons[i].get(); }
    // A tap on the middle of the button, through the menu.
    void press(int i) {
        ASSERT_NE(button(i), nullptr);
        const eng::Size size = button(i)->contentSize();
        h.tap(button(i)->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};

TEST_F(ContinueTest, WatchingKeepsTheScoreAndOffersNoSecondContinue) {
    startTitle();
    loseWithAdvertReady(3);
    ASSERT_NE(button(0), nullptr);
    ASSERT_NE(button(1), nullptr);
    EXPECT_FALSE(button(1)->isEnabled());
    // The watch button starts disabled, so a press has to wait until this time has passed.
    h.stepSeconds(0.35f);
    EXPECT_TRUE(button(0)->isEnabled());
    EXPECT_TRUE(button(1)->isEnabled());

    // The second press comes while the first request is pending and must not show another
    // advertisement.
    press(1);
    press(1);
    EXPECT_EQ(h.host.countOf("JavaADShow"), 1);
    EXPECT_EQ(play->userInfo->env[8], 1);
    EXPECT_EQ(play->userInfo->env[9], 3);
    EXPECT_EQ(play->userInfo->env[14], 0);

    h.notify("ADWatchFinish");
    EXPECT_TRUE(h.logged("ADWatchFinish"));
    EXPECT_EQ(_gADContinueCount, 1);
    // A second answer to the same advertisement changes nothing.
    h.notify("ADWatchFinish");
    EXPECT_EQ(_gADContinueCount, 1);
    // Taps wait for the scene to be ready again.
    tapRight();
    EXPECT_EQ(play->score, 3);
    // The scene is playable again after this wait, with the score kept and the run not yet
    // started; the banner and armature take a little longer to go.
    h.stepSeconds(1.1f);
    EXPECT_FALSE(play->isFailing);
    EXPECT_FALSE(play->isStarted);
    EXPECT_EQ(play->userInfo->env[8], 0);
    h.stepSeconds(0.6f);
    EXPECT_EQ(play->failArmature, nullptr);
    EXPECT_EQ(play->continueBanner, nullptr);

    tapRight();
    EXPECT_EQ(play->score, 4);
    // The second loss of the scene goes to the results without an offer.
    h.stepSeconds(0.1f);
    tapWrong();
    for (int i = 0; i < 900 && play->isFailing && !play->continueBanner && play->failKind == 0; ++i)
        h.step();
    for (int i = 0; i < 900 && !play->continueBanner && !play->gameInfo->isPlayTimeHeld; ++i)
        h.step();
    h.stepSeconds(8);
    EXPECT_EQ(play->continueBanner, nullptr);
    EXPECT_EQ(h.host.countOf("JavaADShow"), 1);
}

// A failure clears the pending request but leaves the banner up with only declining enabled.
// Declining then opens the results at once, and the banner is gone 0.6 seconds later.
TEST_F(ContinueTest, FailedAdvertKeepsTheOfferAndDeclineClosesTheRun) {
    startTitle();
    loseWithAdvertReady();
    h.stepSeconds(0.35f);
    press(1);
    h.notify("ADWatchFailed");
    EXPECT_EQ(play->userInfo->env[8], 0);
    EXPECT_EQ(_gADContinueCount, 0);
    // A late success for the failed advertisement is not a continue.
    h.notify("ADWatchFinish");
    EXPECT_EQ(_gADContinueCount, 0);
    ASSERT_NE(play->continueBanner, nullptr);
    EXPECT_FALSE(button(1)->isEnabled());
    EXPECT_TRUE(button(0)->isEnabled());

    press(0);
    EXPECT_TRUE(play->gameInfo->isPlayTimeHeld);
    EXPECT_NE(play->finishLayer, nullptr);
    h.stepSeconds(0.6f);
    EXPECT_EQ(play->failArmature, nullptr);
    EXPECT_EQ(play->continueBanner, nullptr);
}

TEST_F(ContinueTest, DecliningWhileTheAdvertPlaysLeavesTheResultsAlone) {
    startTitle();
    loseWithAdvertReady(2);
    h.stepSeconds(0.35f);
    press(1);
    // Declining drops the pending request, so the finish notification sent below finds nothing to
    // continue.
    press(0);
    ASSERT_NE(play->finishLayer, nullptr);
    h.notify("ADWatchFinish");
    h.stepSeconds(1.2f);
    EXPECT_EQ(_gADContinueCount, 0);
    EXPECT_TRUE(play->isFailing);
    EXPECT_EQ(play->userInfo->env[8], 0);
}

TEST_F(ContinueTest, AnswersWithoutARequestAreIgnored) {
    startTitle();
    _gShowADType = 2;
    const int before = play->score;
    h.notify("ADWatchFinish");
    // Long enough for a wrongly accepted continue to show, since a real one takes effect within
    // 1.1 seconds.
    h.stepSeconds(1.2f);
    EXPECT_EQ(_gADContinueCount, 0);
    EXPECT_EQ(play->score, before);
    EXPECT_FALSE(play->isTitleGone);
}

TEST_F(ContinueTest, EndingTheProgramDuringTheAdvertResumesWithTheContinueUsed) {
    startTitle();
    loseWithAdvertReady(4);
    h.stepSeconds(0.35f);
    press(1);
    ASSERT_EQ(play->userInfo->env[8], 1);

    // The host ends the application: the next start loads the save file afresh.
    GameHarness::forgetUserStore();
    // Globals outlive the simulated restart because the test process goes on, so they are reset by
    // hand; the count of 1 expected below must then come from the save.
    _gADContinueCount = 0;
    _gIsRestart = false;
    PlayLayer::restartScene();
    h.step(2);
    // The fixture's pointer still names the layer from before the restart, so it is taken again.
    play = _gPlayLayer;
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->score, 4);
    EXPECT_EQ(_gADContinueCount, 1);
    EXPECT_TRUE(play->isTitleGone);
    // The mark is cleared once the run has resumed, with its 4 points kept and the continue
    // counted as used.
    EXPECT_EQ(play->userInfo->env[8], 0);
    tapRight();
    EXPECT_EQ(play->score, 5);
}

}  // namespace

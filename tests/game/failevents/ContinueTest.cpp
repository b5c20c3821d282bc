#include <cctype>
#include <optional>
#include <vector>

#include "game/host/HostMethods.h"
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
    h.stepSeconds(0.35f);
    EXPECT_TRUE(button(0)->isEnabled());
    EXPECT_TRUE(button(1)->isEnabled());

    press(1);
    press(1);
    EXPECT_EQ(h.host.countOf("JavaADShow"), 1);
    EXPECT_EQ(play->userInfo->env[kEnvPending], 1);
    EXPECT_EQ(play->userInfo->env[kEnvPendingScore], 3);
    EXPECT_EQ(play->userInfo->env[kEnvPendingKind], 0);

    h.notify("ADWatchFinish");
    EXPECT_TRUE(h.logged("ADWatchFinish"));
    EXPECT_EQ(_gADContinueCount, 1);
    // A second answer to the same advertisement changes nothing.
    h.notify("ADWatchFinish");
    EXPECT_EQ(_gADContinueCount, 1);
    // Taps wait for the scene to be ready again.
    tapRight();
    EXPECT_EQ(play->score, 3);
    h.stepSeconds(1.1f);
    EXPECT_FALSE(play->isFailing);
    EXPECT_FALSE(play->isStarted);
    EXPECT_EQ(play->userInfo->env[kEnvPending], 0);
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

TEST_F(ContinueTest, FailedAdvertKeepsTheOfferAndDeclineClosesTheRun) {
    startTitle();
    loseWithAdvertReady();
    h.stepSeconds(0.35f);
    press(1);
    h.notify("ADWatchFailed");
    EXPECT_EQ(play->userInfo->env[kEnvPending], 0);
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

// Once watch is pressed, decline waits for the advertisement's answer: a press on it neither
// opens the results nor loses a continue the advertisement then grants.
TEST_F(ContinueTest, DeclineWaitsForTheAnswerOfTheAdvertisement) {
    startTitle();
    loseWithAdvertReady(2);
    h.stepSeconds(0.35f);
    press(1);
    EXPECT_FALSE(button(0)->isEnabled());
    EXPECT_LT(button(0)->opacity(), 255);
    press(0);
    EXPECT_EQ(play->finishLayer, nullptr);
    h.notify("ADWatchFinish");
    EXPECT_EQ(_gADContinueCount, 1);
    // Granted: neither button acts in the second before the scene is ready again.
    press(0);
    press(1);
    EXPECT_EQ(play->finishLayer, nullptr);
    EXPECT_EQ(h.host.countOf("JavaADShow"), 1);
    h.stepSeconds(1.1f);
    EXPECT_FALSE(play->isFailing);
    EXPECT_EQ(play->finishLayer, nullptr);
    EXPECT_EQ(h.host.callsTo("JavaSendGoogleAnalystics").back().args[0].asInt(), 12);
}

// What makes decline usable again while the offer waits for the advertisement, and what each
// button shows: usable at full opacity, otherwise dimmed.
struct DeclineCase {
    const char* what;
    bool hostShowsAdverts;
    const char* notification;  // sent after watch, if any
    bool declineUsable;
};

class ContinueDeclineTest : public ContinueTest, public testing::WithParamInterface<DeclineCase> {};

TEST_P(ContinueDeclineTest, DeclineComesBackWhenNoAnswerCanCome) {
    const DeclineCase& c = GetParam();
    std::vector<HostMethod> withoutAdverts;
    for (const HostMethod& m : hostMethods()) {
        if (m.name != "JavaADShow")
            withoutAdverts.push_back(m);
    }
    RecordingHost own(withoutAdverts);
    std::optional<ScopedHost> scope;
    if (!c.hostShowsAdverts)
        scope.emplace(&own);
    startTitle();
    loseWithAdvertReady(1);
    h.stepSeconds(0.35f);
    press(1);
    if (c.notification)
        h.notify(c.notification);
    EXPECT_EQ(button(0)->isEnabled(), c.declineUsable);
    EXPECT_EQ(button(0)->opacity(), c.declineUsable ? 255 : 128);
    EXPECT_FALSE(button(1)->isEnabled());
    EXPECT_EQ(button(1)->opacity(), 128);
    press(0);
    EXPECT_EQ(play->finishLayer != nullptr, c.declineUsable);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ContinueDeclineTest,
    testing::Values(DeclineCase{"awaiting the answer", true, nullptr, false},
                    DeclineCase{"the advertisement failed", true, "ADWatchFailed", true},
                    DeclineCase{"back from the background unanswered", true, "ResumeNative", true},
                    DeclineCase{"a host that cannot show it", false, nullptr, true}),
    [](const testing::TestParamInfo<DeclineCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        }
        return name;
    });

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
    ASSERT_EQ(play->userInfo->env[kEnvPending], 1);

    // The host ends the application: the next start loads the save file afresh.
    GameHarness::forgetUserStore();
    _gADContinueCount = 0;
    _gIsRestart = false;
    PlayLayer::restartScene();
    h.step(2);
    play = _gPlayLayer;
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->score, 4);
    EXPECT_EQ(_gADContinueCount, 1);
    EXPECT_TRUE(play->isTitleGone);
    EXPECT_EQ(play->userInfo->env[kEnvPending], 0);
    tapRight();
    EXPECT_EQ(play->score, 5);
}

}  // namespace

#include <gmock/gmock.h>

#include "engine/scene/AtlasLabel.h"
#include "tests/game/play/PlayFixture.h"

namespace {

// The title of a play scene whose user has the given weekly best, with a rewarded advertisement
// ready or not when the scene is made.
class BoostTest : public PlayTest {
  protected:
    void startTitleWith(int weeklyBest, bool advertReady) {
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->env[kEnvWeeklyBest] = weeklyBest;
        user->updateENV();
        _gIsAD = advertReady;
        startTitle(true, weeklyBest);
    }
    eng::MenuItem* boostItem() const { return dynamic_cast<eng::MenuItem*>(play->boostButton); }
    void pressBoost() {
        eng::MenuItem* item = boostItem();
        ASSERT_NE(item, nullptr);
        const eng::Size size = item->contentSize();
        h.tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    std::string labelText(int k) const {
        auto* label = dynamic_cast<eng::AtlasLabel*>(play->boostLabels[k]);
        return label ? label->string() : "(none)";
    }
};

TEST_F(BoostTest, OfferedOnlyWithAnAdvertReadyAndAWeeklyBestAbove25) {
    struct Case {
        int weeklyBest;
        bool advertReady;
        bool offered;
    };
    const Case cases[] = {{26, true, true}, {25, true, false}, {2000, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weeklyBest << (c.advertReady ? " ready" : ""));
        if (play) {
            // Each case on a fresh program.
            eng::Director::shared().purge();
            GameHarness::forgetUserStore();
            play = nullptr;
        }
        h.clearLog();
        startTitleWith(c.weeklyBest, c.advertReady);
        EXPECT_EQ(play->boostMenu != nullptr, c.offered);
        EXPECT_EQ(play->boostButton != nullptr, c.offered);
        ASSERT_NE(play->startPrompt, nullptr);
        EXPECT_FLOAT_EQ(play->startPrompt->positionY(), c.offered ? 288 : 408);
        const bool logged = std::any_of(h.log().begin(), h.log().end(), [](const std::string& l) {
            return l.starts_with("BOOST SCORE : [");
        });
        EXPECT_EQ(logged, c.offered);
        // An advertisement that becomes ready later brings no boost to this scene.
        h.notify("ADEnable");
        h.step(2);
        EXPECT_EQ(play->boostMenu != nullptr, c.offered);
    }
}

TEST_F(BoostTest, ScoreLiesInTheRangeOfTheCapAndTheSpread) {
    // Draws: one per spread test until one succeeds, then the step within the spread.
    struct Case {
        int weeklyBest;
        std::vector<uint32_t> draws;
        int boost;
        int cap, halfCap;
        const char* line;
    };
    const Case cases[] = {
        {26, {1, 1, 1, 1, 0}, 10, 20, 10, "BOOST SCORE : [10/26]=0.384615 Seed[10]"},
        {26, {1, 1, 1, 0, 49}, 19, 20, 10, "BOOST SCORE : [19/26]=0.730769 Seed[50]"},
        {2000, {1, 1, 1, 1, 0}, 500, 1000, 500, "BOOST SCORE : [500/2000]=0.250000 Seed[10]"},
        {2000, {0, 19}, 690, 1000, 500, "BOOST SCORE : [690/2000]=0.345000 Seed[20]"},
        {2000, {1, 0, 29}, 790, 1000, 500, "BOOST SCORE : [790/2000]=0.395000 Seed[30]"},
        {2000, {1, 1, 0, 39}, 890, 1000, 500, "BOOST SCORE : [890/2000]=0.445000 Seed[40]"},
        {2000, {1, 1, 1, 0, 49}, 990, 1000, 500, "BOOST SCORE : [990/2000]=0.495000 Seed[50]"},
        {1000, {1, 1, 1, 1, 9}, 472, 800, 400, "BOOST SCORE : [472/1000]=0.472000 Seed[10]"},
    };
    startTitleWith(1, false);
    ASSERT_EQ(play->boostMenu, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        play->userInfo->env[kEnvWeeklyBest] = c.weeklyBest;
        _gIsAD = true;
        eng::scriptRandom32(c.draws);
        h.clearLog();
        play->offerBoost();
        EXPECT_EQ(play->boostScore, c.boost);
        EXPECT_EQ(play->boostCap, c.cap);
        EXPECT_EQ(play->boostHalfCap, c.halfCap);
        EXPECT_THAT(h.log(), testing::Contains(c.line));
        EXPECT_EQ(labelText(0), std::to_string(c.halfCap));
        EXPECT_EQ(labelText(1), std::to_string(c.cap));
        play->hideTitleUIDone();
        ASSERT_EQ(play->boostMenu, nullptr);
    }
}

TEST_F(BoostTest, WatchedBoostStartsTheNextRunFromItsScore) {
    startTitleWith(2000, true);
    ASSERT_NE(boostItem(), nullptr);
    const int boost = play->boostScore;
    ASSERT_GE(boost, 500);
    pressBoost();
    // The disabled button takes no touch any more; its handler, called again, does nothing.
    play->boostMenuCallBack(boostItem());
    EXPECT_EQ(h.host.countOf("JavaADShow"), 1);
    EXPECT_FALSE(boostItem()->isEnabled());
    EXPECT_EQ(_gShowADType, 2);
    EXPECT_EQ(effectsPlayed("Button.mp3"), 1);
    EXPECT_THAT(h.host.calls(),
                testing::Contains(HostCall{"JavaSendGoogleAnalystics", "(I)V", {6}}));
    // The record is in the save file before the advertisement shows.
    eng::Ref<GNUserInfo> saved = GNUserInfo::create();
    EXPECT_EQ(saved->env[kEnvPending], 1);
    EXPECT_EQ(saved->env[kEnvPendingKind], 1);
    EXPECT_EQ(saved->env[kEnvPendingScore], boost);
    h.stepSeconds(0.25f);
    EXPECT_EQ(boostItem()->opacity(), 0);

    h.notify("ADWatchFinish");
    EXPECT_EQ(play->score, boost);
    EXPECT_TRUE(play->isBoosted);
    // Taps make no decisions until the scene is ready again, even with the title gone.
    h.stepSeconds(0.5f);
    EXPECT_TRUE(play->isTitleGone);
    EXPECT_EQ(play->boostMenu, nullptr);
    tapRight();
    h.step();
    EXPECT_FALSE(play->isStarted);
    EXPECT_EQ(play->score, boost);
    h.stepSeconds(0.6f);
    EXPECT_EQ(play->userInfo->env[kEnvPending], 0);
    tapRight();
    EXPECT_TRUE(play->isStarted);
    EXPECT_EQ(play->score, boost + 1);
}

TEST_F(BoostTest, FailedAdvertLosesTheBoostAndALateAnswerChangesNoRun) {
    startTitleWith(300, true);
    pressBoost();
    h.notify("ADWatchFailed");
    h.step(20);
    EXPECT_FALSE(boostItem()->isEnabled());
    EXPECT_EQ(boostItem()->opacity(), 0);
    EXPECT_EQ(play->score, 0);
    EXPECT_EQ(play->userInfo->env[kEnvPending], 0);

    // A second scene: the player starts a run instead of waiting for the advertisement's answer.
    eng::Director::shared().purge();
    GameHarness::forgetUserStore();
    play = nullptr;
    startTitleWith(300, true);
    pressBoost();
    h.tap({320, 800});
    h.stepSeconds(0.3f);
    tapRight();
    ASSERT_TRUE(play->isStarted);
    const int score = play->score;
    h.notify("ADWatchFinish");
    h.stepSeconds(1.2f);
    EXPECT_TRUE(play->isStarted);
    EXPECT_FALSE(play->isBoosted);
    EXPECT_EQ(play->score, score);
}

TEST_F(BoostTest, ProgramEndedDuringTheAdvertStartsFromTheBoostWithoutANewOffer) {
    startTitleWith(2000, true);
    const int boost = play->boostScore;
    pressBoost();
    ASSERT_EQ(play->userInfo->env[kEnvPending], 1);

    // The host ends the application; the next start finds the record and an advert ready.
    eng::Director::shared().purge();
    GameHarness::forgetUserStore();
    _gIsAD = true;
    h.startApp();
    play = _gPlayLayer;
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->score, boost);
    EXPECT_TRUE(play->isTitleGone);
    EXPECT_TRUE(play->isBoosted);
    EXPECT_EQ(play->boostMenu, nullptr);
    EXPECT_EQ(_gADContinueCount, 0) << "a boost is no continue";
    EXPECT_EQ(play->userInfo->env[kEnvPending], 0);
    tapRight();
    EXPECT_EQ(play->score, boost + 1);
}

// A boost whose advertisement never answered is forgotten once a run starts without it: the
// next scene (home from the results) starts afresh, not from the boost's saved record.
TEST_F(BoostTest, UnansweredBoostDoesNotComeBackInTheNextScene) {
    startTitleWith(2000, true);
    pressBoost();
    ASSERT_EQ(play->userInfo->env[kEnvPending], 1);
    h.tap({320, 800});
    h.stepSeconds(0.3f);
    tapRight();
    ASSERT_TRUE(play->isStarted);
    EXPECT_EQ(GNUserInfo::create()->env[kEnvPending], 0) << "the save still holds the boost";

    PlayLayer::restartScene();
    h.step(2);
    play = _gPlayLayer;
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isBoosted);
    EXPECT_EQ(play->score, 0);
    EXPECT_FALSE(play->isTitleGone);
}

}  // namespace

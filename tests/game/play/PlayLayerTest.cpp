/*
 * Follows the play scene through first start, resume of a saved run, restart, clocks, music and
 * backgrounding. Tests that depend on saved data write the user record first, save it and call
 * forgetUserStore, so that the scene reads what was stored and not an object still in memory. The
 * scene is then made by startApp, or by PlayLayer::create where no running app is needed, and
 * frames are stepped by hand. Results are read from _gPlayLayer, the globals, and the harness's
 * log, host and audio records, so a test must fetch _gPlayLayer again once the scene has been
 * replaced.
 */
#include "game/play/PlayLayer.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "game/actors/GNAnimation.h"
#include "game/app/AppDelegate.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/SavedRanges.h"
#include "tests/support/GameHarness.h"

namespace {

class PlayLayerTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so the host calls, log and audio
    // events counted below start with that test's own harness.
    GameHarness h;
};

// The scene counter lives in the shared game info and need not start at zero, so the test compares
// it with the value read before startApp.
TEST_F(PlayLayerTest, FirstStartCreatesThePlaySceneAndAsksForAnAdvert) {
    int counterBefore = GNGameInfo::sharedGameInfo()->sceneCounter;
    h.startApp();
    ASSERT_NE(_gPlayLayer, nullptr);
    EXPECT_TRUE(h.logged("INTRO TYPE : [ 0 ] "));
    EXPECT_EQ(h.host.countOf("JavaCanADShow"), 1);
    EXPECT_EQ(GNGameInfo::sharedGameInfo()->sceneCounter, counterBefore + 1);
    EXPECT_FALSE(_gPlayLayer->isTitleGone);
    EXPECT_FALSE(_gIsRestart);
    // The animation catalogue is loaded with the first scene.
    ASSERT_NE(_gPlayLayer->animation, nullptr);
    EXPECT_TRUE(_gPlayLayer->animation->getAnimate("CEF-PushLeft", 1));
}

TEST_F(PlayLayerTest, NoAdvertRequestWhenOneIsReady) {
    // Must be set before startApp, because the request is made while the first scene comes up.
    _gIsAD = true;
    h.startApp();
    EXPECT_EQ(h.host.countOf("JavaCanADShow"), 0);
}

TEST_F(PlayLayerTest, IntroTypeIsDrawnOnlyForPlayersWithABestAboveNine) {
    struct Case {
        int best;
        uint32_t draw;
        const char* line;
    };
    // The first two cases share the draw 7 and differ only in the best, 9 against 10, which pins
    // the threshold. The results 3 and 2 agree with the remainders of 7 and 6 divided by 4.
    for (Case c : {Case{9, 7, "INTRO TYPE : [ 0 ] "}, Case{10, 7, "INTRO TYPE : [ 3 ] "},
                   Case{250, 6, "INTRO TYPE : [ 2 ] "}}) {
        GameHarness::forgetUserStore();
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        // Both bests get the same value, so these cases do not tell which of the two the threshold
        // is read from.
        user->env[kEnvWeeklyBest] = c.best;
        user->env[kEnvBest] = c.best;
        user->updateENV();
        h.clearLog();
        eng::scriptRandom32({c.draw});
        // The layer is created without being run, so the intro type must already be logged during
        // create. The reference drops it at the end of the round.
        eng::Ref<PlayLayer> layer = PlayLayer::create();
        EXPECT_TRUE(h.logged(c.line)) << "best " << c.best;
        // With a best of 9 the scripted number may stay unused; clearing the script keeps it from
        // leaking into the next case.
        eng::clearRandom32Script();
    }
}

// A frame of 0.2 s counts as 0.05 s, so a stall cannot make the run jump ahead. The following
// frame of 0.01 s is under the clamp and counts in full, giving 0.06.
TEST_F(PlayLayerTest, LongFramesAdvanceTheClocksByAtMostTheClamp) {
    h.startApp();
    PlayLayer* play = _gPlayLayer;
    play->isStarted = true;
    float before = _gDPPlayTime;
    h.step(1, 0.2f);
    EXPECT_FLOAT_EQ(_gDPPlayTime - before, 0.05f);
    EXPECT_FLOAT_EQ(play->sinceTypeTwo, 0.05f);
    h.step(1, 0.01f);
    EXPECT_FLOAT_EQ(play->sinceTypeTwo, 0.06f);
}

TEST_F(PlayLayerTest, PlayTimeStopsWhileHeldOrNotStarted) {
    h.startApp();
    PlayLayer* play = _gPlayLayer;
    h.step(10);
    EXPECT_EQ(_gDPPlayTime, 0.0f);
    play->isStarted = true;
    GNGameInfo::sharedGameInfo()->isPlayTimeHeld = true;
    h.step(10);
    EXPECT_EQ(_gDPPlayTime, 0.0f);
    GNGameInfo::sharedGameInfo()->isPlayTimeHeld = false;
    // One frame of 0.02 s carries the clock from 999.99 to about 1000.01, and the other nine add
    // nothing. Without the bound it would reach about 1000.19 and miss the tolerance.
    _gDPPlayTime = 999.99f;
    h.step(10);
    EXPECT_NEAR(_gDPPlayTime, 1000.0f, 0.02f);  // grows only while below 1000
}

TEST_F(PlayLayerTest, MusicFadesInOverOneHundredTwentyFrames) {
    h.startApp();
    EXPECT_EQ(h.audio->backgroundMusicFile(), "Main.mp3");
    EXPECT_TRUE(h.audio->isBackgroundMusicLooping());
    // The entry frame set the volume to 0 and took the first step.
    h.step(118);
    // The entry frame plus 118 makes 119 steps, one short of full volume; the next frame is the
    // 120th.
    EXPECT_LT(h.audio->backgroundMusicVolume(), 1.0f);
    h.step(1);
    EXPECT_EQ(h.audio->backgroundMusicVolume(), 1.0f);
}

TEST_F(PlayLayerTest, MusicOffLeavesTheMusicPausedAtZero) {
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    // The second character is 0 and switches off option 1, the music; the first is 1 and leaves
    // option 0 on.
    user->dictionary.set("ControlType", eng::Value("1011111111"));
    user->writeFile();
    GameHarness::forgetUserStore();
    h.startApp();
    EXPECT_FALSE(_gIsOption[1]);
    EXPECT_TRUE(_gIsOption[0]);
    // The whole event list is compared, so a start of the music followed by a pause would fail
    // too.
    EXPECT_EQ(h.audio->events(), std::vector<std::string>{"music pause"});
    // Well past the 120 frames of the fade, which shows that no fade runs while the music is off.
    h.step(200);
    EXPECT_EQ(h.audio->backgroundMusicVolume(), 0.0f);
}

TEST_F(PlayLayerTest, RestartWithAPendingAdvertRestoresTheRunAndSkipsTheTitle) {
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->env[kEnvPendingMode] = 2;           // mode
    user->env[kEnvPendingFormation] = 4;      // formation counter
    user->env[kEnvPending] = 1;               // pending
    user->env[kEnvPendingScore] = 42;         // score
    // Fractions are stored as whole tenths: 175 comes back as a spread of 17.5, and the 75 below
    // as 7.5 seconds.
    user->env[kEnvPendingWideValue] = 175;    // wide value x 10
    user->env[kEnvPendingTypeTwoTimer] = 75;  // type-2 timer x 10
    user->env[kEnvPendingWarning] = 1;        // a warning character was present
    user->env[kEnvPendingKind] = 0;           // a continue
    user->updateENV();
    GameHarness::forgetUserStore();

    h.startApp();
    PlayLayer* play = _gPlayLayer;
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->score, 42);
    EXPECT_EQ(play->formationCount, 4);
    EXPECT_FLOAT_EQ(play->sinceTypeTwo, 7.5f);
    EXPECT_EQ(_gCurMode, 2);
    EXPECT_FLOAT_EQ(_gWideValue, 17.5f);
    EXPECT_EQ(_gADContinueCount, 1);
    EXPECT_FALSE(_gIsForceWarning);  // asked for by the record and used up by the new scene
    EXPECT_TRUE(play->isTitleGone);
    EXPECT_FALSE(play->isTitleLeaving);
    EXPECT_FALSE(play->isStarted);
    EXPECT_FLOAT_EQ(play->timeLeft, 4.25f);
    EXPECT_FALSE(_gIsRestart);

    // The pending record was used up and saved.
    GameHarness::forgetUserStore();
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->env[kEnvPending], 0);
}

// One value out of range rejects the whole record: the score of 12 is not taken over and no
// continue is counted. The all-time best of 30 is no part of the run and must survive.
TEST_F(PlayLayerTest, DamagedPendingRecordIsNoRunToResume) {
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->env[kEnvPending] = 1;
    user->env[kEnvPendingMode] = 1000;  // no formation mode has this number
    user->env[kEnvPendingScore] = 12;
    user->env[kEnvBest] = 30;
    user->updateENV();
    GameHarness::forgetUserStore();
    h.startApp();
    EXPECT_EQ(_gCurMode, 0);
    EXPECT_EQ(_gPlayLayer->score, 0);
    EXPECT_FALSE(_gPlayLayer->isTitleGone) << "a fresh start shows the title";
    EXPECT_EQ(_gADContinueCount, 0);
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->env[kEnvBest], 30);
}

TEST_F(PlayLayerTest, TheScoreStopsAtItsTopInsteadOfOverflowing) {
    h.startApp();
    PlayLayer* play = _gPlayLayer;
    // Starting one below the top, the first update reaches it and the second has to leave it
    // there.
    play->score = SavedRanges::kMaxScore - 1;
    play->scoreAndTimeUpdate();
    play->scoreAndTimeUpdate();
    EXPECT_EQ(play->score, SavedRanges::kMaxScore);
}

// The pending kind decides the count: 0 is a continue and raises it to 1, while 1 leaves it at 0.
// Both kinds resume past the title.
TEST_F(PlayLayerTest, PendingBoostDoesNotCountAsAContinue) {
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->env[kEnvPending] = 1;
    user->env[kEnvPendingKind] = 1;
    user->updateENV();
    GameHarness::forgetUserStore();
    h.startApp();
    EXPECT_EQ(_gADContinueCount, 0);
    EXPECT_TRUE(_gPlayLayer->isTitleGone);
}

TEST_F(PlayLayerTest, RestartReplacesTheSceneAndKeepsTheSessionState) {
    h.startApp();
    GNGameInfo* info = GNGameInfo::sharedGameInfo();
    int counter = info->sceneCounter;
    PlayLayer* first = _gPlayLayer;

    _gIsRestart = true;
    PlayLayer::restartScene();
    // restartScene publishes the new layer at once, before a frame is stepped. The old one is
    // still alive here, so the two pointers can be told apart.
    PlayLayer* second = _gPlayLayer;
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isTitleGone);

    // The old scene is destroyed after the next frame; the published layer stays the new one.
    h.step(2);
    // The old layer's destruction must not clear or change the global, which by now belongs to its
    // successor.
    EXPECT_EQ(_gPlayLayer, second);
    EXPECT_EQ(eng::Director::shared().runningScene(), second->parent());

    // The flag is not set again, and the first restart has used it up, so this scene shows its
    // title.
    PlayLayer::restartScene();
    h.step(2);
    EXPECT_EQ(info->sceneCounter, counter + 2);
    EXPECT_FALSE(_gPlayLayer->isTitleGone);
    EXPECT_EQ(GNGameInfo::sharedGameInfo(), info);
}

TEST_F(PlayLayerTest, BackgroundStopsTheLoopAndTheSoundUntilForeground) {
    h.startApp();
    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_TRUE(h.logged(">>> STOP ANIMATION"));
    EXPECT_FALSE(eng::Director::shared().isAnimating());
    EXPECT_TRUE(h.audio->isBackgroundMusicPaused());
    EXPECT_TRUE(h.audio->areEffectsPaused());
    unsigned frames = h.renderer.frames();
    h.step(5);
    // Steps asked for in the background draw nothing, so the renderer's frame count stands still.
    EXPECT_EQ(h.renderer.frames(), frames);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(h.logged(">>> START ANIMATION"));
    EXPECT_TRUE(eng::Director::shared().isAnimating());
    EXPECT_FALSE(h.audio->isBackgroundMusicPaused());
    EXPECT_FALSE(h.audio->areEffectsPaused());
}

TEST_F(PlayLayerTest, CallbacksUnloadHideAndPlay) {
    h.startApp();
    PlayLayer* play = _gPlayLayer;
    // This reference keeps the node alive after UnloadSprite takes it from its parent, so its
    // state can still be checked.
    eng::Ref<eng::Node> node = eng::Node::create();
    play->addChild(node);
    // Gives the node a running callback, to show that unloading ends its schedules as well as
    // detaching it.
    node->schedule(
        "k", [](float) {}, 0);
    play->UnvisibleSprite(node.get());
    EXPECT_FALSE(node->isVisible());
    play->UnloadSprite(node.get());
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_FALSE(node->isScheduled("k"));
    // A null node must be accepted without effect.
    play->UnloadSprite(nullptr);

    play->PlayEfSound("Button.mp3");
    EXPECT_EQ(h.audio->events().back(), "effect Button.mp3");
    play->MakeTouchable();
    EXPECT_EQ(play->touchGuard, 0);
}

}  // namespace

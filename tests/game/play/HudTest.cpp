/*
 * Checks what the player sees and hears around the counter: push effects, title, score and time
 * displays, the middle door, the warning beam, and sound across a trip to the background. Tests
 * either drive a running scene with taps and clock steps or create a PlayLayer directly when only
 * its initial state matters. Values such as the score, the warning time or the random draw are set
 * by hand to reach a state without playing up to it. Saved values must be written before the scene
 * that reads them is created.
 */
#include "engine/audio/Audio.h"
#include "game/app/AppDelegate.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using HudTest = PlayTest;

// The opacity is 150 up to a best score of 30 and 150 minus the best above it, never below 0. A
// best of 31 gives 119, 149 gives 1, and 400 would give -250 but stays at 0.
TEST_F(HudTest, PushEffectsFadeForExperiencedPlayers) {
    struct Case {
        int best, alpha;
    };
    for (Case c :
         {Case{1, 150}, Case{30, 150}, Case{31, 119}, Case{149, 1}, Case{150, 0}, Case{400, 0}}) {
        prepareUser(true, c.best);
        eng::Ref<PlayLayer> layer = PlayLayer::create();
        EXPECT_EQ(layer->pushEffectAlpha, c.alpha) << "best " << c.best;
        EXPECT_EQ(layer->pushEffects[2]->opacity(), c.alpha) << "best " << c.best;
    }
}

// Within a run the score itself is subtracted, with no flat stretch up to 30: the tap at score 0
// shows 150, the one at score 1 shows 149. A score of 170 would go below zero and shows 0.
// Successive taps use successive effects, hence the changing index.
TEST_F(HudTest, PushEffectsFadeOnePointAtATime) {
    startIntro();
    tapRight();
    EXPECT_EQ(play->pushEffects[0]->opacity(), 150);  // the score before the first point
    tapRight();
    EXPECT_EQ(play->pushEffects[1]->opacity(), 149);
    play->score = 170;
    tapRight();
    EXPECT_EQ(play->pushEffects[2]->opacity(), 0);
}

TEST_F(HudTest, TitleLayoutAndTheBoostOfferMoveTheStartPrompt) {
    startTitle();
    EXPECT_FLOAT_EQ(play->startPrompt->positionY(), 408);
    EXPECT_EQ(play->title->position(), (eng::Vec2{320, 792}));
    EXPECT_EQ(play->fade->opacity(), 150);
    EXPECT_EQ(play->counter->opacity(), 0);
    EXPECT_EQ(play->scoreLabel->string(), "0");

    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->env[kEnvWeeklyBest] = 26;
    _gIsAD = true;
    // A second scene is created because the offer is decided at creation. Its prompt sits 120
    // points lower, at 288 instead of 408.
    eng::Ref<PlayLayer> offered = PlayLayer::create();
    EXPECT_FLOAT_EQ(offered->startPrompt->positionY(), 288);
}

TEST_F(HudTest, DismissingTheTitleRevealsTheHud) {
    startTitle();
    h.tap({320, 480});
    h.stepSeconds(0.3f);
    EXPECT_EQ(play->title, nullptr);
    EXPECT_EQ(play->startPrompt, nullptr);
    EXPECT_EQ(play->fade->opacity(), 0);
    for (eng::Node* node :
         {static_cast<eng::Node*>(play->counter), static_cast<eng::Node*>(play->scoreLabel),
          static_cast<eng::Node*>(play->timeBar), static_cast<eng::Node*>(play->timeBase)})
        EXPECT_EQ(node->opacity(), 255);
}

TEST_F(HudTest, RestartSkipsTheTitleAndShowsTheHud) {
    startTitle();
    // Has to be set before restartScene, since the new scene depends on it to skip the title.
    _gIsRestart = true;
    PlayLayer::restartScene();
    h.stepSeconds(0.3f);
    // The restart replaced the scene, so the fixture's pointer must be fetched again before it is
    // used.
    play = _gPlayLayer;
    EXPECT_EQ(play->title, nullptr);
    EXPECT_TRUE(play->isTitleGone);
    EXPECT_EQ(play->counter->opacity(), 255);
    EXPECT_FLOAT_EQ(play->timeBar->percentage(), 100);
}

TEST_F(HudTest, MiddleDoorClosesAfterARightCallAndStaysOpenAfterAWrongOne) {
    startIntro();
    // At this tap point a character of kind 2 is a right call and one of kind 0 a wrong call, so
    // the two halves differ only in who stands in front.
    putAtFront(freeOfKind(2));
    h.tap(tapPoint(5));
    EXPECT_EQ(effectsPlayed("EffectDoorOpen.mp3"), 1);
    h.stepSeconds(0.6f);
    EXPECT_EQ(effectsPlayed("EffectDoorClose.mp3"), 1);
    EXPECT_EQ(play->doorShadow->opacity(), 0);

    putAtFront(freeOfKind(0));
    h.tap(tapPoint(5));
    EXPECT_TRUE(play->isFailing);
    h.stepSeconds(0.6f);
    // The count covers the whole test, so a value still at 1 means the door did not close a second
    // time.
    EXPECT_EQ(effectsPlayed("EffectDoorClose.mp3"), 1);
    EXPECT_EQ(play->doorShadow->opacity(), 255);
}

TEST_F(HudTest, UfoBeamTakesTheUrgentCharacterOnce) {
    startIntro();
    tapRight();
    eng::Ref<eng::Sprite> beam = eng::Sprite::create("ufo_beam_0.png");
    ASSERT_TRUE(beam);
    play->addChild(beam, 19);
    // The test supplies the beam itself; the next test leaves it out and expects no shot.
    play->ufoBeam = beam;
    play->score = 30;
    eng::scriptRandom32({2});
    play->makeWarning(false);
    Hero* urgent = play->warningHero;
    ASSERT_NE(urgent, nullptr);
    // Puts the clock just under half of the full warning time, where a single step is enough to
    // fire the beam.
    play->warningTimeLeft = play->warningTimeFull * 0.49f;
    h.step(1);
    EXPECT_TRUE(play->isUfoActive);
    EXPECT_EQ(play->ufoTarget, urgent);
    EXPECT_EQ(effectsPlayed("UFOLaser.mp3"), 1);
    EXPECT_EQ(beam->blendMode(), eng::BlendMode::Additive);
    h.stepSeconds(0.4f);
    EXPECT_EQ(play->warningHero, nullptr);
    EXPECT_FALSE(play->isUfoActive);
    EXPECT_FALSE(play->warningSprite->isVisible());
    EXPECT_EQ(urgent->currentAnim, 0);
    EXPECT_EQ(effectsPlayed("UFOLaser.mp3"), 1);
}

TEST_F(HudTest, WithoutABeamNothingIsFired) {
    startIntro();
    tapRight();
    play->score = 30;
    play->makeWarning(false);
    // This is even less time than the 0.49 at which the beam fires above, so only the missing beam
    // can explain the silence.
    play->warningTimeLeft = play->warningTimeFull * 0.3f;
    h.step(1);
    EXPECT_FALSE(play->isUfoActive);
    EXPECT_NE(play->warningHero, nullptr);
}

TEST_F(HudTest, SceneCreationPreloadsTheEffects) {
    startTitle();
    for (const char* effect : {"UFOLaser.mp3", "EffectVoiceSudden2_2_3.mp3", "EffectWrongMove.mp3",
                               "EffectVoiceFail2_0.mp3"})
        EXPECT_TRUE(h.audio->isPreloaded(effect)) << effect;
    EXPECT_FALSE(h.audio->isPreloaded("Music.mp3"));
}

TEST_F(HudTest, ForegroundLeavesThePausedScenesMusicPaused) {
    startTitle();
    AppDelegate app;
    // The flag is set directly, without a pause screen. Returning to the foreground then resumes
    // the effects but leaves the music to the paused scene.
    play->isPaused = true;
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(h.audio->isBackgroundMusicPaused());
    EXPECT_FALSE(h.audio->areEffectsPaused());
    play->isPaused = false;
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(h.audio->isBackgroundMusicPaused());
}

TEST_F(HudTest, DamagedPendingAdvertValuesAreKeptInRange) {
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->env[kEnvPending] = 1;
    user->env[kEnvPendingScore] = -40;
    user->env[kEnvPendingFormation] = -3;
    user->env[kEnvPendingWideValue] = 5000;
    user->env[kEnvPendingTypeTwoTimer] = -10;
    // The values have to be saved before the store is forgotten, so that the application start
    // reads the damaged record back. The negative numbers come out as 0 and the width of 5000 as
    // 20.
    user->updateENV();
    GameHarness::forgetUserStore();
    h.startApp();
    play = _gPlayLayer;
    EXPECT_EQ(play->score, 0);
    EXPECT_EQ(play->formationCount, 0);
    EXPECT_FLOAT_EQ(play->sinceTypeTwo, 0);
    EXPECT_FLOAT_EQ(_gWideValue, 20);
}

}  // namespace

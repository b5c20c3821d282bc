/*
 * Follows pausing from each way in (the pause button, the back key, the host's background notice)
 * to each way out (the resume countdown, home, restart). The fixture's helpers build on one
 * another: openTitle leads to startRun, then to loseToCutScene and loseToResults, and each leaves
 * play pointing at the current scene. Tables of cases run the same action on several screens in
 * turn. To show that something is frozen, a test records its exact values after the pause, runs
 * the clock and compares. The recorded audio events and host calls tell which sounds and
 * application exits a step caused.
 */
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/RecordingAudio.h"
#include "game/app/AppDelegate.h"
#include "game/online/PiggyGiveCoin.h"
#include "game/screens/FinishLayer.h"
#include "game/screens/OverlayControls.h"
#include "game/screens/PauseLayer.h"
#include "game/screens/SubOption.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using namespace eng::act;

// A stand-in for an overlay that closes with its own back button, as the ranking table does.
class FakeRankTable : public eng::Layer, public BackKeyOverlay {
  public:
    int presses = 0;
    // As the real table does: leaves the overlays and the scene.
    void pressBackButton() override {
        ++presses;
        // The overlay list and the scene each hold a reference to this object, and both are
        // dropped here. The test that uses it keeps a Ref of its own, so the object outlives the
        // call.
        if (PlayLayer* play = _gPlayLayer)
            std::erase_if(play->overlayList,
                          [this](const eng::Ref<eng::Object>& o) { return o.get() == this; });
        removeFromParent(true);
    }
};

// A bone pose of an armature, to tell whether it moved.
std::vector<float> poseOf(const eng::Armature* armature) {
    // Six numbers for each bone, in the armature's own order, so two poses of the same armature
    // can be compared with a plain equality.
    std::vector<float> pose;
    for (const eng::Ref<eng::Bone>& bone : armature->bones()) {
        const eng::Affine& t = bone->boneToArmatureTransform();
        pose.insert(pose.end(), {t.a, t.b, t.c, t.d, t.tx, t.ty});
    }
    return pose;
}

// The helpers are public, and h and play are made public again, because the case tables call them
// through a PausingTest reference. A derived test class may not reach protected members of its
// base that way.
class PausingTest : public PlayTest {
  public:
    using PlayTest::h;
    using PlayTest::play;

    // The title of a fresh play scene: the program's first, or one that replaces the last.
    void openTitle() {
        // With no advertisement ready, the title offers no boost and a lost run goes on to the
        // results without a continue offer. A test that wants the offer has to set the flag again
        // after calling this.
        _gIsAD = false;
        if (!play) {
            startTitle();
            return;
        }
        // Cleared so that the replacing scene shows its title instead of starting as a restart.
        _gIsRestart = false;
        PlayLayer::restartScene();
        h.step(2);
        play = _gPlayLayer;
        ASSERT_NE(play, nullptr);
        ASSERT_FALSE(play->isTitleGone);
    }
    void openIntro() {
        openTitle();
        // This tap only dismisses the title; it is not counted as a decision, and the run has not
        // started afterwards.
        h.tap({320, 700});
        h.stepSeconds(0.25f);
        ASSERT_TRUE(play->isIntro);
        ASSERT_FALSE(play->isStarted);
    }
    // A run under way with `points` right calls.
    void startRun(int points = 2) {
        openTitle();
        h.tap({320, 700});
        h.stepSeconds(0.3f);
        for (int i = 0; i < points; ++i) {
            // The first right call is the one that starts the run, so startRun needs at least one
            // point for its closing checks to hold.
            tapRight();
            h.stepSeconds(0.1f);
        }
        ASSERT_TRUE(play->isStarted);
        ASSERT_FALSE(play->isFailing);
    }
    void pressPauseButton() {
        ASSERT_NE(play->pauseButton, nullptr);
        const eng::Size size = play->pauseButton->contentSize();
        h.tap(play->pauseButton->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    static void pressItem(GameHarness& h, eng::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        const eng::Size size = item->contentSize();
        h.tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    void backKey() { ASSERT_TRUE(h.notify("BackKeyPushed").ok); }
    int closes() const { return h.host.countOf("JavaCloseGame"); }
    // Counts since the last clearEvents, or since the start of the test if there was none. Tests
    // that do not clear compare against an earlier count.
    int audioEvents(const std::string& event) const {
        const auto& events = h.audio->events();
        return int(std::count(events.begin(), events.end(), event));
    }
    // Loses the run and waits for the fail cut-scene's armature.
    void loseToCutScene() {
        // A plain cut-scene that ends in the offer or the results, whatever this process has
        // shown before (some themed ones undo the fail).
        if (!play->nextFailEvent)
            play->forceNextFailEvent(1, 0, 0);
        // A character that any tap sends the right way (sub-kind 13) may stand in front.
        for (int i = 0; i < 4 && !play->isFailing; ++i) {
            tapWrong();
            h.step();
        }
        ASSERT_TRUE(play->isFailing);
        // The wait is bounded, so a cut-scene that never comes fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 120 && !play->failArmature; ++i)
            h.step();
        ASSERT_NE(play->failArmature, nullptr);
    }
    void loseToResults() {
        loseToCutScene();
        // Relies on openTitle having cleared the advertisement flag; otherwise the continue offer
        // could come before the results.
        for (int i = 0; i < 1200 && !play->finishLayer; ++i)
            h.step();
        ASSERT_NE(play->finishLayer, nullptr);
    }
};

TEST_F(PausingTest, PauseButtonFreezesClocksActionsAndArmaturesBeneathThePauseScreen) {
    startRun();
    eng::Ref<eng::Node> probe = eng::Node::create();
    play->addChild(probe);
    // An ordinary action lasting 2 s. Ten steps later it is still under way, so its position can
    // reveal whether actions stop.
    probe->run(moveTo(2.0f, {200, 0}));
    h.step(10);
    Hero* front = play->queue[0];
    ASSERT_NE(front, nullptr);
    ASSERT_NE(front->armature, nullptr);

    pressPauseButton();
    ASSERT_NE(play->pauseLayer, nullptr);
    EXPECT_TRUE(play->isPaused);
    ASSERT_FALSE(play->overlayList.empty());
    EXPECT_EQ(play->overlayList.back().get(), play->pauseLayer);
    EXPECT_EQ(play->pauseLayer->parent(), play);
    EXPECT_EQ(audioEvents("music pause"), 1);
    EXPECT_EQ(effectsPlayed("ButtonMinor.mp3"), 1);
    EXPECT_TRUE(h.logged("ENTER TRFIN"));

    // Everything is recorded after the pause began. The 3 s that follow are longer than the
    // probe's whole move, so an action that kept running would have finished it.
    const float timeLeft = play->timeLeft, playTime = _gDPPlayTime;
    const eng::Vec2 probeAt = probe->position();
    const std::vector<float> pose = poseOf(front->armature.get());
    h.stepSeconds(3);
    EXPECT_EQ(play->timeLeft, timeLeft);
    EXPECT_EQ(_gDPPlayTime, playTime);
    EXPECT_EQ(probe->position().x, probeAt.x);
    EXPECT_EQ(poseOf(front->armature.get()), pose);
    EXPECT_FALSE(play->isFailing) << "a frozen clock never runs out";
    // The pause screen itself runs: its dimming has faded in.
    ASSERT_NE(play->pauseLayer->dimming, nullptr);
    EXPECT_EQ(play->pauseLayer->dimming->opacity(), 120);

    // Taps on the frozen scene are no decisions; a second press of the pause button does nothing.
    const int score = play->score;
    // Both the tap and the second press have to be swallowed: the score and the count of button
    // sounds stay as they were.
    tapRight();
    pressPauseButton();
    EXPECT_EQ(play->score, score);
    EXPECT_EQ(effectsPlayed("ButtonMinor.mp3"), 1);
}

TEST_F(PausingTest, ResumeCountsDownOverTheFrozenSceneAndThenLetsItRun) {
    startRun();
    pressPauseButton();
    ASSERT_NE(play->pauseLayer, nullptr);
    // A weak reference, so the test can tell whether the screen was destroyed without keeping it
    // alive.
    eng::WeakRef<PauseLayer> screen(play->pauseLayer);
    const float timeLeft = play->timeLeft;
    pressItem(h, play->pauseLayer->resumeButton.get());
    h.step();
    EXPECT_FALSE(screen.lock()) << "resume takes the pause screen away at once";
    EXPECT_EQ(play->pauseLayer, nullptr);
    EXPECT_TRUE(play->overlayList.empty());
    EXPECT_EQ(effectsPlayed("ButtonSub.mp3"), 1);
    EXPECT_TRUE(play->isPaused);

    // Mid-way the second label is on, the first gone, the scene still frozen.
    h.stepSeconds(0.6f);
    EXPECT_FALSE(play->countdownLabels[0]->isVisible());
    EXPECT_TRUE(play->countdownLabels[1]->isVisible());
    EXPECT_GT(play->countdownLabels[1]->opacity(), 0);
    ASSERT_NE(play->countdownLabels[1]->texture(), nullptr);
    EXPECT_TRUE(play->countdownLabels[1]->texture()->isNearest()) << "pixel digits stay sharp";
    EXPECT_EQ(play->timeLeft, timeLeft);
    // The back key and the pause button do nothing while the countdown runs.
    backKey();
    // Opening the pause screen now would pile a second pause onto the countdown, so the press has
    // to be ignored, and the back key must not end the game either.
    pressPauseButton();
    EXPECT_EQ(play->pauseLayer, nullptr);
    EXPECT_EQ(closes(), 0);
    EXPECT_EQ(audioEvents("music resume"), 0);

    // 1.41 s of the first three labels and 0.25 s of the last.
    h.stepSeconds(1.0f);
    EXPECT_TRUE(play->isPaused);
    // The whole countdown takes 1.41 + 0.25 = 1.66 s. The 0.6 s and 1.0 s stepped so far fall just
    // short of that, and this 0.1 s carries it past the end.
    h.stepSeconds(0.1f);
    EXPECT_FALSE(play->isPaused);
    EXPECT_EQ(audioEvents("music resume"), 1);
    for (eng::AtlasLabel* label : play->countdownLabels)
        EXPECT_FALSE(label->isVisible());
    h.stepSeconds(0.2f);
    // Only now may the run's clock fall below the value recorded at the pause.
    EXPECT_LT(play->timeLeft, timeLeft);
}

TEST_F(PausingTest, ResumingWhileACutScenePlaysSkipsTheCountdown) {
    startRun();
    loseToCutScene();
    eng::Armature* cutScene = play->failArmature.get();
    h.stepSeconds(0.3f);
    ASSERT_TRUE(play->gameInfo->isPlayTimeHeld) << "the cut-scene plays";
    // Pauses the scene without opening a pause screen: the second argument is false to pause and
    // true to resume.
    play->pauseResumeChildren(play, false, false);
    // Neither the cut-scene nor its timers go on: nothing hands over to the results.
    const std::vector<float> pose = poseOf(cutScene);
    // Long enough for the cut-scene to have handed over to the results if any of its timers were
    // still running.
    h.stepSeconds(20);
    EXPECT_EQ(poseOf(cutScene), pose);
    EXPECT_EQ(play->finishLayer, nullptr);

    play->pauseResumeChildren(play, true, false);
    // The flag is already clear when the call returns, with no countdown label shown, unlike a
    // resume in the middle of a run.
    EXPECT_FALSE(play->isPaused);
    EXPECT_FALSE(play->countdownLabels[0]->isVisible());
    for (int i = 0; i < 1200 && !play->finishLayer; ++i)
        h.step();
    EXPECT_NE(play->finishLayer, nullptr);
}

TEST_F(PausingTest, APausedPhysicsCutSceneStandsStill) {
    startRun();
    // Has to come before loseToCutScene, which forces its own plain event only when none is set.
    play->forceNextFailEvent(6, 0, 2);
    loseToCutScene();
    for (int i = 0; i < 240 && !play->failPhysics; ++i)
        h.step();
    ASSERT_NE(play->failPhysics, nullptr);
    ASSERT_NE(play->failPhysics->world, nullptr);
    // Lets the bodies get under way first, so that standing still afterwards means something.
    h.stepSeconds(0.5f);
    auto bodies = [&] {
        std::vector<float> at;
        // Position and angle of each body in the world's own list order, which lets two snapshots
        // be compared number by number.
        for (const b2Body* b = play->failPhysics->world->GetBodyList(); b; b = b->GetNext())
            at.insert(at.end(), {b->GetPosition().x, b->GetPosition().y, b->GetAngle()});
        return at;
    };
    play->pauseResumeChildren(play, false, false);
    const std::vector<float> before = bodies();
    h.stepSeconds(2);
    EXPECT_EQ(bodies(), before);
    play->pauseResumeChildren(play, true, false);
    h.stepSeconds(1);
    // Shows that the bodies were not simply at rest: once resumed, the same world moves on.
    EXPECT_NE(bodies(), before);
}

TEST_F(PausingTest, PauseButtonOnlyPausesARunThatCanBePaused) {
    struct Case {
        const char* what;
        std::function<void(PausingTest&)> reach;
    };
    const Case cases[] = {
        {"title", [](PausingTest& t) { t.openTitle(); }},
        {"cut-scene", [](PausingTest& t) { t.startRun(), t.loseToCutScene(); }},
        {"results", [](PausingTest& t) { t.startRun(), t.loseToResults(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach(*this);
        // The handler is called directly, so the result does not depend on whether the button can
        // be tapped on that screen.
        play->menuCallBack(nullptr);
        EXPECT_EQ(play->pauseLayer, nullptr);
        EXPECT_FALSE(play->isPaused);
    }
}

TEST_F(PausingTest, BackKeyOnEveryScreen) {
    struct Case {
        const char* what;
        std::function<void(PausingTest&)> reach;
        int closes;          // JavaCloseGame calls the back key makes
        bool pauses;         // it opens the pause screen
        bool leavesResults;  // it presses the results screen's home button
    };
    const Case cases[] = {
        {"title", [](PausingTest& t) { t.openTitle(); }, 1, false, false},
        {"intro", [](PausingTest& t) { t.openIntro(); }, 1, false, false},
        {"run", [](PausingTest& t) { t.startRun(); }, 0, true, false},
        {"cut-scene", [](PausingTest& t) { t.startRun(), t.loseToCutScene(); }, 1, false, false},
        {"continue offer",
         [](PausingTest& t) {
             t.startRun();
             // Set after startRun, because opening the title clears it. With an advertisement
             // ready, the lost run stops at the continue offer instead of the results.
             _gIsAD = true;
             t.loseToCutScene();
             for (int i = 0; i < 1200 && !t.play->continueBanner; ++i)
                 t.h.step();
             ASSERT_NE(t.play->continueBanner, nullptr);
         },
         1, false, false},
        {"results", [](PausingTest& t) { t.startRun(), t.loseToResults(); }, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.host.clear();
        c.reach(*this);
        // Kept to tell whether the key replaced the scene, since play itself is updated at the end
        // of each pass.
        PlayLayer* before = play;
        // Empty on the screens that have no results yet. For the results case it has to expire
        // once the old scene is gone.
        eng::WeakRef<eng::Node> results(play->finishLayer);
        backKey();
        EXPECT_EQ(closes(), c.closes);
        // play still names the scene on which the key was pressed; only _gPlayLayer changes when
        // the key leads home.
        EXPECT_EQ(play->pauseLayer != nullptr, c.pauses);
        EXPECT_EQ(play->isPaused, c.pauses);
        EXPECT_EQ(_gPlayLayer != before, c.leavesResults);
        h.step(2);
        if (c.leavesResults) {
            EXPECT_FALSE(results.lock());
            ASSERT_NE(_gPlayLayer, nullptr);
            EXPECT_FALSE(_gPlayLayer->isTitleGone) << "home shows the title";
        }
        // The next case starts from the current scene, because openTitle replaces the scene
        // whenever play is set.
        play = _gPlayLayer;
    }
}

TEST_F(PausingTest, BackKeyOnThePauseScreenResumesAndKeepsTheScreenAliveThroughItsHandler) {
    startRun();
    backKey();
    ASSERT_NE(play->pauseLayer, nullptr);
    // Holding a Ref here would keep the screen alive and hide the very thing this test is about,
    // so only a weak reference is taken.
    eng::WeakRef<PauseLayer> screen(play->pauseLayer);
    // The overlay list holds the screen's last reference besides the scene: the back key drops
    // it before the resume handler takes the screen out of the scene.
    backKey();
    EXPECT_EQ(play->pauseLayer, nullptr);
    EXPECT_TRUE(play->overlayList.empty());
    EXPECT_FALSE(screen.lock());
    EXPECT_EQ(effectsPlayed("ButtonSub.mp3"), 1);
    EXPECT_TRUE(play->countdownLabels[0]->isVisible());
    // Covers the 1.66 s of the countdown with a little to spare.
    h.stepSeconds(1.8f);
    EXPECT_FALSE(play->isPaused);
    EXPECT_EQ(closes(), 0);
}

TEST_F(PausingTest, BackKeyClosesTheTopOverlayFirstAndWaitsForTheCoinReward) {
    startRun();
    loseToResults();
    // Stands on top of the results screen in the overlay list, as a ranking table would, and
    // counts how often the back key reaches it.
    eng::Ref<FakeRankTable> table = eng::makeRef<FakeRankTable>();
    play->addChild(table, 62);
    play->overlayList.push_back(table);
    eng::Ref<PiggyGiveCoin> coin = PiggyGiveCoin::create();
    ASSERT_NE(coin, nullptr);
    play->addChild(coin, 72);
    play->piggyGiveCoin = coin.get();
    // The reward is switched on and off through its flag, so the test does not depend on the
    // length of its animation.
    coin->isRewarding = true;

    backKey();
    EXPECT_EQ(table->presses, 0) << "the coin reward is playing";
    EXPECT_EQ(play->overlayList.size(), 2u);

    coin->isRewarding = false;
    backKey();
    // Only the press made after the reward ended is counted; the earlier one was dropped, not kept
    // for later.
    EXPECT_EQ(table->presses, 1);
    EXPECT_EQ(table->parent(), nullptr);
    ASSERT_EQ(play->overlayList.size(), 1u);
    EXPECT_EQ(play->overlayList.back().get(), play->finishLayer);
    EXPECT_EQ(_gPlayLayer, play);

    backKey();
    EXPECT_NE(_gPlayLayer, play) << "the second press goes home from the results";
    EXPECT_EQ(closes(), 0);
    h.step(2);

    // An overlay the back key knows nothing of lets the host end the game.
    play = _gPlayLayer;
    ASSERT_NE(play, nullptr);
    // Without a coin reward nothing can hold the key back, so the outcome depends on the overlay
    // alone.
    play->piggyGiveCoin = nullptr;
    eng::Ref<eng::Layer> unknown = eng::Layer::create();
    play->addChild(unknown, 62);
    play->overlayList.push_back(unknown);
    backKey();
    EXPECT_EQ(closes(), 1);
}

TEST_F(PausingTest, BackgroundAndForegroundAroundAPause) {
    AppDelegate app;
    // The phone's host: the engine's hooks and the host's notifications, as the desktop sends them.
    auto background = [&] {
        // The engine's hook runs before the host's notification in both directions, and the pause
        // has to survive the pair in this order.
        app.applicationDidEnterBackground();
        h.notify("PauseNative");
    };
    auto foreground = [&] {
        app.applicationWillEnterForeground();
        h.notify("ResumeNative");
    };

    startRun();
    background();
    ASSERT_NE(play->pauseLayer, nullptr) << "a running game pauses";
    EXPECT_TRUE(play->isPaused);
    foreground();
    EXPECT_EQ(audioEvents("music resume"), 0) << "the music waits for the player";
    EXPECT_TRUE(play->isPaused);
    // A second trip while paused still keeps the music paused and opens no second screen.
    background();
    foreground();
    EXPECT_EQ(audioEvents("music resume"), 0);
    // The list may hold other overlays, so the pause screens in it are counted by type.
    EXPECT_EQ(std::count_if(play->overlayList.begin(), play->overlayList.end(),
                            [](const eng::Ref<eng::Object>& o) {
                                return dynamic_cast<PauseLayer*>(o.get()) != nullptr;
                            }),
              1);

    // On the title nothing pauses: the music stops and comes back.
    openTitle();
    // The events from the pauses above are still in the record, so the title's share is measured
    // as a difference of one.
    const int pauses = audioEvents("music pause"), resumes = audioEvents("music resume");
    h.notify("PauseNative");
    EXPECT_EQ(play->pauseLayer, nullptr);
    EXPECT_EQ(audioEvents("music pause"), pauses + 1);
    h.notify("ResumeNative");
    EXPECT_EQ(audioEvents("music resume"), resumes + 1);
}

TEST_F(PausingTest, PauseNativeOnEveryScreen) {
    struct Case {
        const char* what;
        std::function<void(PausingTest&)> reach;
        bool opensPauseScreen;
        bool pausesSound;  // the music and the effects, without a pause screen
    };
    const Case cases[] = {
        {"title", [](PausingTest& t) { t.openTitle(); }, false, true},
        {"run", [](PausingTest& t) { t.startRun(); }, true, false},
        {"cut-scene", [](PausingTest& t) { t.startRun(), t.loseToCutScene(); }, false, true},
        {"paused", [](PausingTest& t) { t.startRun(), t.backKey(); }, false, false},
        {"countdown",
         [](PausingTest& t) {
             t.startRun();
             // The first press opens the pause screen and the second resumes from it, which leaves
             // the scene in its countdown.
             t.backKey();
             t.backKey();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach(*this);
        // In the paused case a screen is already open, so a new one shows only as a changed
        // pointer, not as a pointer that is set.
        PauseLayer* before = play->pauseLayer;
        h.audio->clearEvents();
        h.notify("PauseNative");
        EXPECT_EQ(play->pauseLayer != before, c.opensPauseScreen);
        EXPECT_EQ(audioEvents("effects pause"), c.pausesSound ? 1 : 0);
        // Opening the pause screen pauses the music but not the effects, while the other screens
        // pause both. A scene that is already paused or counting down pauses nothing again.
        EXPECT_EQ(audioEvents("music pause"), c.pausesSound || c.opensPauseScreen ? 1 : 0);
        EXPECT_EQ(closes(), 0);
    }
}

TEST_F(PausingTest, OptionPanelKeepsWorkingWhileTheSceneIsPaused) {
    startRun();
    auto* panel = dynamic_cast<SubOption*>(play->optionPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible()) << "the panel left with the title";

    pressPauseButton();
    // The panel belongs to the frozen scene but is left out of the freeze, so it can slide in and
    // take taps.
    EXPECT_FALSE(panel->isPaused());
    EXPECT_TRUE(panel->isVisible());
    eng::MenuItem* rank = panel->mainItems[SubOption::kRankButton].get();
    ASSERT_NE(rank, nullptr);
    // The ranking button is hidden and also disabled during a pause, while the sound toggles
    // beside it stay in use.
    EXPECT_FALSE(rank->isVisible());
    EXPECT_FALSE(rank->isEnabled());
    h.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(panel->position().x, 640 - 70);
    // The sound toggles work over the frozen scene.
    const bool effects = _gIsOption[0];
    pressItem(h, panel->mainItems[SubOption::kEffectsButton].get());
    EXPECT_NE(_gIsOption[0], effects);

    pressItem(h, play->pauseLayer->resumeButton.get());
    // Still within the 1.66 s countdown, so the panel has to be in its shown place at 570.
    h.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(panel->position().x, 640 - 70) << "the panel leaves when the countdown ends";
    // Two seconds after the resume the countdown is over and about a third of a second is left for
    // the slide to 710, beyond the right edge at 640.
    h.stepSeconds(1.5f);
    EXPECT_FLOAT_EQ(panel->position().x, 640 + 70);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(panel->newMenu, nullptr);
    EXPECT_FALSE(panel->newMenu->isVisible());
    EXPECT_FALSE(panel->newMenu->isEnabled());
}

TEST_F(PausingTest, PauseScreenHomeAndRestartKeepThePooledCharacters) {
    // Both ways out share the same checks and differ in one thing: home brings the title back,
    // restart skips it.
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "restart");
        startRun(3);
        if (home) {
            // A pending advertisement record that going home gives up, in the save file too.
            play->userInfo->env[kEnvPending] = 1;
            play->userInfo->env[kEnvPendingScore] = 77;
            play->userInfo->updateENV();
        }
        // This number and the address of the first character are compared across the scene change.
        // Both staying the same shows that the characters were handed over, not made anew.
        const int resetState = _gHeroResetState;
        Hero* pooled = play->heroLineA[0];
        h.audio->clearEvents();
        pressPauseButton();
        ASSERT_NE(play->pauseLayer, nullptr);
        PauseLayer* screen = play->pauseLayer;
        pressItem(h, home ? screen->homeButton.get() : screen->restartButton.get());
        // One sound comes from the pause button and one from the button that leaves the pause
        // screen.
        EXPECT_EQ(effectsPlayed("ButtonMinor.mp3"), 2);
        h.step(2);
        play = _gPlayLayer;
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->isTitleGone, !home);
        EXPECT_EQ(play->score, 0);
        EXPECT_FALSE(play->isPaused);
        EXPECT_EQ(_gHeroResetState, resetState);
        EXPECT_EQ(play->heroLineA[0], pooled);
        // The characters left the frozen scene and move again in the new one.
        for (Hero* hero : play->heroLineA) {
            ASSERT_NE(hero, nullptr);
            // A character taken over while still paused would stand still in the new scene, so the
            // pause has to be lifted on the character and on its armature.
            EXPECT_FALSE(hero->isPaused());
            EXPECT_FALSE(hero->armature->isPaused());
        }
        ASSERT_NE(play->queue[0], nullptr);
        const std::vector<float> pose = poseOf(play->queue[0]->armature.get());
        h.stepSeconds(0.5f);
        EXPECT_NE(poseOf(play->queue[0]->armature.get()), pose);
        if (home) {
            // A newly created user reads the save file, so this checks what was stored and not
            // just the shared object in memory.
            eng::Ref<GNUserInfo> saved = GNUserInfo::create();
            ASSERT_NE(saved, nullptr);
            EXPECT_EQ(saved->env[kEnvPending], 0);
        }
    }
}

}  // namespace

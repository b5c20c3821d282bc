/*
 * Plays the supporting scripts of group 6, variants 2 to 6, on a live play scene and checks
 * positions, animations, colours, physics and run flags at chosen moments. A test either calls
 * support(), which runs the script alone, or startThemed(), which goes through initFailEvent() and
 * so also brings the armature and the hand-over. It then advances the harness clock and reads the
 * state just before and just after an expected change. Plain stepSeconds() calls add up, so an
 * extra one shifts the later checks.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/data/Files.h"
#include "tests/game/failevents/CutSceneFixture.h"

namespace {

constexpr float kLane = 480 / 1.7f;

class ThemedScriptsTest : public CutSceneTest {
  protected:
    // The search paths sit in a shared object that outlasts the test, so they are put back here
    // even when an assertion ended the test early.
    void TearDown() override {
        eng::Files::shared().setSearchPaths({GameHarness::assetDir()});
        CutSceneTest::TearDown();
    }
    // The themed event of the variant as the framework starts it for a man sent down; `more`
    // are the draws of its script.
    void startThemed(int variant, std::vector<uint32_t> more = {}) {
        // Five scenes and thirty runs take the player past the beginner rule, which would use up a
        // draw of its own and shift the scripted numbers by one.
        play->gameInfo->sceneCounter = 5;
        play->userInfo->enr[kEnrRunsPlayed] = 30;
        // With high counts throughout, no event passes for one just shown, so no redraw eats into
        // the scripted numbers.
        for (auto& group : play->gameInfo->failRecency)
            for (auto& type : group)
                for (int& count : type)
                    count = 10;
        failedFront(0);
        play->failKind = 0;
        play->wrongDirection = 2;
        // No direction event, the maker's event turned themed, the variant (a 3 kept).
        std::vector<uint32_t> draws = {1, 0, 0, uint32_t(variant)};
        if (variant == 3)
            draws.push_back(0);
        // The choice consumes its numbers first, so the script's own must come last:
        // startThemed(5, {1}) scripts 1, 0, 0, 5, 1, and the map script gets the final 1.
        draws.insert(draws.end(), more.begin(), more.end());
        eng::scriptRandom32(draws);
        play->initFailEvent();
        eng::clearRandom32Script();
    }
    // Steps to `at` seconds after the start, `now` being where the clock stands.
    void stepTo(float& now, float at) {
        // Only the difference is stepped, so callers write times since the start: from 0.55 to
        // 1.35 the clock advances 0.8 s. `at` must not lie before `now`.
        h.stepSeconds(at - now);
        now = at;
    }
};

TEST_F(ThemedScriptsTest, TumblingThingsAreKickedTwiceThenLoseTheirShelf) {
    Hero* front = failedFront(0);
    const float bw = front->boundingBox().size.width;
    support(6, 2, 2);
    Fail6* physics = play->failPhysics.get();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->parent(), play);
    EXPECT_EQ(physics->localZOrder(), 30);
    EXPECT_EQ(physics->position(), eng::Vec2(0, 0));
    ASSERT_NE(play->failShadow, nullptr);
    EXPECT_EQ(front->position(), eng::Vec2(-bw, kLane));
    EXPECT_EQ(front->localZOrder(), 31);
    EXPECT_EQ(front->currentAnim, 4);

    // The kicks land on a probe in free space, weightless, touching nothing: its upward speed
    // grows by the kick divided by its mass of one, and by nothing else.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(3, 27);
    def.gravityScale = 0;
    b2Body* probe = physics->world->CreateBody(&def);
    const b2MassData unit{1, b2Vec2(0, 0), 0};
    probe->SetMassData(&unit);
    // The script reads dynamicBottom when it kicks, so swapping it after the start sends both
    // kicks to the probe instead of the real body.
    physics->dynamicBottom = probe;
    h.stepSeconds(1.15f);
    EXPECT_EQ(probe->GetLinearVelocity().y, 0);
    EXPECT_NEAR(front->position().x, 170, 0.01f);
    h.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(probe->GetLinearVelocity().y, 10);
    EXPECT_TRUE(physics->staticBottom->IsEnabled());
    // The clock stands at 1.25 s here. The second kick is bracketed between 2.15 and 2.23 s, and
    // the shelf's switching off between 2.36 and 2.42 s.
    h.stepSeconds(2.15f - 1.25f);
    EXPECT_FLOAT_EQ(probe->GetLinearVelocity().y, 10);
    h.stepSeconds(0.08f);
    EXPECT_FLOAT_EQ(probe->GetLinearVelocity().y, 20);
    EXPECT_EQ(physics->numberOfRunningActions(), 1u);
    h.stepSeconds(2.36f - 2.23f);
    EXPECT_TRUE(physics->staticBottom->IsEnabled());
    h.stepSeconds(0.06f);
    EXPECT_FALSE(physics->staticBottom->IsEnabled());
    h.stepSeconds(0.4f);
    EXPECT_TRUE(front->currentAnim == 6 || front->currentAnim == 7);

    // Taken down with the cut-scene: its world first, then the actor.
    ASSERT_NE(showArmature("failevent_6_0_2"), nullptr);
    // UnloadFail() does nothing unless an armature is up, and support() shows none, hence the one
    // added above. The weak reference is needed because `physics` is a bare pointer that must not
    // be used after the unload.
    const eng::WeakRef<Fail6> gone(physics);
    h.clearLog();
    play->UnloadFail();
    EXPECT_EQ(play->failPhysics, nullptr);
    EXPECT_FALSE(gone.lock());
    EXPECT_TRUE(h.logged("Terminate Fail6"));
}

TEST_F(ThemedScriptsTest, TumblingThingsWithoutTheirDescriptionLeaveTheRest) {
    // Every asset but the body description.
    const std::filesystem::path pack = std::filesystem::path(h.dataDir()) / "pack";
    std::filesystem::create_directories(pack);
    for (const auto& entry : std::filesystem::directory_iterator(GameHarness::assetDir()))
        if (entry.path().filename() != "fes_6_0_2.ExportJson")
            std::filesystem::create_symlink(entry.path(), pack / entry.path().filename());
    // Files that share the description's stem but not its extension are still found here. Without
    // the description the script makes no physics node, yet the shadow and the walk to x 170
    // remain.
    eng::Files::shared().setSearchPaths({pack.string()});
    Hero* front = failedFront(0);
    support(6, 2, 2);
    EXPECT_EQ(play->failPhysics, nullptr);
    EXPECT_NE(play->failShadow, nullptr);
    h.stepSeconds(0.6f);
    EXPECT_NEAR(front->position().x, 170, 0.01f);
}

// The undo falls between 1.95 s (0.55 + 1.4) and 2.05 s. Advertisements are on and no continue has
// been used, the setting in which an ordinary event ends in the continue offer.
TEST_F(ThemedScriptsTest, UndoReturnsToTheReadyStateWithoutAnAdvertisement) {
    _gIsAD = true;
    _gADContinueCount = 0;
    play->isStarted = play->isFailing = true;
    startThemed(3);
    ASSERT_NE(play->failArmature, nullptr);
    EXPECT_EQ(play->failArmature->armatureName(), "failevent_6_0_3");
    Hero* front = play->queue[0];
    h.stepSeconds(0.55f);
    EXPECT_NEAR(front->position().x, 170, 0.01f);
    EXPECT_EQ(front->currentAnim, 2);
    h.stepSeconds(1.4f);
    EXPECT_TRUE(play->isFailing);
    h.stepSeconds(0.1f);
    EXPECT_FALSE(play->isFailing);
    EXPECT_FALSE(play->isStarted);
    EXPECT_EQ(_gADContinueCount, 0);
    // Long past the hand-over: no offer, no results, no advertisement; the cut-scene is gone.
    h.stepSeconds(5);
    EXPECT_EQ(play->continueMenu, nullptr);
    EXPECT_EQ(play->continueBanner, nullptr);
    EXPECT_EQ(play->finishLayer, nullptr);
    EXPECT_EQ(play->failArmature, nullptr);
    EXPECT_EQ(h.host.countOf("JavaADShow"), 0);
    EXPECT_EQ(_gADContinueCount, 0);
}

// The undo may clear isFailing only while neither the continue menu nor the results layer exists.
// One of them is brought up by hand ahead of the undo's time, and the flag must still be set at
// 2.1 s.
TEST_F(ThemedScriptsTest, UndoStandsAsideWhenTheOfferOrResultsCameFirst) {
    for (bool offer : {true, false}) {
        SCOPED_TRACE(offer);
        play->isStarted = play->isFailing = true;
        startThemed(3);
        // As if the event's movement were short and its hand-over had come already.
        if (offer)
            play->wantContinue();
        else
            play->FinishGame();
        h.stepSeconds(2.1f);
        EXPECT_TRUE(play->isFailing);
        if (offer) {
            EXPECT_NE(play->continueMenu, nullptr);
            // Drops what is still scheduled and takes the cut-scene down before the second round.
            // The results round comes last and needs no such step.
            play->stopAllActions();
            play->UnloadFail();
        } else {
            EXPECT_NE(play->finishLayer, nullptr);
        }
    }
}

TEST_F(ThemedScriptsTest, UndoNeedsAFrontCharacter) {
    _gIsAD = false;
    noFront();
    play->isStarted = play->isFailing = true;
    support(6, 2, 3);
    // With no actions on the play layer, no return to play can be pending.
    EXPECT_EQ(play->numberOfRunningActions(), 0u);
}

TEST_F(ThemedScriptsTest, DontPushFloatsUpAndBobs) {
    Hero* front = failedFront(0);
    const float bw = front->boundingBox().size.width;
    support(6, 0, 4);
    EXPECT_NE(play->failShadow, nullptr);
    EXPECT_EQ(front->position(), eng::Vec2(-bw, kLane));
    EXPECT_EQ(front->currentAnim, 1);
    float now = 0;
    stepTo(now, 0.55f);
    EXPECT_NEAR(front->position().x, 165, 0.01f);
    stepTo(now, 1.35f);
    EXPECT_EQ(front->currentAnim, 2);
    stepTo(now, 1.85f);
    EXPECT_EQ(front->currentAnim, 5);
    stepTo(now, 2.33f);
    EXPECT_NEAR(front->position().y, kLane + 100, 0.5f);
    float lowest = 1e9f, highest = -1e9f;
    while (now < 5.35f) {
        stepTo(now, now + 1 / 60.0f);
        lowest = std::min(lowest, front->position().y);
        highest = std::max(highest, front->position().y);
    }
    // Five bobs of 10 down, 20 up: 10 higher each time.
    EXPECT_NEAR(front->position().y, kLane + 150, 0.01f);
    // Above the lane the first bob runs 100, 90, 110 and the fifth 140, 130, 150, so the lowest
    // point belongs to the first and the highest to the last. The wider tolerance allows for a
    // turning point between two frames.
    EXPECT_NEAR(lowest, kLane + 90, 0.5f);
    EXPECT_NEAR(highest, kLane + 150, 0.01f);
}

TEST_F(ThemedScriptsTest, MapReaderTremblesForItsVersionThenEnds) {
    struct Case {
        uint32_t draw;
        float seconds;
        int last;
    };
    // The script takes the draw modulo 7, so 9 gives version 2. Version 0 ends in animation 0, the
    // others in 6.
    const Case cases[] = {{0, 2.9f, 0}, {1, 2.5f, 6},  {9, 3.0f, 6}, {3, 3.1f, 6},
                          {4, 2.3f, 6}, {5, 2.95f, 6}, {6, 2.8f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        Hero* front = failedFront(0);
        support(6, 1, 5, {c.draw});
        EXPECT_EQ(play->failRunIndex, int(c.draw % 7));
        EXPECT_EQ(front->position(), eng::Vec2(165, kLane));
        EXPECT_EQ(front->localZOrder(), 31);
        EXPECT_EQ(front->currentAnim, 2);
        float widest = 0;
        float now = 0;
        while (now < c.seconds - 0.05f) {
            stepTo(now, now + 1 / 60.0f);
            widest = std::max(widest, std::abs(front->rotation()));
        }
        EXPECT_NEAR(widest, 10, 0.5f);
        EXPECT_EQ(front->currentAnim, 2);
        stepTo(now, c.seconds + 0.05f);
        EXPECT_EQ(front->currentAnim, c.last);
        EXPECT_EQ(front->rotation(), 0);
        // No armature was shown, so UnloadFail() would do nothing; actions, shadow and run index
        // are reset by hand before the next version.
        front->stopAllActions();
        play->failShadow->removeFromParent(true);
        play->failShadow = nullptr;
        play->failRunIndex = -1;
    }
}

TEST_F(ThemedScriptsTest, MapMusicWaitsForItsVersion) {
    _gIsOption[1] = true;
    struct Case {
        uint32_t draw;
        float wait;
        const char* track;
    };
    for (Case c : {Case{0, 0, "music FailEvent1_0.mp3 once"},
                   Case{1, 1.7f, "music FailEvent2_0.mp3 once"}}) {
        SCOPED_TRACE(c.draw);
        h.audio->clearEvents();
        startThemed(5, {c.draw});
        auto played = [&] {
            const auto& e = h.audio->events();
            return std::find(e.begin(), e.end(), c.track) != e.end();
        };
        // Version 0 plays at once, so there is no silent stretch to check, and 0 - 0.05 would be a
        // negative step. For version 1 the checks fall at 1.65 and 1.75 s.
        if (c.wait > 0) {
            h.stepSeconds(c.wait - 0.05f);
            EXPECT_FALSE(played());
        }
        h.stepSeconds(0.1f);
        EXPECT_TRUE(played());
        play->stopAllActions();
        play->UnloadFail();
    }
}

TEST_F(ThemedScriptsTest, BlackFiguresFlyAcrossWhileTheCharacterGoesDark) {
    Hero* front = failedFront(0);
    const float fw = front->contentSize().width;
    support(6, 0, 6);
    EXPECT_NE(play->failShadow, nullptr);
    EXPECT_EQ(front->position(), eng::Vec2(-fw, kLane));
    EXPECT_EQ(front->currentAnim, 4);
    Hero* man = play->failExtras[0].get();
    Hero* woman = play->failExtras[1].get();
    ASSERT_TRUE(man && woman);
    const float mw = man->contentSize().width, ww = woman->contentSize().width;
    EXPECT_EQ(man->position(), eng::Vec2(-mw, 200));
    EXPECT_EQ(woman->position(), eng::Vec2(640 + ww, 200));
    for (Hero* figure : {man, woman}) {
        EXPECT_EQ(figure->armature->color(), eng::Color3::black());
        EXPECT_FLOAT_EQ(figure->scaleX(), 0.5f);
        EXPECT_EQ(figure->localZOrder(), 31);
        EXPECT_FALSE(figure->shadow && figure->shadow->isVisible());
    }
    float now = 0;
    stepTo(now, 0.45f);
    EXPECT_NEAR(front->position().x, 320, 0.01f);
    EXPECT_EQ(front->currentAnim, 0);
    EXPECT_EQ(front->armature->color(), eng::Color3::white());
    stepTo(now, 0.75f);
    EXPECT_EQ(front->armature->color(), eng::Color3::black());
    stepTo(now, 1.65f);
    EXPECT_NEAR(man->position().x, 640 + mw, 0.01f);
    EXPECT_NEAR(man->position().y, 200, 0.01f);
    EXPECT_FLOAT_EQ(man->rotation(), -45);
    EXPECT_EQ(front->currentAnim, 1);
    stepTo(now, 2.5f);
    EXPECT_NEAR(man->position().x, 640 + mw, 0.01f);
    // The man is past the right edge at 1.65 s as well, so x alone cannot tell the two moments
    // apart; the height of 400 instead of 200 and the rotation back at 0 do.
    EXPECT_NEAR(man->position().y, 400, 0.01f);
    EXPECT_NEAR(woman->position().x, -ww, 0.01f);
    EXPECT_NEAR(woman->position().y, 400, 0.01f);
    EXPECT_FLOAT_EQ(man->rotation(), 0);
    EXPECT_FLOAT_EQ(woman->rotation(), 0);
    stepTo(now, 3.4f);
    EXPECT_EQ(front->armature->color(), eng::Color3::white());
}

}  // namespace

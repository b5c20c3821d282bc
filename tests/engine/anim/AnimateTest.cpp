/*
 * Plays frame animations on a sprite and checks which frame is shown after each tick. The fixture
 * puts one sprite in a running scene, play() runs an animation to its end, and shown() turns the
 * displayed frame into an index. The first tick after run() is time zero, so a run yields one more
 * entry than its duration divided by the tick. Several tests change the delay of a shared
 * Animation to pin down when an action reads it.
 */
#include "engine/action/Animate.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/action/Actions.h"
#include "engine/anim/AnimationCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/support/LogCapture.h"

using eng::Animation;
using eng::Director;
using eng::Ref;
using eng::SpriteFrame;

namespace {

class AnimateTest : public ::testing::Test {
  protected:
    // The texture is four pixels wide (16 bytes of RGBA) and each frame covers one of them. The
    // sprite starts with frame 3, which threeFrames() leaves out, so the original picture can be
    // told from the animated ones. The scene must be running before a test adds actions, hence the
    // tick of zero.
    void SetUp() override {
        texture_ = eng::Texture::createFromPixels(4, 1, std::vector<uint8_t>(16, 255));
        for (int i = 0; i < 4; ++i)
            frames_.push_back(SpriteFrame::create(texture_, eng::Rect(float(i), 0, 1, 1)));
        scene_ = eng::Scene::create();
        sprite_ = eng::Sprite::createWithSpriteFrame(frames_[3]);
        scene_->addChild(sprite_);
        Director::shared().runWithScene(scene_);
        Director::shared().tick(0);
    }
    // The director and the animation cache are shared by the whole process, so a scene or
    // animation left there would reach the next test.
    void TearDown() override {
        Director::shared().purge();
        eng::AnimationCache::shared().removeAll();
    }

    // Index of the shown frame among frames_, or -1.
    int shown() const {
        // Frames are compared by address: an equal frame made elsewhere would give -1.
        for (size_t i = 0; i < frames_.size(); ++i) {
            if (sprite_->displayFrame() == frames_[i].get())
                return int(i);
        }
        return -1;
    }
    Ref<Animation> threeFrames(float delay) const {
        return Animation::create({frames_[0], frames_[1], frames_[2]}, delay);
    }
    // Frames shown after each tick of `dt` until the action is over (at most 50 ticks).
    std::vector<int> play(const Ref<Animation>& animation, float dt) {
        sprite_->run(eng::act::animate(animation));
        std::vector<int> seen;
        // The limit of 50 ticks ends the loop if the action does not. The tick that completes the
        // action is still recorded, so the last entry is what remains on the sprite.
        for (int i = 0; i < 50 && sprite_->numberOfRunningActions() > 0; ++i) {
            Director::shared().tick(dt);
            seen.push_back(shown());
        }
        return seen;
    }

    Ref<eng::Texture> texture_;
    std::vector<Ref<SpriteFrame>> frames_;
    Ref<eng::Scene> scene_;
    Ref<eng::Sprite> sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayOnceAndKeepsTheLast) {
    // The starting frame is time zero; each frame lasts 0.25 s (binary fractions keep the clock
    // exact).
    EXPECT_EQ(play(threeFrames(0.25f), 0.125f), (std::vector<int>{0, 0, 1, 1, 2, 2, 2}));
    EXPECT_EQ(shown(), 2);
    EXPECT_FLOAT_EQ(threeFrames(0.25f)->duration(), 0.75f);
}

// The cache hands out the very object the action was made from, so the change made by name reaches
// the action too. At 0.5 s per frame the run lasts 1.5 s and ends at the seventh tick; the eighth
// shows that the last frame stays. The final play() then uses the 0.125 s set during the loop.
TEST_F(AnimateTest, TheDelayIsReadWhenARunStarts) {
    Ref<Animation> animation = threeFrames(0.25f);
    eng::AnimationCache::shared().addAnimation(animation, "walk");
    Ref<eng::Animate> made = eng::act::animate(animation);
    // A change after the action was made but before it starts counts.
    eng::AnimationCache::shared().animationByName("walk")->setDelayPerUnit(0.5f);
    sprite_->run(made);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        Director::shared().tick(0.25f);
        seen.push_back(shown());
        // A change during a run waits for the next run.
        animation->setDelayPerUnit(0.125f);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
    EXPECT_EQ(play(animation, 0.125f), (std::vector<int>{0, 1, 2, 2}));
}

// The fourth tick reaches 0.75 s, the end of the run, where frame 3 comes back in place of frame
// 2.
TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    Ref<Animation> animation = threeFrames(0.25f);
    animation->setRestoreOriginalFrame(true);
    EXPECT_EQ(play(animation, 0.25f), (std::vector<int>{0, 1, 2, 3}));
}

// At 0.75 s the first round ends and the second starts in the same tick, so frame 0 is seen there.
// The call runs once, at 1.5 s, when the last frame is still shown.
TEST_F(AnimateTest, PlaysInsideASequenceAndARepeat) {
    std::vector<int> seenAtCall;
    sprite_->run(eng::act::sequence(eng::act::repeat(eng::act::animate(threeFrames(0.25f)), 2),
                                    eng::act::call([&] { seenAtCall.push_back(shown()); })));
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        Director::shared().tick(0.25f);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2, 2, 2}));
    EXPECT_EQ(seenAtCall, (std::vector<int>{2}));
}

// The game's animation catalogue changes shared delays after scripts were built; composites
// must be timed by the delay in force when they start, not when they were made.
TEST_F(AnimateTest, CompositesBuiltBeforeADelayChangeFollowTheNewDelay) {
    using namespace eng::act;
    struct Case {
        const char* what;
        std::function<Ref<eng::FiniteTimeAction>(Ref<Animation>)> wrap;
        float endsAt;  // with three frames of 0.25 s
    };
    const Case cases[] = {
        {"sequence", [](Ref<Animation> a) { return sequence(animate(a), delay(0.25f)); }, 1.0f},
        {"spawn", [](Ref<Animation> a) { return spawn(animate(a), delay(0.25f)); }, 0.75f},
        {"repeat", [](Ref<Animation> a) { return repeat(animate(a), 2); }, 1.5f},
        {"eased", [](Ref<Animation> a) { return easeSineIn(animate(a)); }, 0.75f},
        {"nested", [](Ref<Animation> a) { return sequence(repeat(sequence(animate(a)), 1)); },
         0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The composite is built while the delay is 0.05 s and run after it has become 0.25 s. A
        // sequence that kept its old length would end at 0.15 + 0.25 = 0.4 s instead of 0.75 +
        // 0.25 = 1 s.
        Ref<Animation> animation = threeFrames(0.05f);
        Ref<eng::FiniteTimeAction> action = c.wrap(animation);
        animation->setDelayPerUnit(0.25f);
        bool called = false;
        sprite_->run(eng::act::sequence(action, eng::act::call([&] { called = true; })));
        // Uses up the start frame, so that t counts from the true beginning of the action.
        Director::shared().tick(0);
        float t = 0;
        while (!called && t < 5) {
            Director::shared().tick(0.05f);
            t += 0.05f;
        }
        // The tolerance is smaller than one tick of 0.05 s, so it absorbs rounding in t but not a
        // finish that is a whole tick early or late.
        EXPECT_NEAR(t, c.endsAt, 0.026f);
        // If the loop gave up at 5 s, the action would still be running and its call refers to the
        // local called, which ends with this iteration.
        sprite_->stopAllActions();
    }
}

// With no frames there is nothing to show or wait for: the run is over in its first tick and frame
// 3 stays. On a node that is not a sprite the action ends as well, and five ticks must log one
// line, not five.
TEST_F(AnimateTest, EmptyAnimationsAndOtherTargetsEndAtOnce) {
    EXPECT_EQ(play(Animation::create(), 0.25f), (std::vector<int>{3}));
    EXPECT_FALSE(eng::act::animate(nullptr));

    eng::test::LogCapture log;
    Ref<eng::Node> plain = eng::Node::create();
    scene_->addChild(plain);
    plain->run(eng::act::animate(threeFrames(0.25f)));
    for (int i = 0; i < 5; ++i)
        Director::shared().tick(0.25f);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Animate: the target is not a sprite; nothing to animate");
}

}  // namespace

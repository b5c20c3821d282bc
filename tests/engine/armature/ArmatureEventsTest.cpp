#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmatureFiles.h"
#include "ArmatureFixture.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::Armature;
using eng::Bone;
using eng::Director;
using eng::MovementEventType;
using eng::Ref;

namespace {

const char* typeName(MovementEventType t) {
    switch (t) {
        case MovementEventType::Start:
            return "start";
        case MovementEventType::Complete:
            return "complete";
        case MovementEventType::LoopComplete:
            return "loopComplete";
    }
    return "?";
}

// A child whose end tells that its armature was destroyed.
class DeathProbe : public eng::Node {
  public:
    explicit DeathProbe(bool* gone) : gone_(gone) {}
    ~DeathProbe() override { *gone_ = true; }

  private:
    bool* gone_;
};

class ArmatureEventsTest : public ArmatureFixture {
  protected:
    void SetUp() override {
        ArmatureFixture::SetUp();
        writeSheet("chain0", {{"arm.png", 8, 4}, {"arm_alt.png", 8, 4}, {"hand.png", 6, 6}});
        writeFile("chain.ExportJson", kChainExportJson);
        ASSERT_TRUE(eng::ArmatureDataCache::shared().addArmatureFileInfo("chain.ExportJson"));
    }

    // Records every event of the armature as text: "frame a@0/10", "start wave", ...
    void record(Armature& a) {
        a.getAnimation()->setFrameEventCallback(
            [this](Bone* bone, const std::string& e, int key, int current) {
                events.push_back("frame " + bone->name() + " " + e + "@" + std::to_string(key) +
                                 "/" + std::to_string(current));
            });
        a.getAnimation()->setMovementEventCallback(
            [this](Armature*, MovementEventType t, const std::string& m) {
                events.push_back(std::string(typeName(t)) + " " + m);
            });
    }

    // The armature in a running scene, driven by the director's frames.
    Ref<eng::Scene> runScene(const Ref<Armature>& a) {
        Ref<eng::Scene> scene = eng::Scene::create();
        scene->addChild(a);
        Director::shared().runWithScene(scene);
        Director::shared().tick(0);
        return scene;
    }

    std::vector<std::string> events;
};

TEST_F(ArmatureEventsTest, FrameEventsOfEveryKeyComeBeforeTheMovementEventsOfTheFrame) {
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    record(*a);
    a->getAnimation()->play("swap");
    EXPECT_TRUE(events.empty());  // nothing is delivered outside the armature's frame
    // One long frame crosses keys 4 and 8, ends the pass and starts the next on key 0.
    advanceFrames(*a, 10);
    EXPECT_EQ(events,
              (std::vector<std::string>{"frame arm a@0/0", "frame arm b@4/10", "frame arm c@8/10",
                                        "frame arm a@0/0", "start swap", "loopComplete swap"}));
    events.clear();
    advanceFrames(*a, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"frame arm b@4/5"}));
}

TEST_F(ArmatureEventsTest, OneShotMovementCompletesOnceAndStaysOnItsLastKeys) {
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    record(*a);
    a->getAnimation()->play("wave");
    advanceFrames(*a, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"start wave"}));
    EXPECT_TRUE(a->getAnimation()->isPlaying());
    advanceFrames(*a, 7);
    advanceFrames(*a, 30);
    EXPECT_EQ(events, (std::vector<std::string>{"start wave", "complete wave"}));
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    EXPECT_TRUE(a->getAnimation()->isComplete());
    EXPECT_NEAR(a->getBone("arm")->animatedValues().x, 4.0f, 1e-6f);
}

TEST_F(ArmatureEventsTest, StartWaitsForTheBlendAndStillPosesRaiseNothing) {
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    record(*a);
    a->getAnimation()->play("swap", 4);
    advanceFrames(*a, 2);
    EXPECT_TRUE(events.empty());
    advanceFrames(*a, 3);  // the blend ends at 4; the body is 1 frame in
    EXPECT_EQ(events, (std::vector<std::string>{"frame arm a@0/1", "start swap"}));

    events.clear();
    a->getAnimation()->play("pose");
    advanceFrames(*a, 20);
    EXPECT_TRUE(events.empty());
}

TEST_F(ArmatureEventsTest, ClockIsFramesTimesSpeedAndStalledFramesAreSkipped) {
    writeOneBoneArmature("Slow", R"({"name": "crawl", "dr": 11, "lp": false, "drTW": 10,
        "sc": 0.4, "mov_bone_data": [{"name": "b", "frame_data": [
          {"fi": 0, "x": 0.0}, {"fi": 10, "x": 10.0}]}]})");
    Ref<Armature> a = load("Slow.ExportJson", "Slow");
    ASSERT_TRUE(a);
    a->getAnimation()->play("crawl");
    // Movement scale 0.4 and speed 1.5: 5 frames of time play 5 * 0.4 * 1.5 = 3 frames.
    a->getAnimation()->setSpeedScale(1.5f);
    advanceFrames(*a, 5);
    EXPECT_NEAR(a->getBone("b")->animatedValues().x, 3.0f, 1e-4f);
    // A frame over a second long is a stalled device: it does not count.
    a->update(1.5f);
    EXPECT_NEAR(a->getBone("b")->animatedValues().x, 3.0f, 1e-4f);
    a->getAnimation()->setSpeedScale(-2);
    advanceFrames(*a, 5);
    EXPECT_NEAR(a->getBone("b")->animatedValues().x, 3.0f, 1e-4f);
}

TEST_F(ArmatureEventsTest, CompleteHandlerMayRemoveTheArmatureItWasCalledFor) {
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    bool gone = false;
    a->addChild(eng::makeRef<DeathProbe>(&gone));
    int completes = 0;
    a->getAnimation()->setMovementEventCallback(
        [&](Armature* armature, MovementEventType t, const std::string&) {
            if (t != MovementEventType::Complete)
                return;
            ++completes;
            armature->removeFromParent();  // drops the parent's reference, the last one
            EXPECT_FALSE(gone);            // kept alive until the call-back returns
            EXPECT_EQ(armature->getAnimation()->currentMovementName(), "wave");
        });
    a->getAnimation()->play("wave");
    // Held only by its parent, and stepped directly (as a parent armature steps the ones it
    // shows): nothing else keeps it alive through the call-back.
    Ref<eng::Node> parent = eng::Node::create();
    parent->addChild(a);
    Armature* raw = a.get();
    a.reset();
    for (int i = 0; i < 15 && !gone; ++i)
        raw->update(1 / 60.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(parent->childrenCount(), 0u);
}

TEST_F(ArmatureEventsTest, LoopCompleteHandlerMayReplaceTheArmature) {
    Ref<eng::Scene> scene = eng::Scene::create();
    Director::shared().runWithScene(scene);
    Director::shared().tick(0);
    int loops = 0;
    std::vector<std::string> seen;
    std::function<void(Armature*, MovementEventType, const std::string&)> handler;
    auto spawn = [&] {
        Ref<Armature> a = Armature::create("Chain");
        a->getAnimation()->setMovementEventCallback(handler);
        a->getAnimation()->setFrameEventCallback(
            [&](Bone*, const std::string& e, int, int) { seen.push_back(e); });
        a->getAnimation()->play("swap");
        scene->addChild(a);
    };
    handler = [&](Armature* armature, MovementEventType t, const std::string&) {
        if (t != MovementEventType::LoopComplete)
            return;
        ++loops;
        // Out with the old, in with a new one at the same place.
        armature->removeFromParent();
        spawn();
    };
    spawn();
    for (int i = 0; i < 35; ++i)
        Director::shared().tick(1 / 60.0f);
    EXPECT_EQ(loops, 3);
    ASSERT_EQ(scene->childrenCount(), 1u);
    // Each armature raises a, b, c in its pass, and a again on reaching key 0 of its next pass
    // in the frame its loop completes (frame events come first); the fourth is half-way.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "a", "b", "c", "a", "a", "b", "c",
                                              "a", "a", "b"}));
}

TEST_F(ArmatureEventsTest, PlayingOrStoppingInAHandlerDropsTheRestOfTheOldMovementsEvents) {
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    record(*a);
    a->getAnimation()->setFrameEventCallback([&](Bone*, const std::string& e, int, int) {
        events.push_back("frame " + e);
        if (e == "b")
            a->getAnimation()->play("wave");
    });
    a->getAnimation()->play("swap");
    advanceFrames(*a, 10);  // a, b, c, a, start, loop complete were due
    EXPECT_EQ(events, (std::vector<std::string>{"frame a", "frame b"}));
    // The new movement took effect at once and raises its own start next frame.
    EXPECT_EQ(a->getAnimation()->currentMovementName(), "wave");
    advanceFrames(*a, 1);
    EXPECT_EQ(events.back(), "start wave");

    events.clear();
    a->getAnimation()->setFrameEventCallback(
        [&](Bone*, const std::string& e, int, int) { events.push_back("frame " + e); });
    a->getAnimation()->setMovementEventCallback(
        [&](Armature* armature, MovementEventType t, const std::string& m) {
            events.push_back(std::string(typeName(t)) + " " + m);
            armature->getAnimation()->stop();
        });
    a->getAnimation()->play("swap");
    advanceFrames(*a, 10);
    EXPECT_EQ(events,
              (std::vector<std::string>{"frame a", "frame b", "frame c", "frame a", "start swap"}));
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    advanceFrames(*a, 10);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(ArmatureEventsTest, AHandlerRemovingTheArmatureEndsTheFramesEvents) {
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    Ref<eng::Scene> scene = runScene(a);
    record(*a);
    a->getAnimation()->setFrameEventCallback([&](Bone*, const std::string& e, int, int) {
        events.push_back("frame " + e);
        a->removeFromParent();
    });
    a->getAnimation()->play("swap");
    Director::shared().tick(10 / 60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"frame a"}));
}

TEST_F(ArmatureEventsTest, TheSceneClockDrivesItOnlyWhileItIsInTheRunningScene) {
    Ref<Armature> a = Armature::create("Chain");
    ASSERT_TRUE(a);
    a->getAnimation()->play("wave");
    Director::shared().tick(2 / 60.0f);  // not in a scene yet: nothing moves
    EXPECT_NEAR(a->getBone("arm")->animatedValues().x, 0, 1e-6f);
    Ref<eng::Scene> scene = runScene(a);
    Director::shared().tick(5 / 60.0f);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().x, 1, 1e-4f);  // 4 * 0.5^2
    // Taken out with clean-up (its schedules are dropped) and put back, as a pooled character
    // moves from one scene to the next: it goes on playing.
    a->removeFromParent(true);
    Director::shared().tick(1 / 60.0f);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().x, 1, 1e-4f);
    scene->addChild(a);
    Director::shared().tick(5 / 60.0f);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().x, 4, 1e-4f);
}

TEST_F(ArmatureEventsTest, AnArmatureNoReferenceOwnsIsNeverRetained) {
    // Made on the stack: its reference count stays 0, so keeping it alive through the
    // call-backs must not retain and release it (that would delete it).
    Armature a;
    ASSERT_TRUE(a.initWithName("Chain"));
    record(a);
    a.getAnimation()->play("swap");
    advanceFrames(a, 10);
    EXPECT_EQ(a.referenceCount(), 0);
    EXPECT_EQ(events.size(), 6u);

    // One never initialised does nothing at all.
    Armature blank;
    blank.update(1 / 60.0f);
    EXPECT_EQ(eng::test::drawNode(blank).quadCount(), 0);
    EXPECT_EQ(blank.armatureName(), "");
    EXPECT_FALSE(blank.getBone("arm"));
}

}  // namespace

/*
 * Drives the shared Director by hand, one tick per frame, and checks scene changes, the stopped
 * loop and touch delivery. Scenes append their events to one global list, so the order across
 * several scenes can be compared, while a touch layer records what it receives. A scene is handed
 * over first and a tick follows before anything is expected of it. Because the director outlives
 * each test, the fixture puts it back into a known state afterwards.
 */
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

using eng::Director;
using eng::Ref;
using eng::Vec2;

namespace {

// Global so that a scene can still record its own destruction. Scenes released in TearDown may add
// to it after a test's checks, so SetUp clears it.
std::vector<std::string> g_events;

struct RecordingScene : eng::Scene {
    std::string name;
    static Ref<RecordingScene> make(std::string n) {
        auto s = eng::createWithInit<RecordingScene>();
        s->name = std::move(n);
        return s;
    }
    ~RecordingScene() override { g_events.push_back(name + " destroyed"); }
    void onEnter() override {
        eng::Scene::onEnter();
        g_events.push_back(name + " enter");
    }
    void onExit() override {
        eng::Scene::onExit();
        g_events.push_back(name + " exit");
    }
    void update(float) override { g_events.push_back(name + " update"); }
};

struct TouchLayer : eng::Layer {
    std::vector<Vec2> began;
    int cancelled = 0;
    void touchesBegan(const eng::TouchSet& touches) override {
        for (auto* t : touches)
            began.push_back(t->location());
    }
    void touchesCancelled(const eng::TouchSet& touches) override {
        cancelled += static_cast<int>(touches.size());
    }
};

class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override {
        Director::shared().purge();
        Director::shared().setWindowSize({640, 960});
        // A test may have set a renderer that lived on its own stack, so the pointer must not stay
        // for the next test's ticks.
        Director::shared().setRenderer(nullptr);
    }
};

TEST_F(DirectorTest, ReplacedSceneLeavesAtTheNextFrameAndDiesAfterIt) {
    Director& d = Director::shared();
    d.runWithScene(RecordingScene::make("a"));
    d.tick(0.016f);
    // Scheduled only after the first tick, so two ticks give a single "a update".
    d.runningScene()->scheduleUpdate();
    d.tick(0.016f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a enter", "a update"}));

    g_events.clear();
    {
        // The inner block drops the test's own reference to b, leaving the director to keep the
        // scene alive until the switch.
        Ref<RecordingScene> b = RecordingScene::make("b");
        b->scheduleUpdate();
        d.replaceScene(b);
    }
    EXPECT_TRUE(g_events.empty());
    d.tick(0.016f);
    // The old scene exits before the new one enters, but is released only after the new scene's
    // first update.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a exit", "b enter", "b update", "a destroyed"}));
}

TEST_F(DirectorTest, StoppedLoopRunsNothing) {
    Director& d = Director::shared();
    eng::NullRenderer renderer;
    d.setRenderer(&renderer);
    d.runWithScene(RecordingScene::make("a"));
    d.tick(0.016f);
    d.runningScene()->scheduleUpdate();
    d.stopAnimation();
    d.tick(0.016f);
    // The tick while stopped drew nothing, so only the first frame counts.
    EXPECT_EQ(renderer.frames(), 1u);
    d.startAnimation();
    d.tick(0.016f);
    EXPECT_EQ(renderer.frames(), 2u);
    EXPECT_EQ(g_events.back(), "a update");
}

TEST_F(DirectorTest, TouchesAreConvertedToDesignPointsWithYFlipped) {
    Director& d = Director::shared();
    // The design area is 640 x 960, so window points scale by 4/3. Window (240, 720) becomes x =
    // 320 and y = 960 - 960 = 0.
    d.setWindowSize({480, 720});
    Ref<RecordingScene> scene = RecordingScene::make("s");
    Ref<TouchLayer> layer = eng::createWithInit<TouchLayer>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    d.runWithScene(scene);
    d.tick(0.016f);

    d.handleTouches(eng::TouchPhase::Began, {{1, {0, 0}}, {2, {240, 720}}});
    ASSERT_EQ(layer->began.size(), 2u);
    EXPECT_EQ(layer->began[0], Vec2(0, 960));
    EXPECT_EQ(layer->began[1], Vec2(320, 0));
}

TEST_F(DirectorTest, LostTouchEndsAreCancelledNotLeftHanging) {
    Director& d = Director::shared();
    Ref<RecordingScene> scene = RecordingScene::make("s");
    Ref<TouchLayer> layer = eng::createWithInit<TouchLayer>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    d.runWithScene(scene);
    d.tick(0.016f);

    d.handleTouches(eng::TouchPhase::Began, {{1, {10, 10}}});
    // A second begin with id 1 cancels the earlier touch and then starts a new one.
    d.handleTouches(eng::TouchPhase::Began, {{1, {20, 20}}});  // the first end never came
    EXPECT_EQ(layer->began.size(), 2u);
    EXPECT_EQ(layer->cancelled, 1);
    EXPECT_EQ(d.convertToDesign(d.convertToWindow({123, 456})), Vec2(123, 456));

    d.cancelAllTouches();
    EXPECT_EQ(layer->cancelled, 2);
    // Cancelling forgot id 1, so this end matches no touch and reaches nobody.
    d.handleTouches(eng::TouchPhase::Ended, {{1, {20, 20}}});  // nothing left to end
    EXPECT_EQ(layer->cancelled, 2);
}

TEST_F(DirectorTest, LayerLeavingTheSceneStopsReceivingTouches) {
    Director& d = Director::shared();
    Ref<RecordingScene> scene = RecordingScene::make("s");
    Ref<TouchLayer> layer = eng::createWithInit<TouchLayer>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    d.runWithScene(scene);
    d.tick(0.016f);
    EXPECT_TRUE(d.touchDispatcher().hasDelegate(layer.get()));
    layer->removeFromParent();
    // Removal from the parent unregisters the layer at once, without waiting for a tick.
    EXPECT_FALSE(d.touchDispatcher().hasDelegate(layer.get()));
    d.handleTouches(eng::TouchPhase::Began, {{1, {10, 10}}});
    EXPECT_TRUE(layer->began.empty());
}

}  // namespace

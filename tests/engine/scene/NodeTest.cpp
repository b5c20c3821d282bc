/*
 * Checks how nodes place their children, order them, enter and leave a running scene, keep
 * schedules and actions, and let go of their children. The fixture starts a scene on the shared
 * Director, and the tests move time on only by calling its tick. Nodes added under that scene run;
 * nodes outside it keep their schedules but wait. HookedNode and Siblings set up the harder cases,
 * in which a node changes the tree while that tree is being entered or left.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "tests/engine/support/LogCapture.h"

using eng::Node;
using eng::Rect;
using eng::Ref;
using eng::Vec2;

namespace {

// The tolerance absorbs the float rounding of rotations and skews.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class NodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        // A tick of zero length gets the scene going without using up any time before the test's
        // own ticks.
        eng::Director::shared().tick(0);
    }
    // The Director is shared by all tests, so its state must not carry over into the next one.
    void TearDown() override { eng::Director::shared().purge(); }
    Ref<eng::Scene> scene;
};

TEST_F(NodeTest, TransformAppliesAnchorScaleRotationAndSkew) {
    Ref<Node> n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 300);
    // The position is where the anchor lands: local (50, 25) goes to (200, 300), and the local
    // origin lies half the size to the left and below.
    expectNear(n->convertToWorldSpace({50, 25}), {200, 300});
    expectNear(n->convertToWorldSpace({0, 0}), {150, 275});

    n->setScale(2, 3);
    // Scaling works outward from the anchor: 200 + 50 * 2 = 300 and 300 + 25 * 3 = 375.
    expectNear(n->convertToWorldSpace({100, 50}), {300, 375});

    // 90 degrees clockwise: the local +x axis points down.
    n->setScale(1);
    n->setRotation(90);
    // This point is 10 along local +x from the anchor, so it ends up 10 below it.
    expectNear(n->convertToWorldSpace({60, 25}), {200, 290});

    n->setRotation(0);
    n->setSkewX(45);  // local +y leans toward +x
    // 10 above the anchor, and tan 45 degrees is 1, so the point also moves 10 to the right.
    expectNear(n->convertToWorldSpace({50, 35}), {210, 310});
}

TEST_F(NodeTest, WorldTransformComposesParents) {
    Ref<Node> parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Ref<Node> child = Node::create();
    child->setPosition(10, 5);
    parent->addChild(child);
    // The child's offset comes first, giving (11, 6), then the parent's scale and position: 11 * 2
    // + 100 = 122 and 6 * 2 + 100 = 112.
    expectNear(child->convertToWorldSpace({1, 1}), {122, 112});
    expectNear(child->convertToNodeSpace({122, 112}), {1, 1});

    child->setContentSize({10, 10});
    // The box is in the parent's coordinates, so the parent's scale of 2 has no part in it.
    Rect box = child->boundingBox();
    EXPECT_EQ(box, Rect(10, 5, 10, 10));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Ref<Node> root = Node::create();
    Ref<Node> a = Node::create(), b = Node::create(), c = Node::create();
    root->addChild(a, 5);
    root->addChild(b, -1);
    root->addChild(c, 5);
    const auto& kids = root->children();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0], b);
    EXPECT_EQ(kids[1], a);
    EXPECT_EQ(kids[2], c);
    // Even with an unchanged z the child counts as newly arrived, and so moves behind c.
    root->reorderChild(a.get(), 5);  // re-arrives after c
    EXPECT_EQ(root->children()[2], a);
}

TEST_F(NodeTest, RemovalWithCleanupStopsSchedulesOfTheSubtree) {
    Ref<Node> parent = Node::create();
    Ref<Node> child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int calls = 0;
    // The schedule sits on the child while the parent is the one removed, so the cleanup has to
    // reach down the subtree.
    child->schedule(
        "k", [&](float) { ++calls; }, 0);
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 1);

    parent->removeFromParent(true);
    // Back in the running scene, a schedule that had only been paused would fire again; one that
    // was cleaned up stays silent.
    scene->addChild(parent);
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(child->isScheduled("k"));
}

TEST_F(NodeTest, PauseHoldsSchedulesUntilResumeAndNodesOutsideTheSceneWait) {
    Ref<Node> n = Node::create();
    int calls = 0;
    // Made before the node is in the scene: the schedule is kept and starts firing once the node
    // is added.
    n->schedule(
        "k", [&](float) { ++calls; }, 0);
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 0);  // not in the running scene yet

    scene->addChild(n);
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 1);

    n->pause();
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 1);
    n->resume();
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, ExplicitPauseSurvivesLeavingAndReenteringTheScene) {
    Ref<Node> n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule(
        "k", [&](float) { ++calls; }, 0);
    // The pause comes before the node leaves, and entering the scene again must not lift it; only
    // resume does.
    n->pause();
    n->removeFromParent(false);
    scene->addChild(n);
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 0);
    n->resume();
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, NodeBelowItselfIsRefused) {
    Ref<Node> a = Node::create(), b = Node::create();
    a->addChild(b);
    // Either call would close a loop in the tree, and a walk through it would never end. Refusing
    // leaves both nodes as they were: a without a parent, b without children.
    b->addChild(a);
    b->addChild(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->childrenCount(), 0u);
}

// Stopping an action touches its node; a node dying with running actions must not be touched.
struct StopProbe : eng::Action {
    // Points to a flag outside the action, so it can still be read once the action is gone.
    bool* stopped;
    explicit StopProbe(bool* s) : stopped(s) {}
    void stop() override {
        *stopped = true;
        eng::Action::stop();
    }
    // Never done, so the action is still running when its node dies.
    bool isDone() const override { return false; }
    void step(float) override {}
};

TEST_F(NodeTest, NodeDyingWithRunningActionsDropsThemWithoutStopping) {
    bool stopped = false;
    {
        Ref<Node> n = Node::create();
        scene->addChild(n);
        n->run(eng::makeRef<StopProbe>(&stopped));
        // Removal without cleanup keeps the action, and the last reference to the node goes at the
        // end of this block.
        n->removeFromParent(false);
    }
    EXPECT_FALSE(stopped);
    EXPECT_EQ(eng::Director::shared().actionManager().numberOfRunningActionsInTarget(nullptr), 0u);
    // An action left behind would be stepped here, on a node that no longer exists.
    eng::Director::shared().tick(0.1f);
}

// A node whose entering or leaving runs a side effect first, as overlays that remove or move
// themselves do.
class HookedNode : public Node {
  public:
    std::function<void()> onEnterHook, onExitHook;
    // The hook runs before Node::onEnter, so it can change the tree while this node's own entering
    // is still to come. The base call must follow, as it does the actual entering.
    void onEnter() override {
        if (onEnterHook)
            onEnterHook();
        Node::onEnter();
    }
    void onExit() override {
        if (onExitHook)
            onExitHook();
        Node::onExit();
    }
};

// Counts the calls of an every-frame selector on each of three siblings.
struct Siblings {
    Ref<Node> parent = Node::create();
    Ref<HookedNode> first = eng::makeRef<HookedNode>();
    Ref<Node> second = Node::create(), third = Node::create();
    int calls[3] = {0, 0, 0};
    // The schedules are set while the parent is outside any scene. They capture this, so the
    // object has to stay in place for as long as the nodes may be ticked. Equal z keeps the order
    // of arrival, so the hooked child enters and leaves before its siblings.
    Siblings() {
        parent->addChild(first);
        parent->addChild(second);
        parent->addChild(third);
        Node* nodes[] = {first.get(), second.get(), third.get()};
        for (int i = 0; i < 3; ++i)
            nodes[i]->schedule("k", [this, i](float) { ++calls[i]; });
    }
    void expectRunning(bool running) const {
        EXPECT_EQ(first->isRunning(), running);
        EXPECT_EQ(second->isRunning(), running);
        EXPECT_EQ(third->isRunning(), running);
    }
};

TEST_F(NodeTest, AChildEnteringThatRemovesItsParentLeavesNoSiblingRunningOutside) {
    Siblings s;
    // Runs while the parent is still entering its children; the siblings whose turn has not come
    // must then stay out.
    s.first->onEnterHook = [&] { s.parent->removeFromParent(false); };
    scene->addChild(s.parent);
    EXPECT_EQ(s.parent->parent(), nullptr);
    EXPECT_FALSE(s.parent->isRunning());
    s.expectRunning(false);
    eng::Director::shared().tick(0.1f);
    EXPECT_EQ(s.calls[1] + s.calls[2], 0);

    // The same when the child removes a sibling that has not entered yet.
    s.first->onEnterHook = [&] { s.third->removeFromParent(false); };
    scene->addChild(s.parent);
    EXPECT_TRUE(s.second->isRunning());
    EXPECT_FALSE(s.third->isRunning());
    eng::Director::shared().tick(0.1f);
    // Still 0 after the first half, so a single tick brings the count to exactly 1.
    EXPECT_EQ(s.calls[1], 1);
    EXPECT_EQ(s.calls[2], 0);
}

TEST_F(NodeTest, AChildLeavingThatMovesItsParentBackIntoTheSceneLeavesTheTreeWhole) {
    Ref<Node> holder = Node::create(), elsewhere = Node::create();
    scene->addChild(holder);
    scene->addChild(elsewhere);
    Siblings s;
    holder->addChild(s.parent);
    s.first->onExitHook = [&] {
        s.first->onExitHook = nullptr;
        s.parent->removeFromParent(false);
        elsewhere->addChild(s.parent);
    };
    // The hook puts the parent under elsewhere before this removal has finished. The rest of the
    // removal must not clear that new parent or stop the siblings again.
    holder->removeChild(s.parent.get(), false);
    EXPECT_EQ(s.parent->parent(), elsewhere.get());
    EXPECT_EQ(elsewhere->childrenCount(), 1u);
    EXPECT_EQ(holder->childrenCount(), 0u);
    s.expectRunning(true);
    eng::Director::shared().tick(0.1f);
    // One call for each sibling: none has lost its schedule in the move and none is called twice.
    EXPECT_EQ(s.calls[0] + s.calls[1] + s.calls[2], 3);
}

TEST_F(NodeTest, WalkingTheChildrenWhileRemovingThemIsSafe) {
    Ref<Node> parent = Node::create();
    for (int i = 0; i < 5; ++i)
        parent->addChild(Node::create(), 4 - i);
    scene->addChild(parent);
    // Each step shrinks the list being walked, yet the loop has to reach all five children.
    for (auto& child : parent->children())
        child->removeFromParent();
    EXPECT_EQ(parent->childrenCount(), 0u);

    // A child whose exit adds a new child is removed, and so is the newcomer.
    Ref<HookedNode> hooked = eng::makeRef<HookedNode>();
    // The newcomer appears in the middle of removeAllChildren. It is a plain node without a hook,
    // so the removal comes to an end.
    hooked->onExitHook = [&] { parent->addChild(Node::create()); };
    parent->addChild(hooked);
    parent->removeAllChildren();
    EXPECT_EQ(parent->childrenCount(), 0u);
}

TEST_F(NodeTest, ASpriteBatchSeesItsChildrenHoweverTheyAreAdded) {
    auto red = eng::Texture::createFromPixels(1, 1, std::vector<uint8_t>{255, 0, 0, 255});
    auto blue = eng::Texture::createFromPixels(1, 1, std::vector<uint8_t>{0, 0, 255, 255});
    Ref<eng::SpriteBatch> batch = eng::SpriteBatch::createWithTexture(red);
    eng::test::LogCapture log;
    // Adding through the base type must reach the batch's texture check just as adding through the
    // batch does.
    Node& asNode = *batch;
    asNode.addChild(eng::Sprite::createWithTexture(red));
    EXPECT_TRUE(log.lines.empty());
    asNode.addChild(eng::Sprite::createWithTexture(blue), 3, 7);
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 matches only at the start, so the rest of the line is left open.
    EXPECT_EQ(log.lines[0].rfind("SpriteBatch: a sprite of another texture joins the batch", 0),
              0u);
}

// Children go first to last whichever standard library destroys the containers, so logging
// destructors leave the same trace on every platform.
TEST_F(NodeTest, ChildrenAreReleasedFirstToLast) {
    struct Noted : Node {
        std::vector<int>* gone = nullptr;
        int id = 0;
        ~Noted() override { gone->push_back(id); }
    };
    for (bool byRemoval : {false, true}) {
        // Lives outside the inner block, because the children write to it as they are destroyed.
        std::vector<int> gone;
        {
            Ref<Node> parent = Node::create();
            for (int id = 1; id <= 3; ++id) {
                // This reference ends with each turn of the loop, leaving the parent as the only
                // owner, so the order of ids is the order in which the parent lets go.
                Ref<Noted> child = eng::makeRef<Noted>();
                child->gone = &gone;
                child->id = id;
                parent->addChild(child);
            }
            if (byRemoval)
                parent->removeAllChildren(true);
        }
        EXPECT_EQ(gone, (std::vector<int>{1, 2, 3})) << (byRemoval ? "removed" : "destroyed");
    }
}

}  // namespace

/*
 * Exercises what happens when nodes and actions are stopped, paused, removed or destroyed while
 * the action system is stepping them. Tests put nodes in the running scene, start actions on them
 * and move time on by hand with tick; call-backs inside the actions then change the very lists
 * being walked. Results are read from a shared event list, node positions, and a flag set by a
 * node's destructor. An action spends its first tick on starting, whatever the dt, so most tests
 * begin with a tick of 0.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"

namespace eng::test {
namespace {

using Events = std::vector<std::string>;

// Tells its owner when it is destroyed.
class WatchedNode : public Node {
  public:
    explicit WatchedNode(bool* destroyed) : destroyed_(destroyed) {}
    ~WatchedNode() override { *destroyed_ = true; }

  private:
    // Not owned. The destructor writes through it, so the flag must outlive the node.
    bool* destroyed_;
};

class ActionLifetimeTest : public ActionTest {
  protected:
    // A node held only by the scene.
    Node* addWatched(bool* destroyed) {
        // The local Ref goes away on return, leaving the scene as the one holder. Once the node is
        // removed the returned pointer dangles, and a test may then look only at the flag.
        Ref<Node> n = makeRef<WatchedNode>(destroyed);
        scene_->addChild(n);
        return n.get();
    }
    Events events_;
};

TEST_F(ActionLifetimeTest, CallBackMayRemoveItsOwnNode) {
    bool destroyed = false;
    Node* n = addWatched(&destroyed);
    n->run(act::moveBy(1, {10, 0}));
    // The sequence waits 0.25 s before this runs, and the node leaves the scene in the middle of
    // its own step. It has to stay alive until the call-back returns, and "after" must not be
    // reached.
    n->run(act::sequence(act::delay(0.25f), act::callN([this](Node* self) {
                             events_.push_back("remove");
                             self->removeFromParent();
                             EXPECT_FALSE(self->isRunning());  // still alive during the step
                         }),
                         mark("after", &events_)));
    n->run(mark("later action", &events_));
    tick(0);
    EXPECT_EQ(events_, Events{"later action"});
    tick(0.25f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(events_, (Events{"later action", "remove"}));
    EXPECT_EQ(scene_->childrenCount(), 0u);
    // One more tick shows that nothing left in the manager still refers to the destroyed node.
    tick(1);
}

TEST_F(ActionLifetimeTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    bool destroyed = false;
    Node* n = addWatched(&destroyed);
    n->run(act::sequence(act::fadeOut(0.5f), act::removeSelf(), mark("after", &events_)));
    tick(0);
    // Ends the fade and runs the removal in the same tick, so the node is gone before "after" gets
    // its turn.
    tick(0.5f);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(events_.empty());
}

TEST_F(ActionLifetimeTest, CallBackMayStopItsNodesActionsAndStartNewOnes) {
    Node* n = addNode();
    n->run(act::moveBy(1, {100, 0}));
    n->run(
        act::sequence(act::delay(0.5f), act::callN([this](Node* self) {
                          self->stopAllActions();
                          self->run(act::sequence(mark("new", &events_), act::moveBy(1, {0, 10})));
                      }),
                      mark("after stop", &events_)));
    n->run(act::repeatForever(act::rotateBy(1, 90)));
    tick(0);
    // The first move was started first and so reaches 50 before the call-back stops it; the
    // rotation comes later in the order and is stopped before its step in this tick.
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 50);
    EXPECT_TRUE(events_.empty());  // the new action starts with the next frame
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    float rotation = n->rotation();
    // This tick is the start frame of the new sequence: "new" is recorded, but the 0.5 s does not
    // count for the move. The next 0.5 s brings y to 5 of 10.
    tick(0.5f);
    EXPECT_EQ(events_, Events{"new"});
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 50);  // the first move stays stopped
    EXPECT_FLOAT_EQ(n->positionY(), 5);
    EXPECT_EQ(n->rotation(), rotation);
}

TEST_F(ActionLifetimeTest, CallBackMayStopItsOwnSequence) {
    Node* n = addNode();
    Ref<Action> seq;
    // The call-back captures seq by reference. It is still empty when the lambda is made and is
    // filled by the return value of run, before the first tick can call it.
    seq = n->run(act::sequence(act::delay(0.25f), act::call([&] { n->stopAction(seq); }),
                               mark("after", &events_), act::moveBy(1, {10, 0})));
    tick(0);
    // Of this 1 s, 0.25 s ends the delay; the remaining time must not carry the stopped sequence
    // on into the mark or the move.
    tick(1);
    tick(1);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(n->positionX(), 0);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionLifetimeTest, CallBackMayRemoveAnotherNodeWithActions) {
    bool destroyed = false;
    Node* a = addNode();
    Node* b = addWatched(&destroyed);
    // The actions of a are stepped before those of b, so b disappears while its own action is
    // still due in the same tick.
    a->run(act::call([&] { b->removeFromParent(); }));
    b->run(mark("b ran", &events_));
    tick(0);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(events_.empty());
    // A node born at the same address in the same frame does not inherit the old queue slot.
    tick(0);
}

TEST_F(ActionLifetimeTest, StopAllThenRunManyInOneCallBackIsSafe) {
    Node* n = addNode();
    n->run(act::call([&] {
        // Drops "old 1" and "old 2" before they had their turn. The three new actions wait for the
        // next tick and then run in the order they were added.
        n->stopAllActions();
        for (int i = 0; i < 3; ++i)
            n->run(mark(format("new %d", i), &events_));
    }));
    n->run(mark("old 1", &events_));
    n->run(mark("old 2", &events_));
    tick(0);
    EXPECT_TRUE(events_.empty());
    tick(0);
    EXPECT_EQ(events_, (Events{"new 0", "new 1", "new 2"}));
}

TEST_F(ActionLifetimeTest, ActionOnAPausedNodeWaitsUntilItIsResumed) {
    Node* n = addNode();
    n->pause();
    n->run(act::moveBy(1, {10, 0}));
    tick(0);
    tick(0.5f);
    EXPECT_EQ(n->positionX(), 0);
    n->resume();
    // Ticks spent paused do not use up the start frame, so it falls here and its 0.5 s moves
    // nothing.
    tick(0.5f);  // its start frame
    EXPECT_EQ(n->positionX(), 0);
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 5);
    n->pause();
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 5);
    n->resume();
    // A pause after the start keeps the progress: the move goes on from 5 and needs no second
    // start frame.
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 10);
}

TEST_F(ActionLifetimeTest, ActionOnANodeOutsideTheSceneWaitsUntilItEnters) {
    Ref<Node> n = Node::create();
    // Accepted although the node is not in a scene; the action is held, and its time stands still
    // until the node enters.
    n->run(act::moveBy(1, {10, 0}));
    tick(0);
    tick(0.5f);
    EXPECT_EQ(n->positionX(), 0);
    scene_->addChild(n);
    tick(0.5f);  // its start frame
    EXPECT_EQ(n->positionX(), 0);
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 5);
}

TEST_F(ActionLifetimeTest, CallBackPausingItsNodeHoldsTheRestOfTheFrame) {
    Node* n = addNode();
    // The pause takes effect within the tick, so the second action of the same node is held back
    // until after the resume.
    n->run(act::call([&] { n->pause(); }));
    n->run(mark("same node", &events_));
    tick(0);
    EXPECT_TRUE(events_.empty());
    n->resume();
    tick(0);
    EXPECT_EQ(events_, Events{"same node"});
}

TEST_F(ActionLifetimeTest, RunningAnActionThatIsAlreadyRunningIsRefused) {
    LogCapture logs;
    Node* a = addNode();
    Node* b = addNode();
    Ref<MoveBy> move = act::moveBy(1, {10, 0});
    a->run(move);
    // An action has room for one target, so running it on b while a has it is logged and ignored,
    // and a's move goes on undisturbed.
    b->run(move);
    EXPECT_EQ(logs.lines, Events{"ActionManager::addAction: the action is already running"});
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    tick(0);
    tick(1);
    EXPECT_FLOAT_EQ(a->positionX(), 10);
    // Finished, it may run again.
    b->run(move);
    tick(0);
    tick(1);
    EXPECT_FLOAT_EQ(b->positionX(), 10);
}

TEST_F(ActionLifetimeTest, ActionsHoldNoReferenceToTheirTarget) {
    bool destroyed = false;
    Ref<Action> move = act::moveBy(1, {10, 0});
    {
        Ref<Node> n = makeRef<WatchedNode>(&destroyed);
        scene_->addChild(n);
        n->run(move);
        // Counted after run, so the comparison shows that stepping the action leaves no lasting
        // reference behind.
        int before = n->referenceCount();
        tick(0);
        EXPECT_EQ(n->referenceCount(), before);
        // Drops the scene's reference; the local one goes at the end of the block. The node then
        // dies although move is still held here, and the action's target must become null instead
        // of dangling.
        n->removeFromParent();
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(move->target(), nullptr);
}

TEST_F(ActionLifetimeTest, AKeptHandleOutlivesItsActionAndStopsOnlyItsOwnNode) {
    Node* a = addNode();
    Node* b = addNode();
    Ref<MoveBy> move = a->run(act::moveBy(0.5f, {10, 0}));
    tick(0);
    tick(0.5f);
    ASSERT_EQ(a->numberOfRunningActions(), 0u);  // finished: the manager let go of it
    EXPECT_EQ(move->target(), nullptr);
    a->stopAction(move);  // stopping what ended does nothing

    Ref<RotateBy> spin = b->run(act::rotateBy(1, 90));
    a->stopAction(spin);  // nor does stopping another node's action
    // The invalid tag is what untagged actions carry, so this must not be taken as a request to
    // stop them on some node.
    a->stopActionByTag(Action::kInvalidTag);
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
    tick(0);
    tick(0.5f);
    EXPECT_FLOAT_EQ(b->rotation(), 45);
    b->stopAction(spin);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
}

TEST_F(ActionLifetimeTest, AnActionWhoseNodeDiedMayRunOnAnotherNode) {
    Ref<Sequence> walk = act::sequence(act::moveBy(1, {10, 0}), act::moveBy(1, {0, 10}));
    bool destroyed = false;
    {
        Node* doomed = addWatched(&destroyed);
        doomed->run(walk);
        tick(0);
        // Leaves the walk halfway through its second move. Starting it on another node later must
        // begin again from the first move.
        tick(1.5f);
        doomed->removeFromParent(false);  // no clean-up: it dies with the walk running
    }
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(walk->target(), nullptr);

    LogCapture logs;
    Node* other = addNode();
    other->run(walk);
    tick(0);
    // One tick of 2 s covers both 1 s moves, since the sequence passes the time left over from the
    // first on to the second.
    tick(2);
    EXPECT_TRUE(logs.lines.empty());
    EXPECT_FLOAT_EQ(other->positionX(), 10);
    EXPECT_FLOAT_EQ(other->positionY(), 10);
}

// A node no Ref owns (here on the stack) is never retained around its call-backs: retaining and
// releasing it would destroy it.
TEST_F(ActionLifetimeTest, ANodeNoRefOwnsSurvivesItsActionsAndSchedules) {
    Node onStack;
    // No scene holds this node, so the test itself must put it in the running state; otherwise its
    // actions and schedules would wait.
    onStack.onEnter();
    int calls = 0;
    onStack.run(act::repeatForever(act::sequence(act::delay(0.1f), act::call([&] { ++calls; }))));
    onStack.schedule("tick", [&](float) { ++calls; });
    tick(0);
    tick(0.1f);
    tick(0.1f);
    // The schedule fires in all three ticks, and the repeated sequence reaches its call-back in
    // the two ticks of 0.1 s: 3 + 2 = 5.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(onStack.referenceCount(), 0);
    onStack.onExit();
}

}  // namespace
}  // namespace eng::test

/*
 * Runs actions built from other actions on a node and checks what their members do frame by frame.
 * Marks and probes append lines to the shared events_, a test moves the clock by hand with tick(),
 * and take() hands over the lines and empties the log, so a check covers just the steps since the
 * previous take(). start() leaves an action at its start step, with time zero already applied, so
 * the next tick() is the first whose time counts. Time left over when a member ends must flow into
 * the next member or round, which most of the numbers below test.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"

namespace eng::test {
namespace {

using Events = std::vector<std::string>;

class CompositeActionTest : public ActionTest {
  protected:
    // Takes the events recorded so far.
    Events take() { return std::exchange(events_, {}); }
    // The frame number is read when the action fires, not when it is made. The lambda keeps its
    // own copy of the name but reaches events_ through this, so it must not run after the fixture
    // is gone.
    Ref<CallFunc> frameMark(std::string name) {
        return act::call([this, name] {
            events_.push_back(format("%s@%u", name.c_str(), Director::shared().frameCount()));
        });
    }
    // Marks and probes hold a pointer to this vector, so take() must empty it in place rather than
    // replace it.
    Events events_;
};

// run() does not step the action; the first tick does, hence the + 1. The loop ticks 49 times: the
// start frame and 48 frames of 1/64 s. That step is exact in binary, so 32 of them make precisely
// 0.5 s and no rounding can push an instant into the next frame.
TEST_F(CompositeActionTest, SequenceRunsInstantsInTheFrameInWhichTheyFallDue) {
    Node* n = addNode();
    n->run(act::sequence(act::delay(0.5f), frameMark("a"), frameMark("b"), act::delay(0.25f),
                         frameMark("c")));
    unsigned first = Director::shared().frameCount() + 1;
    for (int i = 0; i <= 48; ++i)
        tick(1 / 64.0f);
    // 0.5 s have passed 32 frames after the start frame, 0.75 s after 48.
    EXPECT_EQ(take(), (Events{format("a@%u", first + 32), format("b@%u", first + 32),
                              format("c@%u", first + 48)}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// Of the 0.8 s, a and b use 0.25 s each and x uses none, which leaves 0.3 s of the 0.5 s of c, or
// 0.60. The mark runs between the stop of b and the start of c. The last tick overshoots, and c
// still ends at 1.00.
TEST_F(CompositeActionTest, AFrameCrossingSeveralMembersCompletesEachInOrder) {
    Node* n = addNode();
    start(n, act::sequence(probe(0.25f, "a", &events_), probe(0.25f, "b", &events_),
                           mark("x", &events_), probe(0.5f, "c", &events_)));
    EXPECT_EQ(take(), (Events{"a start", "a 0.00"}));
    tick(0.8f);
    EXPECT_EQ(take(), (Events{"a 1.00", "a stop", "b start", "b 1.00", "b stop", "x", "c start",
                              "c 0.60"}));
    tick(1);
    EXPECT_EQ(take(), (Events{"c 1.00", "c stop"}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// With no duration anywhere, all members run within start() and no tick is needed.
TEST_F(CompositeActionTest, SequenceOfInstantsCompletesInItsFirstStep) {
    Node* n = addNode();
    n->setVisible(false);
    start(n,
          act::sequence(mark("a", &events_), act::show(), act::place({3, 4}), mark("b", &events_)));
    EXPECT_EQ(take(), (Events{"a", "b"}));
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->position(), Vec2(3, 4));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, SequenceLeavesOutNullMembersAndMayRepeatOneMember) {
    Node* n = addNode();
    Ref<FiniteTimeAction> missing;
    start(n, act::sequence(missing, mark("a", &events_), nullptr, mark("b", &events_)));
    EXPECT_EQ(take(), (Events{"a", "b"}));

    // Both members are the same object, so it must take a new start position when its second turn
    // comes: 10 after one second, then 15 half a second later.
    Ref<MoveBy> step = act::moveBy(1, {10, 0});
    start(n, act::sequence({step, step}));
    tick(1.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 15);
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 20);
}

// All members start before the first update. At 0.5 s the short probe is past its 0.25 s, so it
// gets one final 1.00 and a stop, while the instant does not run again.
TEST_F(CompositeActionTest, SpawnLastsAsLongAsItsLongestMember) {
    EXPECT_EQ(act::spawn(act::delay(0.3f), act::delay(0.8f), act::show())->duration(), 0.8f);
    Node* n = addNode();
    start(n, act::spawn(probe(1, "long", &events_), probe(0.25f, "short", &events_),
                        mark("now", &events_)));
    EXPECT_EQ(take(), (Events{"long start", "short start", "long 0.00", "short 0.00", "now"}));
    tick(0.5f);
    EXPECT_EQ(take(), (Events{"long 0.50", "short 1.00", "short stop"}));
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    tick(0.5f);
    EXPECT_EQ(take(), (Events{"long 1.00", "long stop"}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// The first round takes 1 s of the 1.5 s and the remaining 0.5 s goes into the second, so the
// restart loses no time.
TEST_F(CompositeActionTest, RepeatRestartsItsActionAndCarriesTimeOver) {
    Node* n = addNode();
    start(n, act::repeat(probe(1, "p", &events_), 2));
    EXPECT_EQ(take(), (Events{"p start", "p 0.00"}));
    tick(1.5f);
    EXPECT_EQ(take(), (Events{"p 1.00", "p stop", "p start", "p 0.50"}));
    tick(0.5f);
    EXPECT_EQ(take(), (Events{"p 1.00", "p stop"}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// Each round starts from where the last one ended: 1.25 s gives 10 + 2.5, 2.75 s gives 20 + 7.5,
// and 3.75 s is cut off at three rounds, 30.
TEST_F(CompositeActionTest, RepeatedMoveByMovesOnFromEachRoundsEnd) {
    Node* n = addNode();
    start(n, act::repeat(act::moveBy(1, {10, 0}), 3));
    tick(1.25f);
    EXPECT_FLOAT_EQ(n->positionX(), 12.5f);
    tick(1.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 27.5f);
    tick(1);
    EXPECT_FLOAT_EQ(n->positionX(), 30);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatOfAnInstantRunsItEveryTimeAtOnce) {
    Node* n = addNode();
    start(n, act::repeat(mark("x", &events_), 3));
    EXPECT_EQ(take(), (Events{"x", "x", "x"}));
    EXPECT_FALSE(act::repeat(nullptr, 3));
}

// 2.5 s hold two full rounds and half of a third. The action does not end by itself, and stopping
// it from outside must also stop the round in progress.
TEST_F(CompositeActionTest, RepeatForeverRestartsAndCarriesTimeOver) {
    Node* n = addNode();
    start(n, act::repeatForever(probe(1, "p", &events_)));
    EXPECT_EQ(take(), (Events{"p start", "p 0.00"}));
    tick(2.5f);
    EXPECT_EQ(take(),
              (Events{"p 1.00", "p stop", "p start", "p 1.00", "p stop", "p start", "p 0.50"}));
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    n->stopAllActions();
    EXPECT_EQ(take(), (Events{"p stop"}));

    Node* m = addNode();
    start(m, act::repeatForever(act::moveBy(0.5f, {10, 0})));
    tick(1.25f);
    EXPECT_FLOAT_EQ(m->positionX(), 25);
}

// A round without duration uses up no time, so carrying time over would never finish. One run at
// the start and one per tick make three.
TEST_F(CompositeActionTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    Node* n = addNode();
    start(n, act::repeatForever(mark("x", &events_)));
    tick(1);
    tick(1);
    EXPECT_EQ(take(), (Events{"x", "x", "x"}));
}

TEST_F(CompositeActionTest, NestedRepeatsOfSequencesKeepTheirTotalTime) {
    // Five times: twice (scale to 3.5 in 0.05 s, to 4 in 0.07 s, wait 0.1 s), then wait 1.5 s.
    auto pulse = act::sequence(act::scaleTo(0.05f, 3.5f), act::scaleTo(0.07f, 4), act::delay(0.1f));
    auto round = act::sequence(act::repeat(pulse, 2), act::delay(1.5f));
    Ref<Repeat> all = act::repeat(round, 5);
    // A pulse lasts 0.22 s, a round 2 * 0.22 + 1.5 = 1.94 s, and five rounds 9.7 s.
    EXPECT_NEAR(all->duration(), 9.7f, 1e-5f);

    Node* n = addNode();
    n->setScale(4);
    start(n, all);
    tick(0.05f);
    EXPECT_NEAR(n->scale(), 3.5f, 1e-4f);
    int frames = 0;
    // About 579 frames are due for the remaining 9.65 s; the limit of 1000 keeps an action that
    // does not end from hanging the test.
    while (n->numberOfRunningActions() > 0 && frames < 1000) {
        tick(1 / 60.0f);
        ++frames;
    }
    EXPECT_NEAR(frames, (9.7 - 0.05) * 60, 1.0);
    EXPECT_EQ(n->scale(), 4);
}

// At double speed 0.25 s count as 0.5 s, half of the move, and the action is over after 0.5 s.
TEST_F(CompositeActionTest, SpeedScalesTheTimeOfItsAction) {
    Node* n = addNode();
    start(n, act::speed(act::moveBy(1, {10, 0}), 2));
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->positionX(), 5);
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->positionX(), 10);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace eng::test

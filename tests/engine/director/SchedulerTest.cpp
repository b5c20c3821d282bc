/*
 * Steps a local Scheduler with chosen frame times and checks which callbacks run, in which order
 * and with what time step. Two kinds of entry appear: one update per target, ordered by priority,
 * and keyed callbacks with an interval, a repeat count and a delay. Callbacks record into local
 * variables captured by reference, so these must outlive the last update call. Later tests change
 * the schedule from inside a callback or let a target die, where entry lifetime matters most.
 */
#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using eng::Node;
using eng::Ref;
using eng::Scheduler;

namespace {

// A node in the running scene, as scheduled nodes normally are.
Ref<Node> makeTarget() {
    Ref<Node> n = Node::create();
    n->onEnter();
    return n;
}

// Lower numbers run first, so b at -5 goes ahead although it was scheduled second; a and c tie at
// 0 and keep their scheduling order.
TEST(Scheduler, UpdatesRunByPriorityThenOrderOfScheduling) {
    Scheduler s;
    std::vector<std::string> calls;
    Ref<Node> a = makeTarget(), b = makeTarget(), c = makeTarget();
    s.scheduleUpdate(a.get(), 0, [&](float) { calls.push_back("a"); });
    s.scheduleUpdate(b.get(), -5, [&](float) { calls.push_back("b"); });
    s.scheduleUpdate(c.get(), 0, [&](float) { calls.push_back("c"); });
    s.update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Scheduler, PausedTargetNeitherRunsNorAccumulatesTime) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    int updates = 0;
    std::vector<float> fired;
    s.scheduleUpdate(t.get(), 0, [&](float) { ++updates; });
    s.schedule(
        t.get(), "tick", [&](float dt) { fired.push_back(dt); }, 1.0f);

    s.update(0.6f);
    t->pause();
    for (int i = 0; i < 10; ++i)
        s.update(0.6f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(fired.empty());

    t->resume();
    s.update(0.3f);  // 0.9 s of unpaused time: not yet due
    EXPECT_TRUE(fired.empty());
    s.update(0.2f);
    ASSERT_EQ(fired.size(), 1u);
    // 0.6 + 0.3 + 0.2 = 1.1 s have passed unpaused, but the callback receives its interval of 1.0,
    // not the time that really elapsed.
    EXPECT_FLOAT_EQ(fired[0], 1.0f);
    EXPECT_EQ(updates, 3);
}

TEST(Scheduler, ScheduleOnAPausedTargetWaitsForResume) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    t->pause();
    int calls = 0;
    // The last three arguments are interval, repeat count and delay. A repeat count of 0 means one
    // call, after which the entry is gone.
    s.schedule(
        t.get(), "once", [&](float) { ++calls; }, 0, 0, 0.5f);
    s.update(1.0f);
    EXPECT_EQ(calls, 0);
    t->resume();
    // The second spent paused does not count towards the delay, so the full 0.5 s is still needed
    // here.
    s.update(0.5f);
    EXPECT_EQ(calls, 1);
    s.update(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.isScheduled(t.get(), "once"));
}

TEST(Scheduler, DelayIntervalAndRepeatCount) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    std::vector<int> frames;
    int frame = 0;
    // First call after 0.3 s, then every 0.2 s, two more times.
    s.schedule(
        t.get(), "k", [&](float) { frames.push_back(frame); }, 0.2f, 2, 0.3f);
    // The loop counter is the variable the callback reads. Calls fall at 0.3, 0.5 and 0.7 s, and
    // running on to 1.2 s would expose a fourth one.
    for (frame = 1; frame <= 12; ++frame)
        s.update(0.1f);
    EXPECT_EQ(frames, (std::vector<int>{3, 5, 7}));
}

TEST(Scheduler, IntervalsKeepTimeOverManyFramesAndCatchUpOnLongOnes) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    std::vector<int> frames;
    int frame = 0;
    s.schedule(
        t.get(), "second",
        [&](float dt) {
            EXPECT_FLOAT_EQ(dt, 1.0f);
            frames.push_back(frame);
        },
        1.0f);
    // 600 frames of 1/60 s make 10 s. Calls landing exactly on frames 60 and 600 show that neither
    // rounding nor leftover time builds up.
    for (frame = 1; frame <= 600; ++frame)
        s.update(1.0f / 60);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames[0], 60);
    EXPECT_EQ(frames[9], 600);

    int calls = 0;
    s.schedule(
        t.get(), "fast", [&](float) { ++calls; }, 0.1f);
    // Each 0.5 s frame is worth five intervals of 0.1 s, and all five calls are made: 10 x 5 = 50.
    for (int i = 0; i < 10; ++i)
        s.update(0.5f);
    EXPECT_EQ(calls, 50);
}

TEST(Scheduler, SchedulingAKeyAgainReplacesItsCallbackAndTiming) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    std::vector<std::string> calls;
    s.schedule(
        t.get(), "k", [&](float) { calls.push_back("old"); }, 0, 0, 5.0f);
    s.update(0.5f);
    s.schedule(
        t.get(), "k", [&](float) { calls.push_back("new"); }, 0, 0, 1.0f);
    // Adds 5 s to the 0.5 s already run, which passes the old callback's 5 s delay; had it
    // survived, "old" would appear too.
    for (int i = 0; i < 10; ++i)
        s.update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST(Scheduler, CallbacksMayUnscheduleAndScheduleDuringTheFrame) {
    Scheduler s;
    Ref<Node> a = makeTarget(), b = makeTarget();
    int aCalls = 0, bCalls = 0, lateCalls = 0;
    // Runs before b's update because of its lower priority, so removing b here must stop a call
    // still due in this frame. It also replaces itself, and the replacement must wait for the next
    // frame, which keeps aCalls at 1. The keyed entry added for b is independent of the update
    // just removed.
    s.scheduleUpdate(a.get(), 0, [&](float) {
        ++aCalls;
        s.unscheduleUpdate(b.get());
        s.scheduleUpdate(a.get(), 0, [&](float) { ++aCalls; });
        s.schedule(
            b.get(), "late", [&](float) { ++lateCalls; }, 0);
    });
    s.scheduleUpdate(b.get(), 1, [&](float) { ++bCalls; });
    s.update(0.1f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(lateCalls, 0);  // added during the frame: starts with the next one
    s.update(0.1f);
    EXPECT_EQ(lateCalls, 1);
}

TEST(Scheduler, TimeScaleStretchesTime) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    float seen = 0;
    s.scheduleUpdate(t.get(), 0, [&](float dt) { seen = dt; });
    s.setTimeScale(0.5f);
    s.update(0.2f);
    EXPECT_FLOAT_EQ(seen, 0.1f);
}

// A node that dies without unscheduling itself from this scheduler (nodes only unschedule from
// the director's): its entries are dropped, never called on freed memory.
TEST(Scheduler, EntriesOfANodeThatDiedAreDropped) {
    Scheduler s;
    int calls = 0;
    {
        Ref<Node> doomed = makeTarget();
        s.scheduleUpdate(doomed.get(), 0, [&](float) { ++calls; });
        // Interval 0 means a call on every frame, so the one frame before the node dies gives two
        // calls, one from each entry.
        s.schedule(
            doomed.get(), "k", [&](float) { ++calls; }, 0);
        s.update(0.1f);
    }
    s.update(0.1f);
    EXPECT_EQ(calls, 2);
    // A new node may be given the freed node's address, so an entry matched by address alone could
    // be taken for its own.
    Ref<Node> fresh = makeTarget();
    EXPECT_FALSE(s.isScheduled(fresh.get(), "k"));
}

// Counts the copies made of it.
struct CopyCounter {
    int* copies;
    std::string payload = "a capture long enough to need the heap when copied";
    CopyCounter(int* c) : copies(c) {}
    CopyCounter(const CopyCounter& o) : copies(o.copies), payload(o.payload) { ++*copies; }
    // Moves are not counted, since only a copy would duplicate the payload.
    CopyCounter(CopyCounter&&) = default;
    void operator()(float) const {}
};

TEST(Scheduler, CallbacksAreCalledWithoutBeingCopied) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    int copies = 0;
    s.scheduleUpdate(t.get(), 0, CopyCounter(&copies));
    s.schedule(t.get(), "k", CopyCounter(&copies), 0);
    // Due twice in each 0.1 s frame, so repeated calls within one frame are covered as well.
    s.schedule(t.get(), "slow", CopyCounter(&copies), 0.05f);
    // Copies made while storing the callbacks are allowed; counting starts with the calls.
    copies = 0;
    for (int i = 0; i < 10; ++i)
        s.update(0.1f);
    EXPECT_EQ(copies, 0);
}

// Rescheduling a key from inside its own call-back replaces the running call-back; the old one,
// with its captures, stays alive until it returns.
TEST(Scheduler, ACallbackReplacedDuringItsOwnCallLivesUntilItReturns) {
    Scheduler s;
    Ref<Node> t = makeTarget();
    std::vector<std::string> calls;
    auto label = std::make_shared<std::string>("first");
    s.schedule(
        t.get(), "k",
        [&, label](float) {
            s.schedule(
                t.get(), "k", [&](float) { calls.push_back("second"); }, 0);
            s.scheduleUpdate(t.get(), 0, [&](float) { calls.push_back("update"); });
            calls.push_back(*label);  // the capture is still there
        },
        0);
    // The running callback now holds the only reference to the string, so reading it after the
    // replacement works only if the old callback is still alive.
    label.reset();
    s.update(0.1f);
    s.update(0.1f);
    // The first frame adds only "first", since both new entries wait for the next one. There the
    // update runs ahead of the keyed callback, although it was scheduled after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "update", "second"}));
}

}  // namespace

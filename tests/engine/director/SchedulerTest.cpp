#include "engine/director/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::Object;
using eng::Ref;
using eng::Scheduler;

namespace {

struct Target : Object {};

TEST(Scheduler, UpdatesRunByPriorityThenOrderOfScheduling) {
    Scheduler s;
    std::vector<std::string> calls;
    Ref<Target> a = eng::makeRef<Target>(), b = eng::makeRef<Target>(), c = eng::makeRef<Target>();
    s.scheduleUpdate(a.get(), 0, false, [&](float) { calls.push_back("a"); });
    s.scheduleUpdate(b.get(), -5, false, [&](float) { calls.push_back("b"); });
    s.scheduleUpdate(c.get(), 0, false, [&](float) { calls.push_back("c"); });
    s.update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Scheduler, PausedTargetNeitherRunsNorAccumulatesTime) {
    Scheduler s;
    Ref<Target> t = eng::makeRef<Target>();
    int updates = 0;
    std::vector<float> fired;
    s.scheduleUpdate(t.get(), 0, false, [&](float) { ++updates; });
    s.schedule(
        t.get(), "tick", [&](float dt) { fired.push_back(dt); }, 1.0f);

    s.update(0.6f);
    s.pauseTarget(t.get());
    for (int i = 0; i < 10; ++i)
        s.update(0.6f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(fired.empty());

    s.resumeTarget(t.get());
    s.update(0.3f);  // 0.9 s of unpaused time: not yet due
    EXPECT_TRUE(fired.empty());
    s.update(0.2f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(fired[0], 1.0f);
    EXPECT_EQ(updates, 3);
}

TEST(Scheduler, ScheduleOnAPausedTargetWaitsForResume) {
    Scheduler s;
    Ref<Target> t = eng::makeRef<Target>();
    s.pauseTarget(t.get());
    int calls = 0;
    s.schedule(
        t.get(), "once", [&](float) { ++calls; }, 0, 0, 0.5f);
    s.update(1.0f);
    EXPECT_EQ(calls, 0);
    s.resumeTarget(t.get());
    s.update(0.5f);
    EXPECT_EQ(calls, 1);
    s.update(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.isScheduled(t.get(), "once"));
}

TEST(Scheduler, DelayIntervalAndRepeatCount) {
    Scheduler s;
    Ref<Target> t = eng::makeRef<Target>();
    std::vector<int> frames;
    int frame = 0;
    // First call after 0.3 s, then every 0.2 s, two more times.
    s.schedule(
        t.get(), "k", [&](float) { frames.push_back(frame); }, 0.2f, 2, 0.3f);
    for (frame = 1; frame <= 12; ++frame)
        s.update(0.1f);
    EXPECT_EQ(frames, (std::vector<int>{3, 5, 7}));
}

TEST(Scheduler, IntervalsKeepTimeOverManyFramesAndCatchUpOnLongOnes) {
    Scheduler s;
    Ref<Target> t = eng::makeRef<Target>();
    std::vector<int> frames;
    int frame = 0;
    s.schedule(
        t.get(), "second",
        [&](float dt) {
            EXPECT_FLOAT_EQ(dt, 1.0f);
            frames.push_back(frame);
        },
        1.0f);
    for (frame = 1; frame <= 600; ++frame)
        s.update(1.0f / 60);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames[0], 60);
    EXPECT_EQ(frames[9], 600);

    int calls = 0;
    s.schedule(
        t.get(), "fast", [&](float) { ++calls; }, 0.1f);
    for (int i = 0; i < 10; ++i)
        s.update(0.5f);
    EXPECT_EQ(calls, 50);
}

TEST(Scheduler, SchedulingAKeyAgainReplacesItsCallbackAndTiming) {
    Scheduler s;
    Ref<Target> t = eng::makeRef<Target>();
    std::vector<std::string> calls;
    s.schedule(
        t.get(), "k", [&](float) { calls.push_back("old"); }, 0, 0, 5.0f);
    s.update(0.5f);
    s.schedule(
        t.get(), "k", [&](float) { calls.push_back("new"); }, 0, 0, 1.0f);
    for (int i = 0; i < 10; ++i)
        s.update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST(Scheduler, CallbacksMayUnscheduleAndScheduleDuringTheFrame) {
    Scheduler s;
    Ref<Target> a = eng::makeRef<Target>(), b = eng::makeRef<Target>();
    int aCalls = 0, bCalls = 0, lateCalls = 0;
    s.scheduleUpdate(a.get(), 0, false, [&](float) {
        ++aCalls;
        s.unscheduleUpdate(b.get());
        s.scheduleUpdate(a.get(), 0, false, [&](float) { ++aCalls; });
        s.schedule(
            b.get(), "late", [&](float) { ++lateCalls; }, 0);
    });
    s.scheduleUpdate(b.get(), 1, false, [&](float) { ++bCalls; });
    s.update(0.1f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(lateCalls, 0);  // added during the frame: starts with the next one
    s.update(0.1f);
    EXPECT_EQ(lateCalls, 1);
}

TEST(Scheduler, TimeScaleStretchesTime) {
    Scheduler s;
    Ref<Target> t = eng::makeRef<Target>();
    float seen = 0;
    s.scheduleUpdate(t.get(), 0, false, [&](float dt) { seen = dt; });
    s.setTimeScale(0.5f);
    s.update(0.2f);
    EXPECT_FLOAT_EQ(seen, 0.1f);
}

}  // namespace

/*
 * Checks in which order a touch reaches the registered delegates, and how registration and
 * priority changes affect that order. Probes sharing one CallLog are registered, a phase is sent
 * through the dispatcher, and the recorded lines are compared in sequence. The log is emptied by
 * take(), so a second phase in the same test starts from a clean record. The targeted probes here
 * set no claim, so they take part in the began phase only.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/TouchDispatcher.h"
#include "tests/engine/input/TouchProbes.h"
#include "tests/engine/support/LogCapture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

class TouchDispatcherOrder : public ::testing::Test {
  protected:
    // Probes keep a reference to this log and write to it from their destructors. As a fixture
    // member it outlives the probes that a test declares as locals.
    CallLog log;
    TouchDispatcher dispatcher;
    Ref<Touch> touch = makeRef<Touch>(1, Vec2{10, 20});
};

TEST_F(TouchDispatcherOrder, TargetedBeforeStandardLowerPriorityFirstTiesInOrderOfAddition) {
    StandardProbe s5("s5", log), s5b("s5b", log), sMinus3("s-3", log);
    TargetedProbe t0("t0", log), t0b("t0b", log), tMinus1("t-1", log);
    // Added in a scrambled order; none claims, so every delegate sees the touch.
    dispatcher.addStandardDelegate(&s5, 5);
    // Swallowing is requested, yet the standard delegates still hear of the touch: it takes effect
    // only together with a claim, and t0 answers false.
    dispatcher.addTargetedDelegate(&t0, 0, true);
    dispatcher.addStandardDelegate(&sMinus3, -3);
    dispatcher.addTargetedDelegate(&tMinus1, -1, true);
    dispatcher.addStandardDelegate(&s5b, 5);
    dispatcher.addTargetedDelegate(&t0b, 0, false);

    dispatcher.touchesBegan({touch.get()});
    // The group decides before the number does: s-3 has the lowest priority value of all and still
    // waits for the targeted delegates at -1, 0 and 0.
    EXPECT_THAT(log.take(), ElementsAre("t-1 began 1", "t0 began 1", "t0b began 1", "s-3 began 1",
                                        "s5 began 1", "s5b began 1"));

    // Unclaimed touches reach only the standard delegates in the later phases.
    dispatcher.touchesEnded({touch.get()});
    EXPECT_THAT(log.take(), ElementsAre("s-3 ended 1", "s5 ended 1", "s5b ended 1"));
}

TEST_F(TouchDispatcherOrder, SetPriorityReordersAndKeepsAdditionOrderAmongEquals) {
    TargetedProbe a("a", log), b("b", log), c("c", log);
    dispatcher.addTargetedDelegate(&a, 0, false);
    dispatcher.addTargetedDelegate(&b, 1, false);
    dispatcher.addTargetedDelegate(&c, 2, false);

    dispatcher.setPriority(&c, -5);
    dispatcher.setPriority(&a, 1);  // now equal to b, but added before it
    EXPECT_EQ(dispatcher.priority(&c), -5);
    EXPECT_EQ(dispatcher.priority(&a), 1);

    dispatcher.touchesBegan({touch.get()});
    EXPECT_THAT(log.take(), ElementsAre("c began 1", "a began 1", "b began 1"));
}

TEST_F(TouchDispatcherOrder, PriorityChangedDuringDispatchAppliesToTheNextEvent) {
    StandardProbe a("a", log), b("b", log);
    dispatcher.addStandardDelegate(&a, 0);
    dispatcher.addStandardDelegate(&b, 1);
    // The change happens inside a's own callback, while b is still waiting in the same dispatch.
    // Moving b from 1 to -1 puts it ahead of a at 0, but the began in progress finishes in the old
    // order and only the ended that follows uses the new one.
    a.onCall = [&] { dispatcher.setPriority(&b, -1); };

    dispatcher.touchesBegan({touch.get()});
    EXPECT_THAT(log.take(), ElementsAre("a began 1", "b began 1"));
    a.onCall = nullptr;
    dispatcher.touchesEnded({touch.get()});
    EXPECT_THAT(log.take(), ElementsAre("b ended 1", "a ended 1"));
}

TEST_F(TouchDispatcherOrder, DuplicateAndNullRegistrationsAreIgnoredWithALogLine) {
    LogCapture capture;
    StandardProbe s("s", log);
    TargetedProbe t("t", log);
    dispatcher.addStandardDelegate(&s, 0);
    // The repeats use other priorities on purpose: the checks for 0 below show that a refused
    // registration does not update the stored value either.
    dispatcher.addStandardDelegate(&s, -9);
    dispatcher.addTargetedDelegate(&t, 0, true);
    dispatcher.addTargetedDelegate(&t, 3, false);
    dispatcher.addStandardDelegate(nullptr, 0);

    EXPECT_EQ(dispatcher.delegateCount(), 2u);
    EXPECT_EQ(dispatcher.priority(&s), 0);
    EXPECT_EQ(dispatcher.priority(&t), 0);
    EXPECT_THAT(capture.lines, ElementsAre("TouchDispatcher: delegate already added; ignored",
                                           "TouchDispatcher: delegate already added; ignored",
                                           "TouchDispatcher: cannot add a null delegate"));

    // A duplicate entry would show up here as a second line for the same probe.
    dispatcher.touchesBegan({touch.get()});
    EXPECT_THAT(log.take(), ElementsAre("t began 1", "s began 1"));
}

TEST_F(TouchDispatcherOrder, EmptyTouchSetCallsNobody) {
    StandardProbe s("s", log);
    TargetedProbe t("t", log);
    dispatcher.addStandardDelegate(&s, 0);
    dispatcher.addTargetedDelegate(&t, 0, false);
    // One delegate of each kind is present, so a call made with an empty set would leave a line,
    // such as "s began " without ids.
    dispatcher.touchesBegan({});
    dispatcher.touchesEnded({});
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace eng::test

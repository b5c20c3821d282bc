/*
 * Checks the easing wrappers by putting them around moves and reading the node's position, since
 * an eased move covers the eased fraction of its distance. A table gives points on the curves, and
 * further tests check exact ends, curves that leave the range 0 to 1, durations and null input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ActionTestSupport.h"

namespace eng::test {
namespace {

using EaseActionTest = ActionTest;
using Wrap = std::function<Ref<ActionInterval>(Ref<ActionInterval>)>;

// One point on a curve: at the fraction t of its time, the wrapped action should stand at the
// fraction eased. The value may lie outside 0 to 1, as the back curves do.
struct EaseCase {
    const char* name;
    Wrap wrap;
    float t, eased;
};

// Values of the usual curves, worked out by hand.
const EaseCase kEaseCases[] = {
    {"sine in", act::easeSineIn, 0.5f, 0.2928932f},
    {"sine in", act::easeSineIn, 0.25f, 0.0761205f},
    {"sine out", act::easeSineOut, 0.5f, 0.7071068f},
    {"sine out", act::easeSineOut, 0.25f, 0.3826834f},
    {"sine in-out", act::easeSineInOut, 0.25f, 0.1464466f},
    {"sine in-out", act::easeSineInOut, 0.5f, 0.5f},
    {"sine in-out", act::easeSineInOut, 0.75f, 0.8535534f},
    {"rate in 2", [](Ref<ActionInterval> a) { return act::easeIn(a, 2); }, 0.5f, 0.25f},
    {"rate in 3", [](Ref<ActionInterval> a) { return act::easeIn(a, 3); }, 0.5f, 0.125f},
    {"rate out 2", [](Ref<ActionInterval> a) { return act::easeOut(a, 2); }, 0.25f, 0.5f},
    {"back in", act::easeBackIn, 0.5f, -0.0876975f},
    {"back in", act::easeBackIn, 0.25f, -0.0641365f},
    {"back out", act::easeBackOut, 0.5f, 1.0876975f},
    {"back out", act::easeBackOut, 0.75f, 1.0641365f},
};

TEST_F(EaseActionTest, EasedMoveFollowsTheCurve) {
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.t);
        Node* n = addNode();
        // The move lasts 1 s, so t serves directly as the tick. Over 1000 units, sine in at 0.5
        // should stand at 292.8932, and back in at 0.5 at -87.6975, behind its start.
        start(n, c.wrap(act::moveBy(1, {1000, 0})));
        tick(c.t);
        EXPECT_NEAR(n->positionX(), 1000 * c.eased, 1e-3);
    }
}

// Positions are compared with ==, because rounding inside a curve must not leave a node slightly
// off its start or target. The values chosen have no exact binary form, so such an error would
// show.
TEST_F(EaseActionTest, EveryCurveStartsAndEndsExactly) {
    const Wrap wraps[] = {act::easeSineIn,
                          act::easeSineOut,
                          act::easeSineInOut,
                          [](Ref<ActionInterval> a) { return act::easeIn(a, 2.5f); },
                          [](Ref<ActionInterval> a) { return act::easeOut(a, 2.5f); },
                          act::easeBackIn,
                          act::easeBackOut};
    for (size_t i = 0; i < std::size(wraps); ++i) {
        SCOPED_TRACE(i);
        Node* n = addNode();
        n->setPosition(0.1f, 0.3f);
        start(n, wraps[i](act::moveTo(0.5f, {123.4f, -5.6f})));
        EXPECT_EQ(n->position(), Vec2(0.1f, 0.3f));
        tick(0.5f);
        EXPECT_EQ(n->position(), Vec2(123.4f, -5.6f));
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

// Back in dips below 0 after the start and back out rises above 1 before the end, so the eased
// time crosses the same point more than once. An instant lying there must still run a single time.
TEST_F(EaseActionTest, OvershootingCurvesRunEachInstantOfACompositeOnce) {
    std::vector<std::string> events;
    Node* a = addNode();
    Node* b = addNode();
    start(a, act::easeBackIn(act::spawn(mark("spawn", &events), act::moveBy(1, {10, 0}))));
    start(b, act::easeBackOut(act::sequence(mark("first", &events), act::moveBy(1, {10, 0}),
                                            mark("last", &events))));
    for (int i = 0; i < 10; ++i)
        tick(0.1f);
    // The two actions run side by side; sorting removes their relative order, which does not
    // matter here.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"first", "last", "spawn"}));
    EXPECT_EQ(a->positionX(), 10);
    EXPECT_EQ(b->positionX(), 10);
}

// Easing changes the pace but not the length. A null action gives a null result, so wrappers can
// be nested without a check in between.
TEST_F(EaseActionTest, EaseLastsAsLongAsItsIntervalAndNullStaysNull) {
    EXPECT_EQ(act::easeSineInOut(act::delay(0.7f))->duration(), 0.7f);
    EXPECT_FALSE(act::easeBackOut(nullptr));
    EXPECT_FALSE(act::easeIn(nullptr, 2));
}

}  // namespace
}  // namespace eng::test

/*
 * Checks the actions that change a node property over time, by ticking to chosen moments and
 * comparing the property with a value worked out by hand. Where start() is used, the start step is
 * already done, so the ticks that follow add up to the elapsed time. Values halfway show the path
 * taken, and values at the end show that the target is met, often exactly and not just within
 * rounding.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/action/PercentageNode.h"

namespace eng::test {
namespace {

using IntervalActionTest = ActionTest;

// After the start frame the elapsed time is 0.25, 0.75 and then 1.25 s, which counts as 1. The
// node is moved by hand afterwards to show that a finished action no longer writes to it.
TEST_F(IntervalActionTest, FirstStepIsTheStartAndLaterStepsAdvanceUntilDone) {
    Node* n = addNode();
    n->run(act::moveBy(1, {100, 0}));
    tick(0.5f);  // the start frame: its time does not count
    EXPECT_EQ(n->positionX(), 0);
    tick(0.25f);
    EXPECT_FLOAT_EQ(n->positionX(), 25);
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 75);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    tick(0.5f);  // overshooting time is clamped to the end
    EXPECT_EQ(n->positionX(), 100);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    n->setPosition(7, 7);
    tick(0.5f);
    EXPECT_EQ(n->position(), Vec2(7, 7));
}

// The elapsed fraction would be 0 / 0 here, so a zero duration has to count as complete even when
// the tick is zero too.
TEST_F(IntervalActionTest, ZeroDurationCompletesAtItsFirstStep) {
    Node* n = addNode();
    n->run(act::moveTo(0, {5, 6}));
    tick(0);
    EXPECT_EQ(n->position(), Vec2(5, 6));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// Steps of 1/60 s do not add up exactly to 0.3 or 0.1 s, so both moves end through an overshooting
// tick. The last step must set the target itself, not a sum of rounded parts, for == to hold.
TEST_F(IntervalActionTest, MovesEndExactlyOnTheirTarget) {
    Node* n = addNode();
    n->setPosition(0.1f, 0.7f);
    start(n, act::moveTo(0.3f, {0.3f, 0.9f}));
    for (int i = 0; i < 30; ++i)
        tick(1 / 60.0f);
    EXPECT_EQ(n->position(), Vec2(0.3f, 0.9f));

    start(n, act::moveBy(0.1f, {-0.2f, 0.05f}));
    for (int i = 0; i < 10; ++i)
        tick(1 / 60.0f);
    EXPECT_EQ(n->position(), Vec2(0.3f - 0.2f, 0.9f + 0.05f));
}

// The height of a hop is added to a straight path from (10, 20) to (110, 60). At 0.625 the path is
// at y 45 and the second hop is a quarter done, which gives 4 * 50 * 0.25 * 0.75 = 37.5 on top.
TEST_F(IntervalActionTest, JumpByHopsReachTheirHeightHalfWayAndLandOnThePath) {
    Node* n = addNode();
    n->setPosition(10, 20);
    start(n, act::jumpBy(1, {100, 40}, 50, 2));
    struct Sample {
        float dt;
        Vec2 expected;
    };
    // Two hops: apexes at 0.25 and 0.75, landings at 0.5 and 1.
    for (Sample s : {Sample{0.25f, {35, 30 + 50}}, Sample{0.25f, {60, 40}},
                     Sample{0.125f, {72.5f, 45 + 37.5f}}, Sample{0.125f, {85, 50 + 50}},
                     Sample{0.25f, {110, 60}}}) {
        tick(s.dt);
        EXPECT_FLOAT_EQ(n->positionX(), s.expected.x);
        EXPECT_FLOAT_EQ(n->positionY(), s.expected.y);
    }
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, JumpToEndsAtItsPosition) {
    Node* n = addNode();
    n->setPosition(10, 20);
    start(n, act::jumpTo(1, {110, 20}, 30, 1));
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->positionX(), 60);
    EXPECT_FLOAT_EQ(n->positionY(), 50);
    tick(0.5f);
    EXPECT_EQ(n->position(), Vec2(110, 20));
}

// The difference is brought within half a turn before the motion starts: 350 to 10 becomes +20, so
// halfway is 360, and 720 to 10 becomes +10, so halfway is 725. An exact half turn keeps its sign.
// At the end the rotation is the requested number itself, 10 and not 370.
TEST_F(IntervalActionTest, RotateToTurnsTheShortestWay) {
    struct Case {
        float from, to, halfWay;
    };
    for (Case c : {Case{0, 90, 45}, Case{350, 10, 360}, Case{10, 350, 0}, Case{0, 270, -45},
                   Case{90, -90, 0}, Case{0, 180, 90}, Case{720, 10, 725}, Case{-170, 170, -180}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Node* n = addNode();
        n->setRotation(c.from);
        start(n, act::rotateTo(1, c.to));
        tick(0.5f);
        EXPECT_FLOAT_EQ(n->rotation(), c.halfWay);
        tick(0.5f);
        EXPECT_EQ(n->rotation(), c.to);
    }
}

// Unlike rotateTo, the angle is not reduced: 540 degrees are one and a half turns, and the result
// stays 550.
TEST_F(IntervalActionTest, RotateByTurnsByTheWholeAngle) {
    Node* n = addNode();
    n->setRotation(10);
    start(n, act::rotateBy(1, 540));
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->rotation(), 280);
    tick(0.5f);
    EXPECT_FLOAT_EQ(n->rotation(), 550);
}

TEST_F(IntervalActionTest, ScaleAndSkewGoToAndBy) {
    Node* a = addNode();
    a->setScale(2, 3);
    // One factor applies to both axes, each from its own start: 2 to 4 passes 3, and 3 to 4 passes
    // 3.5.
    start(a, act::scaleTo(1, 4));
    tick(0.5f);
    EXPECT_FLOAT_EQ(a->scaleX(), 3);
    EXPECT_FLOAT_EQ(a->scaleY(), 3.5f);
    tick(0.5f);
    EXPECT_EQ(a->scaleX(), 4);
    EXPECT_EQ(a->scaleY(), 4);

    Node* b = addNode();
    b->setScale(2, 3);
    // scaleBy multiplies the current scale: 2 * 2 and 3 * 0.5.
    start(b, act::scaleBy(1, 2, 0.5f));
    tick(1);
    EXPECT_FLOAT_EQ(b->scaleX(), 4);
    EXPECT_FLOAT_EQ(b->scaleY(), 1.5f);

    Node* c = addNode();
    c->setSkewX(10);
    start(c, act::sequence(act::skewTo(1, 30, -20), act::skewBy(1, 5, 5)));
    tick(0.5f);
    EXPECT_FLOAT_EQ(c->skewX(), 20);
    EXPECT_FLOAT_EQ(c->skewY(), -10);
    // This tick finishes skewTo at (30, -20) and carries 1 s into skewBy, which must add its 5 to
    // those end values and not to the skew at the time it was made.
    tick(1.5f);
    EXPECT_FLOAT_EQ(c->skewX(), 35);
    EXPECT_FLOAT_EQ(c->skewY(), -15);
}

// Halves round up: 100 to 255 is 177.5 halfway, shown as 178. The target is clamped before the
// fade starts, not on the way, so a fade from 0 to 300 passes 128 rather than 150.
TEST_F(IntervalActionTest, FadesStartFromTheCurrentOpacity) {
    struct Case {
        int startOpacity;
        Ref<FadeTo> fade;
        int halfWay, end;
    };
    Case cases[] = {
        {100, act::fadeIn(1), 178, 255},
        {100, act::fadeOut(1), 50, 0},
        {0, act::fadeTo(1, 300), 128, 255},  // clamped to 255
        {200, act::fadeTo(1, -5), 100, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.startOpacity);
        Node* n = addNode();
        n->setOpacity(static_cast<uint8_t>(c.startOpacity));
        start(n, c.fade);
        tick(0.5f);
        EXPECT_EQ(n->opacity(), c.halfWay);
        tick(0.5f);
        EXPECT_EQ(n->opacity(), c.end);
    }
}

TEST_F(IntervalActionTest, TintsChangeEveryChannelAndClamp) {
    Node* a = addNode();
    a->setColor({200, 100, 0});
    start(a, act::tintTo(1, Color3{0, 100, 255}));
    tick(0.5f);
    EXPECT_EQ(a->color(), (Color3{100, 100, 128}));
    tick(0.5f);
    EXPECT_EQ(a->color(), (Color3{0, 100, 255}));

    Node* b = addNode();
    b->setColor({200, 100, 0});
    // The sums 300 and -50 lie outside the range of a channel and must stop at 255 and 0 instead
    // of wrapping round.
    start(b, act::tintBy(1, 100, -150, 50));
    tick(1);
    EXPECT_EQ(b->color(), (Color3{255, 0, 50}));
}

TEST_F(IntervalActionTest, BlinkTogglesVisibilityAndRestoresItAtTheEnd) {
    Node* n = addNode();
    start(n, act::blink(1, 2));
    // Each of the two blinks is hidden for its first half.
    struct Sample {
        float dt;
        bool visible;
    };
    // The samples are taken at 0.125, 0.375, 0.625 and 0.875 s, in the middle of each phase, where
    // rounding cannot flip the result, and then at the end.
    for (Sample s : {Sample{0.125f, false}, Sample{0.25f, true}, Sample{0.25f, false},
                     Sample{0.25f, true}, Sample{0.125f, true}}) {
        tick(s.dt);
        EXPECT_EQ(n->isVisible(), s.visible);
    }
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// The hidden and shown halves do not depend on the state at the start. A visible node therefore
// differs from its start in the first half, and a hidden one in the second.
TEST_F(IntervalActionTest, StoppedBlinkRestoresTheVisibilityItStartedWith) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        Node* n = addNode();
        n->setVisible(visible);
        start(n, act::blink(1, 1));
        tick(visible ? 0.25f : 0.75f);  // the opposite of the start
        EXPECT_NE(n->isVisible(), visible);
        n->stopAllActions();
        EXPECT_EQ(n->isVisible(), visible);
    }
}

// A minimal node with a percentage. The setter stores what it gets without clamping, so any limit
// seen in the tests comes from the action.
class PercentNode : public Node, public PercentageNode {
  public:
    float percentage() const override { return percent_; }
    void setPercentage(float p) override { percent_ = p; }

  private:
    float percent_ = 0;
};

TEST_F(IntervalActionTest, ProgressMovesThePercentageWithinRange) {
    Ref<PercentNode> bar = makeRef<PercentNode>();
    scene_->addChild(bar);
    bar->setPercentage(20);
    start(bar.get(), act::progressTo(1, 80));
    tick(0.5f);
    EXPECT_FLOAT_EQ(bar->percentage(), 50);
    tick(0.5f);
    EXPECT_EQ(bar->percentage(), 80);

    // Both ends are clamped to 0 and 100, and the start value is applied at once, replacing the 80
    // left by the first action.
    start(bar.get(), act::progressFromTo(1, -10, 150));
    EXPECT_EQ(bar->percentage(), 0);
    tick(1);
    EXPECT_EQ(bar->percentage(), 100);
}

TEST_F(IntervalActionTest, ProgressOnAPlainNodeIsLoggedAndHarmless) {
    // The capture must exist before the action starts. The expected list has a single line, so the
    // message may not be repeated at later steps.
    LogCapture logs;
    Node* n = addNode();
    start(n, act::progressTo(1, 50));
    tick(1);
    EXPECT_EQ(logs.lines,
              std::vector<std::string>{"Progress action: the target has no percentage"});
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace eng::test

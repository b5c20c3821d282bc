/*
 * Checks what certain fail events put on screen around the front character: copies of it, a
 * shadow, marks and its own walk back in. A test places a character at the front, calls support
 * with the event's numbers and sometimes a list of draws, and looks at the play scene's fail
 * fields at once and again after stepping time. The front character has to be in place before
 * support is called, because the copies and starting points are taken from it.
 */
#include <string>

#include "tests/game/failevents/CutSceneFixture.h"

namespace {

using FailBeatsTest = CutSceneTest;

// The shadow does not depend on a front character, but both puppet slots stay null without one.
TEST_F(FailBeatsTest, PuppetsWithoutFrontShowOnlyTheShadow) {
    noFront();
    support(1, 0, 4);
    ASSERT_NE(play->failShadow, nullptr);
    EXPECT_EQ(play->failShadow->parent(), play);
    EXPECT_EQ(play->failExtras[0], nullptr);
    EXPECT_EQ(play->failExtras[1], nullptr);
}

// Slot 0 holds a man of kind 0 on the right, whatever stands at the front; slot 1 holds the copy
// of the front character on the left.
TEST_F(FailBeatsTest, PuppetsAreACopyAndTheFirstManPosedInTurn) {
    Hero* front = freeOfKind(1);
    putAtFront(front);
    support(1, 0, 4);
    ASSERT_NE(play->failExtras[0], nullptr);
    ASSERT_NE(play->failExtras[1], nullptr);
    Hero* man = play->failExtras[0].get();
    Hero* copy = play->failExtras[1].get();
    EXPECT_EQ(man->kind, 0);
    EXPECT_EQ(copy->createdKind, front->createdKind);
    EXPECT_EQ(copy->subKind, front->subKind);
    EXPECT_EQ(man->position(), eng::Vec2(520, 60));
    EXPECT_EQ(copy->position(), eng::Vec2(120, 60));
    EXPECT_FLOAT_EQ(man->scaleX(), 1.5f);
    EXPECT_EQ(man->localZOrder(), 30);
    EXPECT_TRUE(man->isPinned);
    // The shared freezer takes the poses of both in their own order.
    h.stepSeconds(0.55f);
    // poseName is a single field on the play scene that shows only the latest pose, so the order
    // is seen by sampling at 0.55, 0.75 and 0.95 seconds.
    EXPECT_EQ(play->poseName, "CS_9");
    h.stepSeconds(0.2f);
    EXPECT_EQ(play->poseName, "CS_8");
    h.stepSeconds(0.2f);
    EXPECT_EQ(play->poseName, "CS_10");
    // Both stay where they were put: the queue placement leaves pinned characters alone.
    EXPECT_EQ(copy->position(), eng::Vec2(120, 60));
}

TEST_F(FailBeatsTest, UfoMakerBeamsOnlySomeCharactersAway) {
    // A kind-2 character: only the coin toss sets the run index; the copy stands untouched.
    Hero* special = freeOfKind(2);
    putAtFront(special);
    support(5, 3, 0, {1});
    EXPECT_EQ(play->failRunIndex, 1);
    ASSERT_NE(play->failHero, nullptr);
    EXPECT_EQ(play->failHero->parent(), play);
    EXPECT_EQ(play->failShadow, nullptr);
    EXPECT_EQ(play->failMarks[0], nullptr);
    // Cleared so that the copy found in the second half can only be one made by the second call.
    play->failHero->removeFromParent(true);
    play->failHero = nullptr;

    // A man, with the 1-in-3: the copy walks in from the left and the marks of pair 3 show.
    Hero* man = freeOfKind(0);
    putAtFront(man);
    support(5, 3, 0, {0, 3, 3});
    EXPECT_EQ(play->failRunIndex, 2);
    ASSERT_NE(play->failHero, nullptr);
    ASSERT_NE(play->failShadow, nullptr);
    Hero* copy = play->failHero.get();
    // The copy starts beyond the left edge and, by 1.7 seconds, stands in the middle at 320.
    EXPECT_LT(copy->position().x, 0);
    EXPECT_FLOAT_EQ(copy->position().y, 330);
    EXPECT_TRUE(copy->isPinned);
    for (auto& mark : play->failMarks) {
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->position(), eng::Vec2(320, 525));
        // The marks exist from the start but are fully transparent.
        EXPECT_EQ(mark->opacity(), 0);
    }
    h.stepSeconds(1.0f);
    // The same animation the themed return uses when it comes from the left, 1 + 3.
    EXPECT_EQ(copy->currentAnim, 4);
    h.stepSeconds(0.7f);
    EXPECT_NEAR(copy->position().x, 320, 0.5f);
}

TEST_F(FailBeatsTest, ThemedReturnComesFromTheSideItWasSentTo) {
    struct Case {
        int direction;
        bool fromLeft, fromTop;
    };
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.direction);
        Hero* front = freeOfKind(0);
        putAtFront(front);
        front->queueIndex = -1;
        // Fixes the size measured next, even if an earlier round has already enlarged this
        // character.
        front->setScale(1);
        // The start point is taken from the character's size before it grows to its entry scale.
        const float bw = front->boundingBox().size.width;
        const float bh = front->boundingBox().size.height;
        support(6, c.direction, 0, {1, 1});
        const eng::Vec2 at = front->position();
        // Sideways the start is a full width beyond the screen edge, at -bw or 640 + bw; from
        // above it is one height below the top edge at 960.
        if (c.fromTop) {
            EXPECT_FLOAT_EQ(at.x, 320);
            EXPECT_FLOAT_EQ(at.y, 960 - bh);
        } else {
            EXPECT_FLOAT_EQ(at.x, c.fromLeft ? -bw : 640 + bw);
            EXPECT_FLOAT_EQ(at.y, 240);
        }
        EXPECT_EQ(front->currentAnim, c.direction + 3);
        EXPECT_EQ(front->localZOrder(), 31);
        // Whatever the side, the walk ends at the same spot within 0.7 seconds.
        h.stepSeconds(0.7f);
        EXPECT_NEAR(front->position().x, 320, 0.5f);
        EXPECT_NEAR(front->position().y, 240, 0.5f);
        // Leftover actions would go on moving the character in the next round, and the front slot
        // is emptied for the next putAtFront.
        front->stopAllActions();
        play->queue[0] = nullptr;
    }
}

TEST_F(FailBeatsTest, WalkOnsStartLaterThanTheThemedReturn) {
    Hero* front = freeOfKind(1);
    putAtFront(front);
    front->queueIndex = -1;
    support(3, 1, 0, {1, 1});
    const eng::Vec2 start = front->position();
    // Two layers below the themed return, which uses 31.
    EXPECT_EQ(front->localZOrder(), 29);
    ASSERT_NE(play->failShadow, nullptr);
    // Still waiting at 0.45 seconds and moving left by 0.85, whereas the themed return has already
    // arrived at 0.7.
    h.stepSeconds(0.45f);
    EXPECT_EQ(front->position(), start);
    h.stepSeconds(0.4f);
    EXPECT_LT(front->position().x, start.x);
}

}  // namespace

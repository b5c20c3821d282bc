/*
 * Checks the cut-scene in which a special character and a copy of the front one rise from below
 * the screen and then act out one of several endings. The first test follows the rise itself:
 * sides, targets and scales. The second looks at animations and freezer poses after it, and the
 * last covers an empty queue. The pair is held in play->failExtras, special character first, and
 * has to be removed between passes.
 */
#include <string>

#include "tests/game/failevents/CutSceneFixture.h"

namespace {

using YanusTest = CutSceneTest;

TEST_F(YanusTest, PairRisesOnTheSidesTheWrongDirectionGives) {
    struct Case {
        int group, direction;
        uint32_t ending;
        eng::Vec2 start0, start1, target0, target1;
        float scale0, scale1;
    };
    // Direction 1 mirrors direction 0 across the 640 wide screen: 150 becomes 490, and a start at
    // 840 becomes -200. The scales are 1.3 for both, except in endings 5 and 13, which use 1.15
    // and 1.1 with the roles swapped.
    const Case cases[] = {
        {1, 0, 0, {0, -100}, {840, -100}, {150, 250}, {490, 250}, 1.3f, 1.3f},
        {0, 1, 8, {640, -100}, {-200, -100}, {490, 250}, {150, 250}, 1.3f, 1.3f},
        {1, 0, 5, {0, -100}, {840, -100}, {150, 250}, {490, 250}, 1.15f, 1.1f},
        {0, 1, 13, {640, -100}, {-200, -100}, {490, 250}, {150, 250}, 1.1f, 1.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        Hero* front = frontOfKind(c.group);
        support(c.group, c.direction, 3, {c.ending});
        Hero* special = play->failExtras[0].get();
        Hero* copy = play->failExtras[1].get();
        ASSERT_TRUE(special && copy);
        EXPECT_EQ(special->createdKind, 2);
        EXPECT_EQ(special->subKind, 13);
        EXPECT_EQ(copy->createdKind, front->createdKind);
        EXPECT_EQ(copy->subKind, front->subKind);
        // Inside this loop `h` is the figure and hides the test harness of the same name, which is
        // meant again from the next step on.
        for (Hero* h : {special, copy}) {
            EXPECT_EQ(h->parent(), play);
            EXPECT_EQ(h->localZOrder(), 30);
            EXPECT_FLOAT_EQ(h->scaleX(), 2);
            EXPECT_EQ(h->currentAnim, 2);
            EXPECT_TRUE(h->isPinned);
        }
        EXPECT_EQ(special->position(), c.start0);
        EXPECT_EQ(copy->position(), c.start1);
        // The copy slides in under the screen at once, the pair rises after 0.6 s.
        h.stepSeconds(0.4f);
        const eng::Vec2 slide =
            c.direction == 0 ? eng::Vec2{540, -100} : eng::Vec2{copy->contentSize().width, -100};
        EXPECT_NEAR(copy->position().x, slide.x, 0.01f);
        EXPECT_EQ(special->position(), c.start0);
        // Brings the clock to 1.15 s, just after the rise has ended at 1.1 s.
        h.stepSeconds(0.75f);
        EXPECT_NEAR(special->position().x, c.target0.x, 0.01f);
        EXPECT_NEAR(special->position().y, c.target0.y, 0.01f);
        EXPECT_NEAR(copy->position().x, c.target1.x, 0.01f);
        EXPECT_NEAR(copy->position().y, c.target1.y, 0.01f);
        EXPECT_FLOAT_EQ(special->scaleX(), c.scale0);
        EXPECT_FLOAT_EQ(copy->scaleX(), c.scale1);
        // Taken down with the cut-scene.
        ASSERT_NE(showArmature("failevent_0_1_3"), nullptr);
        // Tells whether UnloadFail destroyed the character, which a null slot alone would not
        // show.
        const eng::WeakRef<Hero> gone(special);
        play->UnloadFail();
        EXPECT_EQ(play->failExtras[0], nullptr);
        EXPECT_FALSE(gone.lock());
    }
}

TEST_F(YanusTest, EndingsRunTheirTailsAfterTheRise) {
    // The rise ends 1.1 s in; each row looks at the pair at a time after that.
    struct Look {
        float at;
        int anim0, anim1;  // -1: not looked at
        const char* pose;  // the freezer's last pose, "" for none
    };
    struct Case {
        uint32_t ending;
        std::vector<Look> looks;
    };
    // The looks of a row must be in rising order, since only the time between them is stepped.
    // Many sit just beside a change: ending 1 still plays 2 at 1.55 s and has switched to 6 at
    // 1.65 s.
    const Case cases[] = {
        {0, {{3.0f, 2, 2, ""}}},
        {1, {{1.55f, 2, 2, ""}, {1.65f, 6, 6, ""}}},
        {2, {{1.65f, 5, 5, ""}}},
        // The special character falls; the copy jumps, the pose is the freezer's only.
        {3, {{1.65f, 2, 2, ""}, {1.95f, 6, 2, ""}, {2.35f, 6, 5, "CS_4"}}},
        {4, {{1.65f, 2, 6, ""}, {2.35f, 5, 6, ""}}},
        {5,
         {{1.65f, 1, 1, ""},
          {2.05f, 0, 0, ""},
          {2.42f, -1, -1, "Freeze_3"},
          {2.5f, -1, -1, "Freeze_1"}}},
        // The rhythm: CS_6 at the rise's end, CS_7 0.07 s later.
        {6, {{1.13f, -1, -1, "CS_6"}, {1.2f, -1, -1, "CS_7"}, {2.05f, 0, -1, ""}}},
        {7, {{1.65f, -1, -1, "CS_1"}, {2.13f, -1, -1, "CS_4"}, {2.31f, -1, -1, "CS_5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        frontOfKind(1);
        // Cleared so that a pose left by the previous ending can't pass for one of this ending.
        play->poseName.clear();
        support(1, 0, 3, {c.ending});
        Hero* special = play->failExtras[0].get();
        Hero* copy = play->failExtras[1].get();
        ASSERT_TRUE(special && copy);
        float now = 0;
        for (const Look& look : c.looks) {
            SCOPED_TRACE(look.at);
            h.stepSeconds(look.at - now);
            now = look.at;
            if (look.anim0 >= 0) {
                EXPECT_EQ(special->currentAnim, look.anim0);
            }
            if (look.anim1 >= 0) {
                EXPECT_EQ(copy->currentAnim, look.anim1);
            }
            // An empty pose is skipped, not compared, so such a row says nothing about the
            // freezer.
            if (*look.pose) {
                EXPECT_EQ(play->poseName, look.pose);
            }
        }
        // The next pass fills the same two slots, so the old pair is taken off the scene and
        // released here without UnloadFail.
        special->removeFromParent(true);
        copy->removeFromParent(true);
        play->failExtras[0] = play->failExtras[1] = nullptr;
    }
}

// Without a front character there is nothing to copy, and the special character doesn't appear
// alone either.
TEST_F(YanusTest, NothingWithoutAFrontCharacter) {
    noFront();
    support(0, 1, 3, {1});
    EXPECT_EQ(play->failExtras[0], nullptr);
    EXPECT_EQ(play->failExtras[1], nullptr);
}

}  // namespace

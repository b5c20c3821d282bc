/*
 * Checks the two door signs: which armature each kind loads, how a reaction plays and what happens
 * when a movement or the armature itself is missing. Tests create a sign, add it to the play layer
 * so that stepping the harness drives it, then read its animation state.
 */
#include "game/actors/Sign.h"

#include <gtest/gtest.h>

#include "engine/data/Files.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"
#include "tests/support/GameHarness.h"

namespace {

class SignTest : public ::testing::Test {
  protected:
    void SetUp() override { h.startApp(); }
    eng::Ref<Sign> addSign(int kind) {
        eng::Ref<Sign> sign = Sign::create(kind);
        EXPECT_TRUE(sign);
        if (sign)
            _gPlayLayer->addChild(sign);
        return sign;
    }
    GameHarness h;
};

TEST_F(SignTest, EachDoorHasItsSignIdlingFromTheStart) {
    eng::Ref<Sign> man = addSign(0), woman = addSign(1);
    EXPECT_EQ(man->armature->armatureName(), "adam_0_0");
    EXPECT_EQ(woman->armature->armatureName(), "eve_0_0");
    EXPECT_EQ(man->currentAnim, 0);
    EXPECT_EQ(man->armature->getAnimation()->currentMovementName(), "Idle_0");
    EXPECT_GT(man->contentSize().width, 0);
}

TEST_F(SignTest, AReactionPlayedOnceStaysOnItsLastFrame) {
    eng::Ref<Sign> sign = addSign(1);
    sign->runSignAnimation(4, 0);
    const auto* angry = sign->armature->getAnimation()->movementData("Angry_0");
    ASSERT_NE(angry, nullptr);
    // One second beyond the movement's length, long enough for a return to idle to show if there
    // were one.
    h.stepSeconds(angry->duration / 60.0f + 1);
    EXPECT_TRUE(sign->armature->getAnimation()->isComplete());
    EXPECT_EQ(sign->armature->getAnimation()->currentMovementName(), "Angry_0");
    EXPECT_EQ(sign->currentAnim, 4);
}

TEST_F(SignTest, AMissingReactionIsLoggedAndThePoseKept) {
    eng::Ref<Sign> sign = addSign(0);
    // Starts a known reaction first, so that the pose kept below differs from the initial idle.
    sign->runSignAnimation(2, 1);
    std::snprintf(sign->moveNames[3], kMoveNameLength, "%s", "Moonwalk");
    sign->runSignAnimation(3, 1);
    EXPECT_TRUE(h.logged("NO ANIMATION FOUND [Moonwalk]  "));
    EXPECT_EQ(sign->armature->getAnimation()->currentMovementName(), "Happy_1");
    // The number follows the request even though the picture stays on Happy_1.
    EXPECT_EQ(sign->currentAnim, 3);
}

TEST_F(SignTest, ASignWhoseArmatureIsMissingIsNotCreated) {
    const std::vector<std::string> saved = eng::Files::shared().searchPaths();
    // With only the data folder to search, the armature's file cannot be found.
    eng::Files::shared().setSearchPaths({h.dataDir()});
    EXPECT_FALSE(Sign::create(0));
    eng::Files::shared().setSearchPaths(saved);
    EXPECT_TRUE(h.logged("Terminate Sign"));
}

}  // namespace

/*
 * Checks how characters are created and how runHeroAnimation chooses a movement, its sound and
 * what follows it. A character gets its asset name from the kind and sub-kind it was created with,
 * while its kind field may be mapped to a door. Animation numbers index the character's moveNames
 * table, and the tests read the armature's movement, the effects played and the log. Timed tests
 * step the harness, so delayed voices and the return to idle run as they do in play.
 */
#include "tests/game/actors/HeroFixture.h"

#include "engine/action/Actions.h"
#include "engine/armature/ArmatureDataCache.h"

namespace {

TEST_F(HeroTest, SpecialCharactersTakeTheirAssetsByCreationAndTheirDoorBySubKind) {
    struct Case {
        int kind, subKind;
        int mapped;
    };
    // Only kind 2 is remapped. In these cases sub-kinds 0 and 3 stay 2, 4, 7 and 16 become 0, and
    // 8, 13 and 15 become 1.
    for (Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 0, 2}, Case{2, 3, 2}, Case{2, 4, 0},
                   Case{2, 7, 0}, Case{2, 8, 1}, Case{2, 13, 1}, Case{2, 15, 1}, Case{2, 16, 0}}) {
        SCOPED_TRACE(testing::Message() << c.kind << "_" << c.subKind);
        eng::Ref<Hero> hero = addHero(0, c.kind, c.subKind);
        ASSERT_TRUE(hero);
        // Built from the created kind, not the mapped one: a character made as 2 and 13 uses
        // char_2_13 although its kind reads 1.
        const std::string name = "char_" + std::to_string(c.kind) + "_" + std::to_string(c.subKind);
        EXPECT_EQ(hero->armature->armatureName(), name);
        EXPECT_EQ(hero->frameName, name + "0.png");
        EXPECT_EQ(hero->createdKind, c.kind);
        EXPECT_EQ(hero->kind, c.mapped);
        EXPECT_EQ(hero->currentAnim, 0);
        EXPECT_EQ(movement(*hero), "Idle_0");
        EXPECT_EQ(hero->armature->scale(), 4);
        // The file's entry is gone again; the armature keeps what it uses.
        EXPECT_FALSE(eng::ArmatureDataCache::shared().isFileLoaded(name + ".ExportJson"));
    }
    eng::Ref<Hero> player = addHero(1, 2, 0);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->armature->armatureName(), "player_2");
    EXPECT_EQ(player->armature->scale(), 2);
    EXPECT_EQ(movement(*player), "Idle");
}

TEST_F(HeroTest, ACharacterWhoseArmatureCannotBeMadeIsNotCreated) {
    EXPECT_FALSE(Hero::create(0, 7, 3));
    EXPECT_TRUE(h.logged("Terminate Hero"));
}

TEST_F(HeroTest, AQueueCharacterDoesNotRestartTheMovementItPlays) {
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    hero->runHeroAnimation(1, 1);
    hero->runHeroAnimation(1, 1);
    // A second play would restart the movement and speak again, so one effect after two requests
    // shows that the second was ignored.
    EXPECT_EQ(effectsPlayed("EffectVoiceSudden1_0.mp3"), 1);
    hero->runHeroAnimation(2, 1);
    EXPECT_EQ(effectsPlayed("EffectVoiceSudden2_0.mp3"), 1);
    EXPECT_EQ(movement(*hero), "Idle_2");

    // A special character that still goes down speaks with its own voice; one that belongs to a
    // door speaks with that door's.
    addHero(0, 2, 1)->runHeroAnimation(1, 1);
    EXPECT_EQ(effectsPlayed("EffectVoiceSudden1_2_1.mp3"), 1);
    addHero(0, 2, 9)->runHeroAnimation(2, 1);
    EXPECT_EQ(effectsPlayed("EffectVoiceSudden2_1.mp3"), 1);
}

TEST_F(HeroTest, FailingPlaysOnceWithADelayedVoiceThenLoopsTheFailedMovement) {
    eng::Ref<Hero> hero = addHero(0, 1, 0);
    eng::scriptRandom32({69});  // voice after (69 + 0.3) / 100 s
    hero->runHeroAnimation(6, 1);
    EXPECT_EQ(movement(*hero), "Fail");
    // The voice is due at 0.693 s, so it is still silent at 0.68 s and has been heard at 0.73 s.
    h.stepSeconds(0.68f);
    EXPECT_EQ(effectsPlayed("EffectVoiceFail1.mp3"), 0);
    h.stepSeconds(0.05f);
    EXPECT_EQ(effectsPlayed("EffectVoiceFail1.mp3"), 1);
    // Durations are in frames at 60 a second; the extra half second leaves time for the switch to
    // the loop.
    const float length = hero->armature->getAnimation()->movementData("Fail")->duration / 60.0f;
    h.stepSeconds(length + 0.5f);
    EXPECT_EQ(hero->currentAnim, 7);
    EXPECT_EQ(movement(*hero), "Fail_Loop");
    h.stepSeconds(2 * length);
    EXPECT_EQ(movement(*hero), "Fail_Loop");
}

TEST_F(HeroTest, ThePlayersSecondMakerFinishesAMoveBeforeTakingAnotherButNotAFailure) {
    eng::Ref<Hero> player = addHero(1, 1, 0);
    player->runHeroAnimation(3, 0);
    // Movement 4 is dropped while Left is still playing, but 6, the failure, gets through.
    player->runHeroAnimation(4, 0);
    EXPECT_EQ(movement(*player), "Left");
    player->runHeroAnimation(6, 0);
    EXPECT_TRUE(h.logged("FAIL"));
    EXPECT_EQ(movement(*player), "Fail");

    // The first maker's character restarts at once.
    eng::Ref<Hero> other = addHero(1, 0, 0);
    other->runHeroAnimation(3, 0);
    other->runHeroAnimation(4, 0);
    EXPECT_EQ(movement(*other), "Right");
    // Its move over, it goes back to idle by itself.
    h.stepSeconds(other->armature->getAnimation()->movementData("Right")->duration / 60.0f + 0.5f);
    EXPECT_EQ(other->currentAnim, 0);
    EXPECT_EQ(movement(*other), "Idle");
}

TEST_F(HeroTest, AMissingMovementIsLoggedAndThePoseKept) {
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    // Replaces the name that animation 3 looks up with one the armature lacks.
    std::snprintf(hero->moveNames[3], kMoveNameLength, "%s", "Cartwheel");
    hero->runHeroAnimation(3, 0);
    EXPECT_TRUE(h.logged("NO ANIMATION FOUND [Cartwheel]  "));
    EXPECT_EQ(movement(*hero), "Idle_0");
}

TEST_F(HeroTest, AFrozenCharacterIgnoresIdleRequests) {
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    hero->isFrozen = true;
    // Movement 5 still starts on a frozen character; only the idle request after it is refused.
    hero->runHeroAnimation(5, 0);
    hero->runHeroAnimation(0, 1);
    EXPECT_EQ(movement(*hero), "Move_Down");
}

TEST_F(HeroTest, RockingJumpsToTheCentreLineAndComesBack) {
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    hero->setPosition(100, 300);
    hero->runRockAnimation(1);
    h.stepSeconds(1.0f + 1.0f / 60);  // one frame more for the start instant
    EXPECT_NEAR(hero->positionX(), center.x, 1);
    // The whole rock takes one and a half seconds and has to end exactly where it began, with no
    // action left behind.
    h.stepSeconds(0.5f);
    EXPECT_NEAR(hero->positionX(), 100, 0.01f);
    EXPECT_NEAR(hero->positionY(), 300, 0.01f);
    EXPECT_FLOAT_EQ(hero->rotation(), 0);
    EXPECT_EQ(hero->numberOfRunningActions(), 0u);

    hero->runRockAnimation(0);
    h.stepSeconds(0.1f + 1.0f / 60);
    EXPECT_NEAR(hero->rotation(), 5, 0.5f);
    // Unlike the jump above, this sway is still running when checked, at about 5 degrees.
    EXPECT_EQ(hero->numberOfRunningActions(), 1u);
}

}  // namespace

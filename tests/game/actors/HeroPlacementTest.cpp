/*
 * Checks where the per-frame update puts a character for its queue index: position, draw order,
 * grey level and scale. Tests set queueIndex and the pool flag, call update directly instead of
 * stepping the game, and compare the result with the two formulas in the fixture. The sideways
 * spread depends on the global _gWideValue, so tests that check it set that value first. Later
 * tests cover what holds placement back, how a character leaves the queue and the hop of one
 * special character.
 */
#include "tests/game/actors/HeroFixture.h"

#include <cmath>

#include "engine/action/Actions.h"

namespace {

class HeroPlacementTest : public HeroTest {
  protected:
    // A queued character placed often enough to have reached its place.
    eng::Ref<Hero> settled(int kind, int subKind, int place, bool pool = false) {
        eng::Ref<Hero> hero = addHero(0, kind, subKind);
        hero->queueIndex = place;
        hero->isPoolHero = pool;
        for (int i = 0; i < 200; ++i)
            hero->update(1.0f / 60);
        return hero;
    }
    // The gaps shrink towards the back: place 7 gives 7 * 80 * (1 - 0.2) = 448, so it stands at
    // center.y + 338.
    float placeY(int p) const { return center.y - 110 + float(p) * 80 * (1 - float(p) / 35); }
    // Distance from the centre line, the same for both sides: with a wide value of 20, place 7
    // gives 0.8 * 7 * 20 = 112.
    float spread(int p) const { return (1 - float(p) / 35) * float(p) * _gWideValue; }
};

TEST_F(HeroPlacementTest, EachPlaceHasItsOrderBrightnessSizeAndPointOnTheLine) {
    _gWideValue = 20;
    struct Case {
        int place;
        int z;
        uint8_t grey;
        float scale;
    };
    // In these cases the order is 16 minus the place and the grey loses 32 per place, so place 3
    // has 13 and 255 - 96 = 159.
    for (Case c : {Case{0, 16, 255, 4}, Case{3, 13, 159, 3.2f}, Case{7, 9, 31, 32.0f / 15}}) {
        SCOPED_TRACE(c.place);
        eng::Ref<Hero> man = settled(0, 0, c.place);
        EXPECT_EQ(man->localZOrder(), c.z);
        EXPECT_EQ(man->armature->color().r, c.grey);
        EXPECT_EQ(man->armature->color().b, c.grey);
        EXPECT_FLOAT_EQ(man->armature->scale(), c.scale);
        EXPECT_FLOAT_EQ(man->shadow->scale(), c.scale / 1.4f);
        EXPECT_NEAR(man->positionX(), center.x - spread(c.place), 1e-3f);
        EXPECT_NEAR(man->positionY(), placeY(c.place), 1e-3f);
        eng::Ref<Hero> woman = settled(1, 0, c.place);
        EXPECT_NEAR(woman->positionX(), center.x + spread(c.place), 1e-3f);
    }
}

TEST_F(HeroPlacementTest, ASpecialCharacterLeansByItsDoorOnlyAsAPoolMember) {
    _gWideValue = 20;
    _gCurMode = 0;
    // Sub-kind 13 maps to kind 1 and leans right, 5 maps to kind 0 and leans left, and 1 stays
    // kind 2 on the centre line. Without the pool flag, 13 stays central too until the mode is 1.
    EXPECT_NEAR(settled(2, 13, 4, true)->positionX(), center.x + spread(4), 1e-3f);
    EXPECT_NEAR(settled(2, 5, 4, true)->positionX(), center.x - spread(4), 1e-3f);
    EXPECT_NEAR(settled(2, 1, 4, true)->positionX(), center.x, 1e-3f);
    EXPECT_NEAR(settled(2, 13, 4, false)->positionX(), center.x, 1e-3f);
    _gCurMode = 1;
    EXPECT_NEAR(settled(2, 13, 4, false)->positionX(), center.x + (1 - 4.0f / 35) * 4 * 20, 1e-3f);
    _gCurMode = 0;
}

TEST_F(HeroPlacementTest, NearTheFrontSidewaysStepsAreSmallAndNobodyDropsFast) {
    _gWideValue = 20;
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    hero->queueIndex = 2;
    // The target for place 2 is left of and below this point, so both limits show in one update: 5
    // sideways and 10 down.
    hero->setPosition(center.x + 100, center.y + 300);
    hero->update(1.0f / 60);
    EXPECT_FLOAT_EQ(hero->positionX(), center.x + 95);
    EXPECT_FLOAT_EQ(hero->positionY(), center.y + 290);
    // Further back a character goes straight to its x; moving up is never limited.
    hero->queueIndex = 6;
    hero->setPosition(center.x + 100, 0);
    hero->update(1.0f / 60);
    EXPECT_NEAR(hero->positionX(), center.x - spread(6), 1e-3f);
    EXPECT_NEAR(hero->positionY(), placeY(6), 1e-3f);
}

TEST_F(HeroPlacementTest, SidewaysPlacementWaitsForActionsTheIntroAndPins) {
    _gWideValue = 20;
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    hero->queueIndex = 6;
    hero->setPosition(0, 0);
    // A running action holds back only x; the height is still set in the same update.
    hero->run(eng::act::delay(10));
    hero->update(1.0f / 60);
    EXPECT_FLOAT_EQ(hero->positionX(), 0);
    EXPECT_NEAR(hero->positionY(), placeY(6), 1e-3f);
    hero->stopAllActions();

    _gPlayLayer->isIntro = true;
    hero->update(1.0f / 60);
    EXPECT_FLOAT_EQ(hero->positionX(), 0);
    _gPlayLayer->isIntro = false;

    // A pin stops everything: neither the position nor the order given by hand may change.
    hero->isPinned = true;
    hero->setPosition(5, 5);
    _gPlayLayer->reorderChild(hero.get(), 40);
    hero->update(1.0f / 60);
    EXPECT_EQ(hero->position(), eng::Vec2(5, 5));
    EXPECT_EQ(hero->localZOrder(), 40);
}

TEST_F(HeroPlacementTest, ADequeuedCharacterIsParkedOnceItsActionsEndOrWhenTested) {
    eng::Ref<Hero> hero = settled(0, 0, 1);
    hero->queueIndex = -1;
    hero->run(eng::act::moveBy(1, {0, -200}));
    hero->update(1.0f / 60);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(hero->localZOrder(), 17);  // above the queue while it leaves
    // Parks the character although its move is still running; without this call the update above
    // left it visible.
    hero->VisibleTest();
    EXPECT_FALSE(hero->isVisible());
    EXPECT_EQ(hero->position(), eng::Vec2(-1000, -1000));
    EXPECT_EQ(hero->currentAnim, -1);
    EXPECT_FALSE(hero->armature->getAnimation()->isPlaying());

    // Queued again, it shows itself and idles.
    hero->queueIndex = 0;
    hero->update(1.0f / 60);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(movement(*hero), "Idle_0");
}

TEST_F(HeroPlacementTest, TheLittleOneHopsWhenItStepsDownPastTheCentreLine) {
    eng::Ref<Hero> hero = addHero(0, 2, 0);
    hero->queueIndex = 0;
    // One update drops at most 10, from 5 above the centre line to 5 below, which is the crossing
    // that starts the hop.
    hero->setPosition(center.x, center.y + 5);
    hero->update(1.0f / 60);
    ASSERT_LT(hero->positionY(), center.y);
    EXPECT_EQ(hero->armature->numberOfRunningActions(), 1u);
    // The hop moves the armature, not the character itself, so its height can be read apart from
    // the queue placement.
    h.stepSeconds(0.125f);
    EXPECT_GT(hero->armature->positionY(), 100);
    h.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(hero->armature->positionY(), 0);
    // Others do not hop.
    eng::Ref<Hero> other = addHero(0, 2, 1);
    other->queueIndex = 0;
    other->setPosition(center.x, center.y + 5);
    other->update(1.0f / 60);
    EXPECT_EQ(other->armature->numberOfRunningActions(), 0u);
}

}  // namespace

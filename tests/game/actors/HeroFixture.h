/*
 * Starts the game through the harness and puts characters into its running play layer for a test
 * to examine. SetUp has to run first, because addHero and the stored centre depend on the play
 * layer and game info that starting brings up. The other helpers read results back from the audio
 * events and the armature's movement.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Random.h"
#include "game/actors/Hero.h"
#include "game/data/GNGameInfo.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"
#include "tests/support/GameHarness.h"

// A running play scene to put characters in, on the generated asset pack.
class HeroTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.startApp();
        ASSERT_NE(_gPlayLayer, nullptr);
        center = GNGameInfo::sharedGameInfo()->center;
    }
    // Scripted random values outlive the fixture, so leftovers are dropped here.
    void TearDown() override { eng::clearRandom32Script(); }

    // A character standing in the play scene.
    eng::Ref<Hero> addHero(int role, int kind, int subKind) {
        eng::Ref<Hero> hero = Hero::create(role, kind, subKind);
        EXPECT_TRUE(hero) << "character " << role << " " << kind << " " << subKind;
        if (hero)
            _gPlayLayer->addChild(hero);
        return hero;
    }
    int effectsPlayed(const std::string& file) const {
        const auto& events = h.audio->events();
        return int(std::count(events.begin(), events.end(), "effect " + file));
    }
    std::string movement(const Hero& hero) const {
        return hero.armature->getAnimation()->currentMovementName();
    }

    GameHarness h;
    eng::Vec2 center;
};

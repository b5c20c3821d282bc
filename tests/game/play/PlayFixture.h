#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "game/actors/Hero.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"
#include "tests/support/GameHarness.h"

// A play scene on the generated asset pack, with helpers to reach the title, the intro and a
// running game, and to put a known character at the head of the queue.
class PlayTest : public ::testing::Test {
  protected:
    void TearDown() override { eng::clearRandom32Script(); }

    // The user record before the scene is made: guide seen, and the all-time best given.
    void prepareUser(bool guideSeen = true, int best = 1) {
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->env[kEnvGuideSeen] = guideSeen ? 1 : 0;
        user->env[kEnvBest] = best;
        user->updateENV();
        GameHarness::forgetUserStore();
    }
    void startTitle(bool guideSeen = true, int best = 1) {
        prepareUser(guideSeen, best);
        h.startApp();
        play = _gPlayLayer;
        ASSERT_NE(play, nullptr);
    }
    // Title dismissed, intro running, no decision yet.
    void startIntro() {
        startTitle();
        h.tap({320, 700});
        h.stepSeconds(0.25f);
        ASSERT_TRUE(play->isTitleGone);
        ASSERT_TRUE(play->isIntro);
    }

    static eng::Vec2 tapPoint(int type) {
        return type == 3   ? eng::Vec2{100, 300}
               : type == 4 ? eng::Vec2{540, 300}
                           : eng::Vec2{320, 300};
    }
    static int ownDoor(const Hero* hero) { return hero->kind == 0 ? 3 : hero->kind == 1 ? 4 : 5; }
    void tapRight() {
        ASSERT_NE(play->queue[0], nullptr);
        h.tap(tapPoint(ownDoor(play->queue[0])));
    }
    void tapWrong() {
        ASSERT_NE(play->queue[0], nullptr);
        const int right = ownDoor(play->queue[0]);
        h.tap(tapPoint(right == 3 ? 4 : 3));
    }

    // Puts a free pooled character at the head of the queue in place of the one there.
    void putAtFront(Hero* hero) {
        ASSERT_NE(hero, nullptr);
        if (Hero* old = play->queue[0]) {
            old->queueIndex = -1;
            old->update(0);
        }
        for (Hero*& slot : play->queue) {
            if (slot == hero)
                slot = nullptr;
        }
        play->queue[0] = hero;
        hero->queueIndex = 0;
        hero->update(0);
    }
    // A pooled character of the given kind that is not queued.
    Hero* freeOfKind(int kind) const {
        for (Hero* const* line : {play->heroLineA, play->heroLineB}) {
            for (int i = 0; i < 8; ++i) {
                if (line[i] && line[i]->kind == kind && line[i]->queueIndex == -1)
                    return line[i];
            }
        }
        for (Hero* other : play->heroOthers) {
            if (other && other->kind == kind && other->queueIndex == -1 && other->subKind != 13)
                return other;
        }
        return nullptr;
    }

    int effectsPlayed(const std::string& file) const {
        const auto& events = h.audio->events();
        return int(std::count(events.begin(), events.end(), "effect " + file));
    }

    GameHarness h;
    PlayLayer* play = nullptr;
};

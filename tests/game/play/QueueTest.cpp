/*
 * Checks how the queue gets its characters, types, spread and positions. The pooled characters are
 * held by the shared game info and move from one scene to the next, while _gHeroResetState tells a
 * new scene whether to rebuild them. After a restart the fixture's play pointer still names the
 * old layer, so it must be set from _gPlayLayer before it is used again. Type choices are tested
 * with large samples or with scripted random numbers.
 */
#include "tests/game/play/PlayFixture.h"

namespace {

using QueueTest = PlayTest;

TEST_F(QueueTest, PoolIsReusedAfterARestartAndRebuiltAfterACharacterChoice) {
    startTitle();
    GNGameInfo* info = GNGameInfo::sharedGameInfo();
    Hero* first = info->heroLineA[0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), play);
    // Taken while the character is a child of the running scene, so the count after the restart
    // can be compared under the same conditions.
    const auto refs = first->referenceCount();
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(play->queue[i], nullptr) << "slot " << i;

    _gIsRestart = true;
    PlayLayer::restartScene();
    h.step(2);
    play = _gPlayLayer;
    EXPECT_EQ(info->heroLineA[0].get(), first);
    EXPECT_EQ(first->parent(), play);
    EXPECT_EQ(first->referenceCount(), refs);  // the restart's extra reference was given back
    EXPECT_FALSE(info->isPoolDetached);
    EXPECT_EQ(play->heroLineA[0], first);

    // A new choice of characters: left slot 1 is a special character, whose place among the
    // others a plain man takes.
    GNUserInfo::sharedUserInfo()->enr[kEnrLeftChoice] = 1;
    // Asks the next scene for a rebuild; without it the pool would be carried over as in the first
    // restart, whatever the choice says. The state is back at 0 once the rebuild is done.
    _gHeroResetState = 1;
    h.clearLog();
    PlayLayer::restartScene();
    h.step(2);
    play = _gPlayLayer;
    Hero* rebuilt = info->heroLineA[0].get();
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(rebuilt->createdKind, 2);
    EXPECT_EQ(rebuilt->subKind, 4);
    EXPECT_TRUE(rebuilt->isPoolHero);
    EXPECT_TRUE(h.logged("FUSION 2 : 4 => 00"));
    // The special character has subKind 4, and it is the entry with that same index among the
    // others that becomes a plain man.
    EXPECT_EQ(info->heroOthers[4]->createdKind, 0);
    EXPECT_EQ(_gHeroResetState, 0);
    EXPECT_EQ(h.countLogged("STA Other 16 retainCount : 2 "), 1);
}

// The state counts down by one per restart: 2 builds the mixed pool and leaves 1, and 1 rebuilds
// from the saved choice and leaves 0. The special character in slot 1 is therefore gone after the
// second restart.
TEST_F(QueueTest, MixedPoolIsFollowedByOneMoreRebuild) {
    startTitle();
    _gHeroResetState = 2;
    PlayLayer::restartScene();
    h.step(2);
    GNGameInfo* info = GNGameInfo::sharedGameInfo();
    EXPECT_EQ(info->heroLineA[1]->createdKind, 2);  // row 1 of the selection table
    EXPECT_EQ(info->heroLineA[1]->subKind, 4);
    EXPECT_EQ(_gHeroResetState, 1);
    Hero* mixed = info->heroLineA[1].get();
    PlayLayer::restartScene();
    h.step(2);
    EXPECT_NE(info->heroLineA[1].get(), mixed);
    EXPECT_EQ(info->heroLineA[1]->createdKind, 0);
    EXPECT_EQ(_gHeroResetState, 0);
}

TEST_F(QueueTest, SavedCharacterChoiceOutsideTheTableIsRepaired) {
    struct Case {
        int left, right;
        bool repaired;
    };
    // The left choice is good up to 5 and the right up to 6. One bad value resets both: in the
    // last case the right choice 2 is valid by itself but still becomes 0.
    for (Case c : {Case{5, 6, false}, Case{6, 0, true}, Case{0, 7, true}, Case{-1, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right);
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->enr[kEnrLeftChoice] = c.left;
        user->enr[kEnrRightChoice] = c.right;
        user->updateENR();
        GameHarness::forgetUserStore();
        _gHeroResetState = 1;
        eng::Ref<PlayLayer> layer = PlayLayer::create();
        // Dropping the store again makes the checks read the saved record, so a repair made only
        // in memory would fail.
        GameHarness::forgetUserStore();
        user = GNUserInfo::sharedUserInfo();
        EXPECT_EQ(user->enr[kEnrLeftChoice], c.repaired ? 0 : c.left);
        EXPECT_EQ(user->enr[kEnrRightChoice], c.repaired ? 0 : c.right);
    }
}

// A queueIndex other than -1 marks a character as taken, so setting 0 throughout leaves nothing to
// find. The search must then give up with null after 100 passes: one for type 2 and 99 for types 0
// or 1.
TEST_F(QueueTest, NoFreeCharacterEndsTheSearchWithoutTypeTwoEarlyInARun) {
    startTitle();
    for (Hero* const* line : {play->heroLineA, play->heroLineB}) {
        for (int i = 0; i < 8; ++i)
            line[i]->queueIndex = 0;
    }
    for (Hero* other : play->heroOthers)
        other->queueIndex = 0;
    play->score = 20;
    h.clearLog();
    EXPECT_EQ(play->getFreeStuff(2), nullptr);
    EXPECT_EQ(h.countLogged("FreeStuff IS NILL: 2"), 1);  // only the first pass asks for it
    // Later passes may ask for either type, so only the sum of the two is fixed.
    const int passes =
        h.countLogged("FreeStuff IS NILL: 0") + h.countLogged("FreeStuff IS NILL: 1");
    EXPECT_EQ(passes, 99);
}

TEST_F(QueueTest, TypeChoiceHasNoTypeTwoUntilFiftyAndCapsStreaks) {
    startTitle();
    auto draw = [&](int score, int runs) {
        int counts[3] = {};
        play->score = score;
        for (int i = 0; i < runs; ++i) {
            // Reset before every call, so that the time since the last type two is the same for
            // each draw.
            play->sinceTypeTwo = 20;
            counts[play->whatTypeHero()] += 1;
        }
        return std::vector<int>{counts[0], counts[1], counts[2]};
    };
    EXPECT_EQ(draw(50, 3000)[2], 0);
    // The draws are random, so the bound is loose: more than a tenth of 3000 at a score of 51,
    // against none at 50.
    EXPECT_GT(draw(51, 3000)[2], 300);

    // After four men in a row a man drawn again is turned into a woman on a tossed coin.
    play->score = 80;
    play->lastType = 0;
    play->typeRun = 4;
    // The first number picks the type and the second decides the streak. A change to a woman
    // starts a new run at 1; otherwise the run of men grows from 4 to 5.
    eng::scriptRandom32({0, 0});  // a man; the streak draw succeeds
    EXPECT_EQ(play->whatTypeHero(), 1);
    EXPECT_EQ(play->typeRun, 1);
    play->lastType = 0;
    play->typeRun = 4;
    eng::scriptRandom32({0, 1});  // a man; the streak draw fails
    EXPECT_EQ(play->whatTypeHero(), 0);
    EXPECT_EQ(play->typeRun, 5);
}

TEST_F(QueueTest, FormationClosesAfterFiftyAdvancesAndOpensAgain) {
    startIntro();
    play->formationCount = 50;
    std::vector<float> spreads;
    // Taps a tenth of a second apart, as quick as a person: a character that has just left
    // is not free again for 0.3 s.
    for (int i = 0; i < 8; ++i) {
        tapRight();
        h.step(5);
        ASSERT_FALSE(play->isFailing);
        spreads.push_back(_gWideValue);
    }
    // Each advance takes 2.5 off a spread of 20, so the eighth closes the formation; the mode then
    // becomes 1 and the counter starts over.
    EXPECT_EQ(spreads, (std::vector<float>{17.5f, 15, 12.5f, 10, 7.5f, 5, 2.5f, 0}));
    EXPECT_EQ(_gCurMode, 1);
    EXPECT_EQ(play->formationCount, 0);
    spreads.clear();
    for (int i = 0; i < 9; ++i) {
        tapRight();
        h.step(5);
        ASSERT_FALSE(play->isFailing);
        spreads.push_back(_gWideValue);
    }
    // The formation stays closed for five advances and then opens by 5 at a time, twice as fast as
    // it closed, and mode 0 returns at the full 20.
    EXPECT_EQ(spreads, (std::vector<float>{0, 0, 0, 0, 0, 5, 10, 15, 20}));
    EXPECT_EQ(_gCurMode, 0);
}

TEST_F(QueueTest, QueuedCharactersArePlacedEveryFrame) {
    startIntro();
    tapRight();
    Hero* second = play->queue[1];
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->queueIndex, 1);
    EXPECT_EQ(second->localZOrder(), 15);
    // For slot 1 this is 370 + 80 * 34 / 35, about 447.7. Put 100 above it, the character needs
    // ten frames at 10 each: one is checked alone and nine more bring it exactly to its place.
    const float targetY = (480 - 110) + 80 * (1 - 1.0f / 35);
    second->setPosition(second->positionX(), targetY + 100);
    h.step(1);
    EXPECT_FLOAT_EQ(second->positionY(), targetY + 90);  // at most 10 down per frame
    h.step(9);
    EXPECT_FLOAT_EQ(second->positionY(), targetY);
}

}  // namespace

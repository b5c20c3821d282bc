/*
 * Opens the character select screen from the option panel and checks how taps step the two slots,
 * what Start and Close do with the choice, and that touches stay off the scene below. Slot 0 is
 * the left character and slot 1 the right one; chosen holds each slot's place in its row of
 * _gSelWho, and shown the character standing there. The pair comes from the user store when the
 * screen is created and goes back to it on Start. Taps count only once the opening animation has
 * finished.
 */
#include <string>

#include "game/data/SelectTable.h"
#include "game/screens/QuorvelSel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

class QuorvelSelTest : public ScreenTest {
  protected:
    // The saved pair, then the title with the select screen opened from the option panel.
    void openSelect(int left = 0, int right = 0, bool waitForStart = true) {
        // The pair is stored before the title and the select screen are created, since the screen
        // takes its choice from the store at creation.
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->enr[kEnrLeftChoice] = left;
        user->enr[kEnrRightChoice] = right;
        user->updateENR();
        startTitle();
        press(panel()->newItems[0].get());
        sel = dynamic_cast<QuorvelSel*>(play->selectLayer.get());
        ASSERT_NE(sel, nullptr);
        if (waitForStart)
            h.stepSeconds(1.7f);
    }
    static std::pair<int, int> entry(int slot, int index) {
        // The table is flat, with kSelWhoRowsPerLine rows for each slot, so slot 1 begins at that
        // row. The first two numbers of a row are the kind and the sub-kind.
        const int* e = _gSelWho[slot * kSelWhoRowsPerLine + index];
        return {e[0], e[1]};
    }
    std::pair<int, int> shownAt(int slot) const {
        const Hero* hero = sel->shown[slot].get();
        // An empty slot gives a pair of -9, so a comparison can fail with a message instead of
        // reading through a null pointer.
        return hero ? std::pair{hero->createdKind, hero->subKind} : std::pair{-9, -9};
    }

    QuorvelSel* sel = nullptr;
};

TEST_F(QuorvelSelTest, SteppingGoesRoundEachRowPastTheEmptyPlace) {
    struct Case {
        int slot, from, to;
    };
    const Case cases[] = {
        {0, 0, 1}, {0, 4, 5}, {0, 5, 0}, {0, 6, 0},  // left row: place 6 is empty
        {1, 5, 6}, {1, 6, 0}, {1, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuorvelSel::nextIndex(c.slot, c.from), c.to) << c.slot << " from " << c.from;

    // Seven taps bring each slot once round its row and back.
    openSelect(4, 5);
    // The left row has six usable places, 0 to 5, so seven taps from 4 pass 5, wrap to 0 and end
    // on 5, one beyond the start. The right row has seven, so the same taps from 5 pass 6 and end
    // on 5 again.
    const std::vector<int> leftSeen = {5, 0, 1, 2, 3, 4, 5};
    const std::vector<int> rightSeen = {6, 0, 1, 2, 3, 4, 5};
    for (size_t i = 0; i < leftSeen.size(); ++i) {
        h.tap({150, 500});
        h.tap({500, 500});
        EXPECT_EQ(sel->chosen[0], leftSeen[i]) << i;
        EXPECT_EQ(sel->chosen[1], rightSeen[i]) << i;
        EXPECT_EQ(shownAt(0), entry(0, leftSeen[i]));
        EXPECT_EQ(shownAt(1), entry(1, rightSeen[i]));
    }
}

TEST_F(QuorvelSelTest, OpensWithTheSavedPairAndRepairsOneOutOfRange) {
    struct Case {
        int left, right, shownLeft, shownRight;
    };
    // Each side is repaired on its own: 6 is the empty place on the left but a valid one on the
    // right, and 9 and -1 lie outside the rows. A bad value becomes 0 and the good one beside it
    // stays.
    for (const Case& c : {Case{2, 3, 2, 3}, Case{6, 9, 0, 0}, Case{-1, 6, 0, 6}}) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.right);
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->enr[kEnrLeftChoice] = c.left;
        user->enr[kEnrRightChoice] = c.right;
        eng::Ref<QuorvelSel> layer = QuorvelSel::create();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->chosen[0], c.shownLeft);
        EXPECT_EQ(layer->chosen[1], c.shownRight);
    }

    openSelect(2, 3, false);
    // The opening: nothing shown and every tap ignored for about 1.5 s.
    // The buttons are drawn fully transparent until the menu fades in.
    ASSERT_NE(sel->startButton, nullptr);
    EXPECT_EQ(sel->startButton->normalImage()->displayedOpacity(), 0);
    h.stepSeconds(1.0f);
    EXPECT_EQ(sel->shown[0], nullptr);
    h.tap({150, 500});
    // At 1.45 s the characters are already there but isStarted is still false, so the next tap
    // must neither step a slot nor write its PTPT line. The last 0.2 s bring the clock to about
    // 1.65 s, past the opening.
    h.stepSeconds(0.45f);
    ASSERT_NE(sel->shown[0], nullptr);
    EXPECT_FALSE(sel->isStarted);
    h.tap({150, 500});
    EXPECT_EQ(sel->chosen[0], 2);
    EXPECT_FALSE(h.logged("PTPT 150.000000 , 500.000000"));
    h.stepSeconds(0.2f);
    EXPECT_TRUE(sel->isStarted);
    EXPECT_EQ(shownAt(0), entry(0, 2));
    EXPECT_EQ(shownAt(1), entry(1, 3));
    EXPECT_EQ(sel->shown[0]->position(), eng::Vec2(-320.0f / 3, -150));
    EXPECT_EQ(sel->shown[1]->position(), eng::Vec2(320.0f / 3, -150));
    EXPECT_EQ(sel->shown[0]->localZOrder(), 63);
    ASSERT_NE(sel->armature, nullptr);
    EXPECT_EQ(sel->armature->position(), eng::Vec2(0, -480));
    EXPECT_EQ(sel->menu->opacity(), 255);
    EXPECT_EQ(sel->closeButton->normalImage()->displayedOpacity(), 255);
    EXPECT_EQ(sel->dimming->opacity(), 200);
}

TEST_F(QuorvelSelTest, OnlyTapsInsideTheBoxStepASlot) {
    openSelect();
    struct Case {
        float x, y;
        int slot;  // -1: no slot steps
    };
    // The box is open at its edges: x from 90 to 550 and y from 230 to 850, with the edge values
    // themselves outside. It is split at 320, so 319.9 steps the left slot and 320 the right.
    const Case cases[] = {
        {91, 231, 0},   {319.9f, 500, 0}, {320, 500, 1},  // the middle belongs to the right
        {549, 849, 1},  {90, 500, -1},    {550, 500, -1}, {300, 230, -1},
        {300, 850, -1}, {20, 100, -1},    {600, 900, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Choices carry over from one case to the next, so the expected place is worked out from
        // the one before the tap.
        const int before[2] = {sel->chosen[0], sel->chosen[1]};
        h.clearLog();
        h.tap({c.x, c.y});
        for (int slot = 0; slot < 2; ++slot) {
            const int expected =
                slot == c.slot ? QuorvelSel::nextIndex(slot, before[slot]) : before[slot];
            EXPECT_EQ(sel->chosen[slot], expected) << "slot " << slot;
        }
        char line[64];
        // The line is built from the same floats with the same format, because 319.9f prints as
        // 319.899994 and a text typed by hand would not match.
        std::snprintf(line, sizeof line, "PTPT %f , %f", c.x, c.y);
        EXPECT_EQ(h.logged(line), c.slot >= 0);
    }
}

TEST_F(QuorvelSelTest, NoTouchReachesTheSceneBelow) {
    openSelect(0, 0, false);
    SubOption* p = panel();
    // The music button would change this text if the press got through, so comparing it shows that
    // the option panel was not reached.
    const std::string optionsBefore = play->userInfo->optionText();
    // During the opening and after it: on the title area, on the option panel's buttons.
    for (float wait : {0.2f, 2.0f}) {
        h.stepSeconds(wait);
        h.tap({320, 700});
        h.tap({60, 900});
        press(p->mainItems[SubOption::kMusicButton].get());
        press(p->newItems[1].get());
        h.stepSeconds(0.3f);
        EXPECT_FALSE(play->isTitleLeaving);
        EXPECT_FALSE(play->isTitleGone);
        EXPECT_EQ(_gPlayLayer, play);
        EXPECT_EQ(play->userInfo->optionText(), optionsBefore);
    }
}

TEST_F(QuorvelSelTest, StartSavesThePairAndRebuildsThePoolWithIt) {
    openSelect(0, 0);
    for (int i = 0; i < 2; ++i)
        h.tap({150, 500});
    for (int i = 0; i < 3; ++i)
        h.tap({500, 500});
    ASSERT_EQ(sel->chosen[0], 2);
    ASSERT_EQ(sel->chosen[1], 3);
    // Start replaces the scene during the press, so _gPlayLayer already differs from old while
    // play still points to the old layer until it is read again below.
    PlayLayer* old = play;
    h.audio->clearEvents();
    press(sel->startButton.get());
    EXPECT_EQ(effectsPlayed("ButtonMinor.mp3"), 1);
    ASSERT_NE(_gPlayLayer, nullptr);
    ASSERT_NE(_gPlayLayer, old);
    h.step(2);
    play = _gPlayLayer;
    // The new scene skips the title and waits for the first tap.
    EXPECT_TRUE(play->isTitleGone);
    EXPECT_EQ(play->title, nullptr);
    EXPECT_FALSE(play->isStarted);
    // Every pooled character of the two lines is the new pair.
    for (int i = 0; i < GNGameInfo::kLineSize; ++i) {
        ASSERT_NE(play->heroLineA[i], nullptr);
        ASSERT_NE(play->heroLineB[i], nullptr);
        EXPECT_EQ((std::pair{play->heroLineA[i]->createdKind, play->heroLineA[i]->subKind}),
                  entry(0, 2));
        EXPECT_EQ((std::pair{play->heroLineB[i]->createdKind, play->heroLineB[i]->subKind}),
                  entry(1, 3));
    }
    EXPECT_EQ(_gHeroResetState, 0);
    GNUserInfo* saved = reloadedStore();
    EXPECT_EQ(saved->enr[kEnrLeftChoice], 2);
    EXPECT_EQ(saved->enr[kEnrRightChoice], 3);
}

TEST_F(QuorvelSelTest, CloseLeavesEverythingAsItWas) {
    openSelect(1, 4);
    Hero* poolBefore[GNGameInfo::kLineSize];
    // Copies the pointers, not the characters: equal pointers afterwards mean that the pool was
    // kept and not rebuilt.
    std::copy(std::begin(play->heroLineA), std::end(play->heroLineA), poolBefore);
    const int resetBefore = _gHeroResetState;
    // These two taps move the choice from 1, 4 to 2, 5, so finding 1 and 4 in the store later
    // proves that Close dropped a real change.
    h.tap({150, 500});
    h.tap({500, 500});
    // Closing destroys the screen and leaves sel dangling, so from here on its end is checked
    // through the weak reference.
    eng::WeakRef<QuorvelSel> screen(sel);
    h.clearLog();
    h.audio->clearEvents();
    press(sel->closeButton.get());
    h.step(1);
    EXPECT_EQ(screen.get(), nullptr);
    EXPECT_EQ(play->selectLayer.get(), nullptr);
    EXPECT_EQ(_gPlayLayer, play);
    EXPECT_EQ(_gHeroResetState, resetBefore);
    EXPECT_TRUE(std::equal(std::begin(poolBefore), std::end(poolBefore), play->heroLineA));
    EXPECT_EQ(effectsPlayed("ButtonMinor.mp3"), 1);
    // Nothing was saved, and the saved pair is the one from before.
    EXPECT_FALSE(h.logged(h.savePath()));
    GNUserInfo* saved = reloadedStore();
    EXPECT_EQ(saved->enr[kEnrLeftChoice], 1);
    EXPECT_EQ(saved->enr[kEnrRightChoice], 4);
    // Taps reach the play scene again.
    h.tap({320, 700});
    EXPECT_TRUE(play->isTitleLeaving || play->isTitleGone);
}

TEST_F(QuorvelSelTest, ButtonsDoNothingOffTheScene) {
    startTitle();
    eng::Ref<QuorvelSel> layer = QuorvelSel::create();
    ASSERT_NE(layer, nullptr);
    h.clearLog();
    PlayLayer* before = _gPlayLayer;
    // The callbacks are called directly, since a layer that is in no scene gets no taps. Neither
    // may restart the play scene or write the save file.
    layer->menuCallBack(layer->startButton.get());
    layer->menuCallBack(layer->closeButton.get());
    EXPECT_EQ(_gPlayLayer, before);
    EXPECT_FALSE(h.logged(h.savePath()));
}

}  // namespace

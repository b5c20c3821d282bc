/*
 * Taps the play scene at chosen points and checks what each tap does to the score, the queue and
 * the fail fields. The x of a tap picks a type, 3 on the left, 5 in the middle and 4 on the right,
 * and the character at queue[0] decides whether that type is right. The tests put a character in
 * front or shorten a clock by hand, then tap and read the layer's fields. A restart replaces the
 * scene, so play is read again from _gPlayLayer afterwards.
 */
#include "game/online/PiggyGiveCoin.h"
#include "tests/game/play/PlayFixture.h"

namespace {

// The middle band reaches 130 to either side of the centre passed in: with 320 its edges are 190
// and 450, and both edges belong to the outer bands. So 190 gives 3, 191 and 449 give 5, and 450
// gives 4.
TEST(TapBands, MiddleBandIsOpenAtBothEnds) {
    struct Case {
        float x;
        int type;
    };
    for (Case c : {Case{0, 3}, Case{190, 3}, Case{191, 5}, Case{320, 5}, Case{449, 5}, Case{450, 4},
                   Case{640, 4}}) {
        EXPECT_EQ(PlayLayer::directionOfTap(c.x, 320), c.type) << "x " << c.x;
    }
}

using TapTest = PlayTest;

// Kind 0 goes with type 3, kind 1 with type 4 and kind 2 with type 5. A wrong tap leaves its type
// less 3 in wrongDirection, so type 5 on kind 0 gives 2.
TEST_F(TapTest, RightAndWrongCallsForEachKind) {
    struct Case {
        int kind;
        int type;
        bool right;
        int wrongDirection;
    };
    const Case cases[] = {
        {0, 3, true, -1}, {0, 4, false, 1}, {0, 5, false, 2}, {1, 4, true, -1}, {1, 3, false, 0},
        {1, 5, false, 2}, {2, 5, true, -1}, {2, 3, false, 0}, {2, 4, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type);
        play = nullptr;
        _gIsRestart = true;
        _gHeroResetState = 0;
        PlayLayer::restartScene();
        h.step(2);
        play = _gPlayLayer;
        ASSERT_NE(play, nullptr);
        // Preset so that the -1 expected after a right tap shows the field was left alone.
        play->wrongDirection = -1;
        Hero* hero = freeOfKind(c.kind);
        putAtFront(hero);
        h.tap(tapPoint(c.type));
        EXPECT_EQ(play->isFailing, !c.right);
        EXPECT_EQ(play->score, c.right ? 1 : 0);
        EXPECT_EQ(play->wrongDirection, c.wrongDirection);
        if (!c.right) {
            EXPECT_EQ(play->failKind, c.kind);
            EXPECT_EQ(play->failSubKind, hero->subKind);
            EXPECT_EQ(play->queue[0], hero);  // a lost run does not advance
        } else {
            EXPECT_NE(play->queue[0], hero);
            EXPECT_EQ(hero->queueIndex, -1);
        }
    }
}

// Character 13 is of kind 1, which otherwise needs type 4, yet types 3 and 5 score with it as
// well.
TEST_F(TapTest, AnyDoorCharacterIsRightEverywhereWhileItsClockRuns) {
    for (int type : {3, 4, 5}) {
        SCOPED_TRACE(type);
        _gIsRestart = true;
        _gHeroResetState = 0;
        PlayLayer::restartScene();
        h.step(2);
        play = _gPlayLayer;
        Hero* anyDoor = play->heroOthers[13];
        ASSERT_EQ(anyDoor->kind, 1);
        putAtFront(anyDoor);
        h.tap(tapPoint(type));
        EXPECT_FALSE(play->isFailing);
        EXPECT_EQ(play->score, 1);
    }
    // Its own clock running out is a time-out like any other.
    _gIsRestart = true;
    PlayLayer::restartScene();
    h.step(2);
    play = _gPlayLayer;
    putAtFront(play->heroOthers[13]);
    play->isStarted = true;
    play->timeLeft = 0.01f;
    h.step(2);
    EXPECT_TRUE(play->isFailing);
    EXPECT_TRUE(play->isTimeOver);
    EXPECT_EQ(play->failSubKind, 13);
}

TEST_F(TapTest, UrgentAnyDoorCharacterTimedOutByTheFrontClockLeavesThroughItsDoor) {
    startIntro();
    tapRight();
    Hero* anyDoor = play->heroOthers[13];
    putAtFront(anyDoor);
    // Two clocks now apply to one character: 5 s remain on the warning clock and 0.01 s on the
    // front clock, which runs out first. Because the character is also the warningHero, this
    // counts as leaving and not as a lost run, and warningHero must not go on pointing at it.
    play->warningHero = anyDoor;
    play->warningTimeLeft = play->warningTimeFull = 5;
    play->timeLeft = 0.01f;
    h.step(1);
    EXPECT_FALSE(play->isFailing);
    EXPECT_EQ(anyDoor->queueIndex, -1);
    EXPECT_NE(play->queue[0], anyDoor);
    EXPECT_EQ(play->warningHero, nullptr);
    h.stepSeconds(0.5f);
    EXPECT_FALSE(anyDoor->isVisible());  // parked, not left on the doorstep
}

TEST_F(TapTest, TitleShowsTheHowToFirstThenStartsTheIntro) {
    startTitle(false);
    h.tap({320, 480});
    EXPECT_TRUE(play->isHowtoShown);
    ASSERT_NE(play->howtoSprite, nullptr);
    EXPECT_EQ(play->howtoSprite->localZOrder(), 62);
    EXPECT_EQ(play->howtoSprite->position(), (eng::Vec2{320, 550}));
    h.tap({320, 480});
    EXPECT_FALSE(play->isHowtoShown);
    EXPECT_EQ(play->howtoSprite, nullptr);
    GameHarness::forgetUserStore();
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->env[kEnvGuideSeen], 1);  // saved at once
    // The reload above gave a new store object, so the scene is pointed at it before the next tap.
    play->userInfo = GNUserInfo::sharedUserInfo();
    h.tap({320, 480});
    EXPECT_TRUE(play->isTitleLeaving);
    EXPECT_TRUE(play->isIntro);
    EXPECT_EQ(effectsPlayed("ButtonHard.mp3"), 3);

    // Taps are ignored while the title leaves (0.21 s).
    h.tap({100, 300});
    EXPECT_EQ(play->score, 0);
    EXPECT_FALSE(play->isStarted);
    h.stepSeconds(0.2f);
    EXPECT_TRUE(play->isTitleGone);
    EXPECT_FALSE(play->isTitleLeaving);
    tapRight();
    EXPECT_TRUE(play->isStarted);
    EXPECT_FALSE(play->isIntro);
    EXPECT_EQ(play->score, 1);
    EXPECT_EQ(h.audio->backgroundMusicFile(), "Music.mp3");
    EXPECT_EQ(h.host.countOf("JavaSendGoogleAnalystics"), 1);
}

TEST_F(TapTest, EveryFingerIsADecisionAndALostRunStopsTheRest) {
    startIntro();
    eng::Director& d = eng::Director::shared();
    auto fingers = [&](std::vector<int> types) {
        std::vector<std::pair<int, eng::Vec2>> touches;
        int id = 10;
        for (int type : types)
            touches.push_back({id++, d.convertToWindow(tapPoint(type))});
        d.handleTouches(eng::TouchPhase::Began, touches);
        d.handleTouches(eng::TouchPhase::Ended, touches);
    };
    // Both doors are read before touching: the first finger moves the queue on, so the second one
    // answers for the character that was at queue[1].
    const int first = ownDoor(play->queue[0]);
    const int second = ownDoor(play->queue[1]);
    fingers({first, second});
    EXPECT_EQ(play->score, 2);

    Hero* front = play->queue[0];
    // Type 3 unless that is the right door, then 4. The second finger is right for the same front
    // character, so an unchanged score shows it was dropped.
    const int wrong = ownDoor(front) == 3 ? 4 : 3;
    fingers({wrong, ownDoor(front)});
    EXPECT_TRUE(play->isFailing);
    EXPECT_EQ(play->score, 2);
    EXPECT_EQ(play->queue[0], front);
}

TEST_F(TapTest, LargeWindowTapsLandOnTheSameDesignPoints) {
    // Twice the 640 x 960 design size. The taps one unit apart, 190 and 191, then 450 and 449,
    // show that the conversion keeps each on its own side of a band edge.
    eng::Director::shared().setWindowSize({1280, 1920});
    startIntro();
    Hero* man = freeOfKind(0);
    putAtFront(man);
    h.tap({190, 300});
    EXPECT_EQ(play->score, 1);
    Hero* down = freeOfKind(2);
    putAtFront(down);
    h.tap({191, 300});
    EXPECT_EQ(play->score, 2);
    putAtFront(freeOfKind(1));
    h.tap({450, 300});
    EXPECT_EQ(play->score, 3);
    putAtFront(freeOfKind(1));
    h.tap({449, 300});
    EXPECT_TRUE(play->isFailing);
    EXPECT_EQ(play->wrongDirection, 2);
}

TEST_F(TapTest, CoinRewardSwallowsTwoTaps) {
    startTitle();
    eng::Ref<PiggyGiveCoin> coin = PiggyGiveCoin::create();
    ASSERT_NE(coin, nullptr);
    play->addChild(coin);
    play->piggyGiveCoin = coin.get();
    coin->isRewarding = true;
    h.tap({320, 480});
    h.tap({320, 480});
    EXPECT_FALSE(play->isTitleLeaving);
    EXPECT_EQ(play->touchGuard, 1);
    h.tap({320, 480});
    EXPECT_TRUE(play->isTitleLeaving);
}

TEST_F(TapTest, ReplacedSceneIgnoresTapsUntilItIsGone) {
    startIntro();
    PlayLayer* old = play;
    // Keeps the replaced layer alive, so that its fields can still be read after the touches.
    eng::Ref<PlayLayer> keep = eng::retainIfOwned(old);
    _gIsRestart = true;
    _gHeroResetState = 1;  // the old scene's characters are released
    PlayLayer::restartScene();
    eng::Director& d = eng::Director::shared();
    d.handleTouches(eng::TouchPhase::Began, {{3, d.convertToWindow({100, 300})}});
    d.handleTouches(eng::TouchPhase::Ended, {{3, d.convertToWindow({100, 300})}});
    EXPECT_EQ(old->score, 0);
    EXPECT_FALSE(old->isFailing);
}

}  // namespace

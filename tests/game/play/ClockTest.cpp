/*
 * Pins down the numbers behind the clocks of a run: the allowance for a decision, the separate
 * clock of one urgent character, and the intro types that start them, along with sign reactions
 * and step patterns. The tests write state such as timeLeft, score or levelCount directly, script
 * the random draws, then call one method or step a few frames. Expected values therefore depend on
 * the order of the draws and on the exact number of frames, and a change to either in the play
 * layer shows up here.
 */
#include "game/actors/Sign.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using ClockTest = PlayTest;

TEST_F(ClockTest, AllowanceShrinksToItsFloorThenTheDiaperLiftsIt) {
    startIntro();
    // A hundred calls bring the allowance down to the floor without crossing it, so the countdown
    // is still 3. Each later call that finds it at the floor takes one off.
    for (int call = 1; call <= 100; ++call)
        play->scoreAndTimeUpdate();
    // Compared with a tolerance because a hundred float steps add up rounding errors; after the
    // clamp the value is checked as equal to 1.25.
    EXPECT_NEAR(play->timeAllowance, 1.25f, 1e-4);
    EXPECT_EQ(play->diaperCountdown, 3);
    play->scoreAndTimeUpdate();  // 101st: below the floor, held there
    EXPECT_FLOAT_EQ(play->timeAllowance, 1.25f);
    EXPECT_EQ(play->diaperCountdown, 2);
    play->scoreAndTimeUpdate();
    EXPECT_EQ(play->diaperCountdown, 1);
    EXPECT_EQ(effectsPlayed("Diaper.mp3"), 0);
    play->scoreAndTimeUpdate();  // 103rd: the diaper moment
    // The lift is 2 seconds on top of the floor, 1.25 + 2, and the countdown starts over at 3.
    EXPECT_FLOAT_EQ(play->timeAllowance, 3.25f);
    EXPECT_EQ(play->diaperCountdown, 3);
    EXPECT_EQ(effectsPlayed("Diaper.mp3"), 1);
    EXPECT_EQ(play->diaperIcon->opacity(), 145);
    EXPECT_EQ(play->score, 103);
    EXPECT_EQ(play->scoreLabel->string(), "103");
}

TEST_F(ClockTest, FrontCharacterFidgetsThenPanicsAsTheClockRunsDown) {
    startIntro();
    tapRight();
    Hero* front = play->queue[0];
    Hero* second = play->queue[1];
    play->timeAllowance = play->timeLeft = 4.25f;
    front->runHeroAnimation(0, 1);
    second->runHeroAnimation(0, 1);
    // The extra 1/60 is the frame that h.step(1) takes off before the check. The limits are 70 and
    // 35 percent of the allowance: 4.25 * 0.7 = 2.975 and 4.25 * 0.35 = 1.4875, each tried from
    // just above and then at the limit.
    play->timeLeft = 2.976f + 1.0f / 60;
    h.step(1);
    EXPECT_EQ(front->currentAnim, 0);
    play->timeLeft = 2.975f + 1.0f / 60;
    h.step(1);
    EXPECT_EQ(front->currentAnim, 1);
    play->timeLeft = 1.4876f + 1.0f / 60;
    h.step(1);
    EXPECT_EQ(front->currentAnim, 1);
    play->timeLeft = 1.4875f + 1.0f / 60;
    h.step(1);
    EXPECT_EQ(front->currentAnim, 2);
    // The second in the queue fidgets as well, but only the front character goes on to panic.
    EXPECT_EQ(second->currentAnim, 1);
    EXPECT_NEAR(play->timeBar->percentage(), 35, 0.01);
}

TEST_F(ClockTest, UrgentCharacterAtThirtyTakesSlotTwoToFour) {
    startIntro();
    tapRight();
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        // makeWarning() does nothing while warningHero is set, so it is emptied before each round.
        play->warningHero = nullptr;
        play->score = 30;
        play->levelCount = 30;
        eng::scriptRandom32({uint32_t(j)});
        play->makeWarning(false);
        EXPECT_EQ(play->warningHero, play->queue[j + 2]);
        // The time grows with the places to the door: slot 2 gets 0.65 * 3 = 1.95 seconds, slot 4
        // gets 0.65 * 5 = 3.25.
        EXPECT_FLOAT_EQ(play->warningTimeFull, 0.65f * float(j + 3));
        EXPECT_FLOAT_EQ(play->warningTimeLeft, play->warningTimeFull);
        EXPECT_TRUE(play->warningSprite->isVisible());
        EXPECT_EQ(play->warningHero->currentAnim, 2);
    }
    EXPECT_EQ(effectsPlayed("EffectAlarm.mp3"), 3);
    // While one is urgent no other becomes so.
    Hero* urgent = play->warningHero;
    // 60 is a multiple of thirty, so the score would allow a warning here; the urgent character
    // already present is what prevents it, even when forced.
    play->score = 60;
    play->makeWarning(false);
    play->makeWarning(true);
    EXPECT_EQ(play->warningHero, urgent);
    // Not a multiple of thirty: only a forced warning.
    play->warningHero = nullptr;
    play->score = 31;
    play->makeWarning(false);
    EXPECT_EQ(play->warningHero, nullptr);
}

TEST_F(ClockTest, UrgentClockShrinksWithTheLevel) {
    startIntro();
    tapRight();
    struct Case {
        int level;
        std::vector<uint32_t> draws;  // the slot, then the factor's draws
        float warningScale;
        float seconds;
    };
    // The seconds are (slot + 1) * factor * warningScale, where a draw of 0 means slot 2. At level
    // 150 the draws {0, 0} give 3 * 0.49 = 1.47. At level 70 only the slot is scripted and the
    // factor is 0.65, so slot 4 gives 3.25, or 4.875 with a scale of 1.5.
    const Case cases[] = {
        {301, {1, 0}, 1, 4 * 0.345f},  {301, {0, 0}, 1, 3 * 0.4f},
        {301, {1, 1, 0}, 1, 4 * 0.4f}, {150, {0, 0}, 1, 3 * 0.49f},
        {150, {0, 1, 1}, 1, 3 * 0.6f}, {150, {0, 1, 0}, 1, 3 * 0.65f},
        {70, {2}, 1, 5 * 0.65f},       {70, {2}, 1.5f, 5 * 0.65f * 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        play->warningHero = nullptr;
        play->score = 30;
        play->levelCount = c.level;
        play->warningScale = c.warningScale;
        eng::scriptRandom32(c.draws);
        play->makeWarning(false);
        EXPECT_FLOAT_EQ(play->warningTimeFull, c.seconds);
        // Draws left over from one case must not reach the next.
        eng::clearRandom32Script();
    }
}

TEST_F(ClockTest, SignsCheerOnlyAfterThirtyCallsButFrownAnyTime) {
    startIntro();
    Hero* man = freeOfKind(0);
    putAtFront(man);
    play->signCounters[0] = 28;
    play->score = 10;
    // Zeros are the draws that let a cheer through, as the 30th call below shows, so here it is
    // the count of 29 that holds it back.
    eng::scriptRandom32({0, 0, 0, 0, 0, 0});
    play->decisionSignAnimation(true, man);
    EXPECT_EQ(play->signs[0]->currentAnim, 0);
    EXPECT_EQ(play->signCounters[0], 29);
    eng::clearRandom32Script();
    // The 30th call: a score of 10 cheers on a 1-in-3.
    eng::scriptRandom32({0});
    play->signCounters[0] = 29;
    play->decisionSignAnimation(true, man);
    EXPECT_EQ(play->signs[0]->currentAnim, 1);
    EXPECT_EQ(play->signCounters[0], 0);
    eng::scriptRandom32({0});
    // The cheer has just set the counter to 0, yet the frown comes at once.
    play->decisionSignAnimation(false, man);
    EXPECT_EQ(play->signs[0]->currentAnim, 4);
    // Characters of neither door leave the signs alone.
    Hero* other = freeOfKind(2);
    play->signCounters[1] = 40;
    eng::scriptRandom32({0});
    // The call is still counted, from 40 to 41, although the sign does not move.
    play->decisionSignAnimation(false, other);
    EXPECT_EQ(play->signs[1]->currentAnim, 0);
    EXPECT_EQ(play->signCounters[1], 41);
}

TEST_F(ClockTest, UrgentCharacterPushesThroughOnePersonPerFrameAndFailsAtTheDoor) {
    startIntro();
    tapRight();
    play->score = 30;
    play->levelCount = 30;
    eng::scriptRandom32({0});
    play->makeWarning(false);
    Hero* urgent = play->queue[2];
    ASSERT_EQ(play->warningHero, urgent);
    if (urgent->kind == 1 && urgent->subKind == 13)
        GTEST_SKIP() << "the any-door character";
    // Less than one frame is left, so the clock runs out in the first step. The character then
    // moves from slot 2 to 1, to 0, and out through the door in three frames. The score stays 30
    // because being pushed past earns nothing.
    play->warningTimeLeft = 0.001f;
    h.step(1);
    EXPECT_EQ(play->score, 30);
    EXPECT_EQ(play->queue[1], urgent);
    EXPECT_FALSE(play->isFailing);
    h.step(1);
    EXPECT_EQ(play->score, 30);
    EXPECT_EQ(play->queue[0], urgent);
    EXPECT_FALSE(play->isFailing);
    h.step(1);
    EXPECT_TRUE(play->isFailing);
    EXPECT_TRUE(play->isTimeOver);
    EXPECT_EQ(play->failKind, urgent->kind);
    EXPECT_EQ(effectsPlayed("EffectAlarmDone.mp3"), 1);
}

TEST_F(ClockTest, UrgentCharacterSentThroughInTimeScoresAndClearsTheWarning) {
    startIntro();
    tapRight();
    play->score = 30;
    eng::scriptRandom32({0});
    play->makeWarning(false);
    Hero* urgent = play->warningHero;
    // Two right calls bring the character from slot 2 to the front and the third sends it through,
    // which makes 30 + 3 points.
    tapRight();
    tapRight();
    ASSERT_EQ(play->queue[0], urgent);
    h.step(1);
    // The marker follows the character and takes its draw order and tint.
    EXPECT_EQ(play->warningSprite->localZOrder(), urgent->localZOrder());
    tapRight();
    EXPECT_FALSE(play->isFailing);
    EXPECT_EQ(play->warningHero, nullptr);
    EXPECT_FALSE(play->warningSprite->isVisible());
    EXPECT_EQ(play->score, 33);
}

TEST_F(ClockTest, IntroTypeTwoLeavesTwoSecondsBeforeTheFirstTimeOut) {
    startIntro();
    play->introType = 2;
    play->introTime = 0;
    h.stepSeconds(3.0f);
    EXPECT_FALSE(play->isStarted);
    // The intro ends just after 3 seconds, within these two frames.
    h.step(2);
    ASSERT_TRUE(play->isStarted);
    EXPECT_EQ(play->introType, 0);
    // Brackets the two seconds from both sides: still running after 1.9, timed out after 2.05.
    h.stepSeconds(1.9f);
    EXPECT_FALSE(play->isFailing);
    h.stepSeconds(0.15f);
    EXPECT_TRUE(play->isFailing);
    EXPECT_TRUE(play->isTimeOver);
}

TEST_F(ClockTest, IntroTypeOneMakesAnUrgentCharacterAndStartsTheClocks) {
    startIntro();
    play->introType = 1;
    h.stepSeconds(3.1f);
    EXPECT_TRUE(play->isStarted);
    EXPECT_NE(play->warningHero, nullptr);
    EXPECT_EQ(play->score, 0);
}

TEST_F(ClockTest, StepPatternOfRowFourShowsEachPoseTwice) {
    startIntro();
    play->stepMode = 1;
    play->stepRow = 4;
    std::vector<std::string> poses;
    // The limit of 20 ends the loop should the mode never return to 0; the comparison below then
    // fails instead of the test hanging.
    for (int beat = 0; beat < 20 && play->stepMode == 1; ++beat) {
        play->stepMotionAction();
        poses.push_back(play->poseName);
    }
    // Twelve beats: five pairs of Step5, then one closing pair of Step1.
    EXPECT_EQ(poses, (std::vector<std::string>{"Step5_0", "Step5_1", "Step5_0", "Step5_1",
                                               "Step5_0", "Step5_1", "Step5_0", "Step5_1",
                                               "Step5_0", "Step5_1", "Step1_0", "Step1_1"}));
    EXPECT_EQ(play->stepMode, 0);
    EXPECT_EQ(play->stepRow, -1);
}

TEST_F(ClockTest, RandomLookSpellLastsTenAdvances) {
    startIntro();
    play->stepMode = 2;
    play->stepRow = 0;
    int beats = 0;
    while (play->stepMode == 2 && beats < 20) {
        play->stepMotionAction();
        ++beats;
    }
    EXPECT_EQ(beats, 10);
}

}  // namespace

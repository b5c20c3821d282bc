#include <algorithm>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "tests/game/play/PlayFixture.h"

namespace {

struct Event {
    int group, type, variant;
    std::string name() const {
        return "failevent_" + std::to_string(group) + "_" + std::to_string(type) + "_" +
               std::to_string(variant);
    }
};

class FailEventTest : public PlayTest {
  protected:
    void SetUp() override {
        startTitle();
        for (auto& group : play->gameInfo->failRecency)
            for (auto& type : group)
                for (int& count : type)
                    count = 10;
        play->gameInfo->event310Shown = false;
        play->gameInfo->event015Count = 0;
        play->makerType = 0;
    }

    // Runs the choice for a wrong call (or a time-out) with the given draws; returns the name of
    // the armature put on screen, and takes the cut-scene down again.
    std::string choose(int kind, int direction, std::vector<uint32_t> draws, bool timeOut = false) {
        play->failKind = kind;
        play->wrongDirection = direction;
        play->isTimeOver = timeOut;
        eng::scriptRandom32(std::move(draws));
        play->initFailEvent();
        eng::clearRandom32Script();
        std::string name = play->failArmature ? play->failArmature->armatureName() : "none";
        play->UnloadFail();
        return name;
    }
    void setVeteran() {
        play->gameInfo->sceneCounter = 5;
        play->userInfo->enr[kEnrRunsPlayed] = 30;
    }
};

TEST_F(FailEventTest, BeginnerSeesThePlainEventNineTimesInTen) {
    play->gameInfo->sceneCounter = 0;
    play->userInfo->enr[kEnrRunsPlayed] = 3;
    int plain = 0;
    for (uint32_t first = 0; first < 10; ++first) {
        // Past the beginner draw: variant 2 of 5, no direction, no maker, no theme.
        const std::string name = choose(0, 1, {first, 2, 1, 1, 1});
        plain += name == "failevent_0_1_0";
        if (first == 0) {
            EXPECT_EQ(name, "failevent_0_1_2");
        }
    }
    EXPECT_EQ(plain, 9);

    // A player with twenty runs behind them gets the full draw even in the first scenes.
    play->userInfo->enr[kEnrRunsPlayed] = 20;
    EXPECT_EQ(choose(0, 1, {5, 3, 1, 1, 1}), "failevent_0_1_3");
}

TEST_F(FailEventTest, SelectionTable) {
    setVeteran();
    struct Case {
        int kind, direction, maker;
        std::vector<uint32_t> draws;
        const char* expected;
    };
    const Case cases[] = {
        // Variant draw, no direction event, no maker event, no theme.
        {1, 0, 0, {4, 1, 1, 1}, "failevent_1_0_4"},
        // Direction event 3, then kept (odd draw goes on to the override, which passes).
        {1, 0, 0, {1, 0, 1, 1}, "failevent_3_0_0"},
        // Direction event, then an even draw: themed, variant 4.
        {1, 1, 0, {0, 3, 0, 4}, "failevent_6_0_4"},
        // A kind-2 character sent sideways: group 4.
        {2, 1, 0, {1, 1, 0, 1, 1}, "failevent_4_2_0"},
        // The maker draw: group 5 with the maker's type (a door with one variant: no variant
        // draw).
        {0, 2, 2, {1, 0, 1, 1}, "failevent_5_2_0"},
        // A maker of type 1 also gets group 5 on an even draw.
        {0, 2, 1, {1, 1, 0, 1, 1}, "failevent_5_1_0"},
        // The 1-in-10 theme; its variant 3 is drawn again unless a 1-in-3 keeps it.
        {0, 2, 0, {1, 1, 0, 3, 1, 6}, "failevent_6_0_6"},
        {1, 2, 0, {1, 1, 0, 3, 0}, "failevent_6_0_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        play->makerType = c.maker;
        EXPECT_EQ(choose(c.kind, c.direction, c.draws), c.expected);
    }
}

TEST_F(FailEventTest, SequelRuleThenThemedOverride) {
    setVeteran();
    play->gameInfo->event310Shown = true;
    // Whatever the draws chose (here variant 3), a man sent right gets the sequel once.
    EXPECT_EQ(choose(0, 1, {3, 1, 1, 1}), "failevent_0_1_5");
    EXPECT_EQ(play->gameInfo->event015Count, 1);
    EXPECT_EQ(choose(0, 1, {3, 1, 1, 1}), "failevent_0_1_3");
    // From now on a drawn (3, 1, 0) turns themed, with no 1-in-10 draw: variant 2 of the theme.
    EXPECT_EQ(choose(1, 1, {0, 0, 1, 2}), "failevent_6_0_2");
}

TEST_F(FailEventTest, TimeOuts) {
    Hero* special = nullptr;
    for (Hero* other : play->heroOthers) {
        if (other && other->kind == 2 && other->subKind == 3)
            special = other;
    }
    ASSERT_NE(special, nullptr);
    putAtFront(special);
    play->failSubKind = 3;
    EXPECT_EQ(choose(2, 0, {}, true), "failevent_2_2_3");

    Hero* thirteen = nullptr;
    for (Hero* other : play->heroOthers) {
        if (other && other->kind == 1 && other->subKind == 13)
            thirteen = other;
    }
    ASSERT_NE(thirteen, nullptr);
    putAtFront(thirteen);
    // Kind 1 and sub-kind 2 drawn, then variant 1 of the two time-out variants of kind 1.
    EXPECT_EQ(choose(1, 0, {4, 2, 1}, true), "failevent_1_1_1");
    // Kind 2 drawn: the drawn sub-kind is the variant.
    EXPECT_EQ(choose(1, 0, {2, 1}, true), "failevent_2_2_1");
}

TEST_F(FailEventTest, RedrawBudgetIsFivePerScene) {
    play->gameInfo->sceneCounter = 0;
    play->userInfo->enr[kEnrRunsPlayed] = 0;
    play->gameInfo->failRecency[0][1][0] = 0;
    // The beginner rule lands on the event just shown every time.
    EXPECT_EQ(choose(0, 1, std::vector<uint32_t>(12, 1)), "failevent_0_1_0");
    EXPECT_EQ(play->failRetries, 5);
    // The budget is spent for the scene: the repeat is accepted at once.
    EXPECT_EQ(choose(0, 1, {1}), "failevent_0_1_0");
    EXPECT_EQ(play->failRetries, 5);
    // Recent events stay rare for the higher groups only.
    play->gameInfo->failRecency[0][1][0] = 2;
    play->failRetries = 0;
    EXPECT_EQ(choose(0, 1, {1}), "failevent_0_1_0");
    EXPECT_EQ(play->failRetries, 0);
}

TEST_F(FailEventTest, MirroredHalfScaleAndMusic) {
    setVeteran();
    _gIsOption[1] = true;
    play->failKind = 1;
    play->wrongDirection = 0;
    eng::scriptRandom32({2, 1, 1, 1});
    play->initFailEvent();
    eng::clearRandom32Script();
    ASSERT_NE(play->failArmature, nullptr);
    EXPECT_EQ(play->failArmature->armatureName(), "failevent_1_0_2");
    EXPECT_FLOAT_EQ(play->failArmature->scaleX(), -2);
    EXPECT_FLOAT_EQ(play->failArmature->scaleY(), 2);
    h.step(1);
    const auto& events = h.audio->events();
    EXPECT_NE(std::find(events.begin(), events.end(), "music FailEvent1_0.mp3 once"), events.end());
    play->UnloadFail();

    _gIsOption[1] = false;
    const size_t before = h.audio->events().size();
    choose(1, 0, {2, 1, 1, 1});
    h.step(2);
    const auto& after = h.audio->events();
    EXPECT_TRUE(std::none_of(after.begin() + long(before), after.end(),
                             [](const std::string& e) { return e.rfind("music", 0) == 0; }));
    _gIsOption[1] = true;
}

TEST_F(FailEventTest, FortuneCookieHandsOverLater) {
    setVeteran();
    float took[2] = {};
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        play->failKind = 0;
        play->wrongDirection = 2;
        // Direction event, kept as themed, the variant.
        eng::scriptRandom32({1, 0, 0, uint32_t(variant)});
        play->initFailEvent();
        eng::clearRandom32Script();
        ASSERT_NE(play->failArmature, nullptr);
        const eng::MovementData* run = play->failArmature->getAnimation()->movementData("Run");
        ASSERT_NE(run, nullptr);
        const float speed = run->scale > 0 ? run->scale : 1;
        const float wait =
            float(std::max(run->duration, 20)) / 60 / speed + 0.67f + (variant == 1 ? 0.6f : 0.0f);
        // Shown, Run after 0.2 s, hand-over after the wait, unloaded 0.51 s after that.
        const float expected = 0.2f + wait + 0.51f;
        int frames = 0;
        while (play->failArmature && frames < 600) {
            h.step(1);
            ++frames;
        }
        took[variant] = frames / 60.0f - expected;
        // Each delayed step starts on the frame after the one that scheduled it.
        EXPECT_NEAR(frames / 60.0f, expected, 5 / 60.0f);
    }
    EXPECT_NEAR(took[1], took[0], 1.5f / 60);
}

TEST_F(FailEventTest, WrongCallPlaysTheCutSceneAndClosesTheRun) {
    h.tap({320, 700});
    h.stepSeconds(0.3f);
    tapWrong();
    EXPECT_TRUE(play->isFailing);
    h.stepSeconds(0.45f);
    EXPECT_EQ(play->failArmature, nullptr);
    h.stepSeconds(0.1f);
    ASSERT_NE(play->failArmature, nullptr);
    h.stepSeconds(8);
    EXPECT_EQ(play->failArmature, nullptr);
    EXPECT_TRUE(play->gameInfo->isPlayTimeHeld);
    EXPECT_EQ(play->failKind, 0);
    EXPECT_EQ(play->failRunIndex, -1);
}

TEST_F(FailEventTest, UnloadWithoutCutSceneChangesNothing) {
    play->failKind = 2;
    play->wrongDirection = 1;
    play->isTimeOver = true;
    play->UnloadFail();
    EXPECT_EQ(play->failKind, 2);
    EXPECT_EQ(play->wrongDirection, 1);
    EXPECT_TRUE(play->isTimeOver);
}

}  // namespace

#include <nlohmann/json.hpp>
#include <string>

#include "tests/game/failevents/CutSceneFixture.h"

namespace {

class FortuneCookieTest : public CutSceneTest {
  protected:
    // The cookie event as the framework starts it, for a wrong middle tap; `draws` follow the
    // choice's.
    void startCookie(int kind, std::vector<uint32_t> draws) {
        play->gameInfo->sceneCounter = 5;
        play->userInfo->enr[kEnrRunsPlayed] = 30;
        for (auto& group : play->gameInfo->failRecency)
            for (auto& type : group)
                for (int& count : type)
                    count = 10;
        frontOfKind(kind);
        play->failKind = kind;
        play->wrongDirection = 2;
        // No direction event, (for a special character no side event,) the maker's event turned
        // themed.
        std::vector<uint32_t> all =
            kind == 2 ? std::vector<uint32_t>{1, 1, 0, 0, 1} : std::vector<uint32_t>{1, 0, 0, 1};
        all.insert(all.end(), draws.begin(), draws.end());
        eng::scriptRandom32(all);
        play->initFailEvent();
        eng::clearRandom32Script();
    }
    eng::Bone* message() const { return play->failArmature->getBone("tm_bone"); }

    // An event armature whose paper holds only three messages.
    eng::Armature* showThreeMessages() {
        using Json = nlohmann::json;
        Json displays = Json::array();
        for (const char* picture : {"crate", "roll", "duck"})
            displays.push_back(
                {{"name", std::string("fes_6_0_2/") + picture + ".png"}, {"displayType", 0}});
        Json file = {{"content_scale", 1.0},
                     {"armature_data",
                      {{{"name", "three_messages"},
                        {"bone_data", {{{"name", "tm_bone"}, {"display_data", displays}}}}}}},
                     {"animation_data", Json::array()},
                     {"texture_data", Json::array()},
                     {"config_file_path", {"fes_6_0_20.plist"}},
                     {"config_png_path", {"fes_6_0_20.png"}}};
        eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
        cache.addArmatureText("three_messages.ExportJson", file.dump());
        play->failArmature = eng::Armature::create("three_messages");
        cache.removeArmatureFileInfo("three_messages.ExportJson");
        if (play->failArmature)
            play->addChild(play->failArmature, 31);
        return play->failArmature.get();
    }
};

TEST_F(FortuneCookieTest, EachMessageIsShownAndActedOut) {
    // Where each message's tail leaves the copy, 3.3 s after the event began (the rise is over
    // at 1.65 s): its animation ("Fail" has gone on to "Fail_Loop"), or the freezer's last pose.
    struct Case {
        uint32_t message;
        int anim;
        const char* pose;
    };
    const Case cases[] = {{0, 1, "Step_Reset"}, {1, 7, ""},        {2, -1, "Freeze_3"}, {3, 0, ""},
                          {4, 7, ""},           {5, 2, "Step0_0"}, {6, -1, "CS_7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        play->poseName.clear();
        startCookie(0, {c.message});
        ASSERT_NE(play->failArmature, nullptr);
        ASSERT_NE(message(), nullptr);
        EXPECT_EQ(message()->displayCount(), 7u);
        EXPECT_EQ(message()->displayIndex(), int(c.message));
        EXPECT_TRUE(message()->isDisplayForced());
        Hero* copy = play->failHero.get();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->createdKind, play->queue[0]->createdKind);
        // Straight up from below the centre for a wrong middle tap.
        EXPECT_EQ(copy->position(), eng::Vec2(320, -270));
        EXPECT_FLOAT_EQ(copy->scaleX(), 2);
        EXPECT_EQ(copy->localZOrder(), 31);
        h.stepSeconds(1.7f);
        EXPECT_NEAR(copy->position().y, 240, 0.01f);
        EXPECT_FLOAT_EQ(copy->scaleX(), 1.2f);
        h.stepSeconds(c.message == 6 ? 2.5f : 1.6f);
        if (c.anim >= 0) {
            EXPECT_EQ(copy->currentAnim, c.anim);
        }
        if (*c.pose) {
            EXPECT_EQ(play->poseName, c.pose);
        }
        // Playing "Run" left the message as it was switched.
        EXPECT_EQ(message()->displayIndex(), int(c.message));
        EXPECT_EQ(play->failProps[0] != nullptr, c.message == 6);
        EXPECT_EQ(play->failProp != nullptr, c.message == 6);
        play->stopAllActions();
        play->UnloadFail();
    }
}

TEST_F(FortuneCookieTest, DistressCallMarksAppearOneByOne) {
    startCookie(0, {6});
    const float xs[9] = {130, 160, 190, 250, 320, 390, 450, 480, 510};
    const float times[9] = {1.59f, 1.78f, 1.97f, 2.29f, 2.61f, 2.98f, 3.17f, 3.36f, 3.55f};
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(play->failProps[i], nullptr);
        EXPECT_EQ(play->failProps[i]->position(), eng::Vec2(xs[i], 685));
        EXPECT_EQ(play->failProps[i]->localZOrder(), 32);
        EXPECT_EQ(play->failProps[i]->scaleX(), 0);
    }
    ASSERT_NE(play->failProp, nullptr);
    EXPECT_EQ(play->failProp->position(), eng::Vec2(320, 685));
    EXPECT_EQ(play->failProp->opacity(), 0);
    float now = 0;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Just before its time the mark is still hidden, just after it grows.
        h.stepSeconds(times[i] - 0.03f - now);
        EXPECT_EQ(play->failProps[i]->scaleX(), 0);
        h.stepSeconds(0.2f);
        now = times[i] + 0.17f;
        EXPECT_NEAR(play->failProps[i]->scaleX(), 2, 0.01f);
        if (i + 1 < 9 && times[i + 1] > now + 0.03f) {
            EXPECT_EQ(play->failProps[i + 1]->scaleX(), 0);
        }
    }
    EXPECT_EQ(play->failProp->opacity(), 255);
}

TEST_F(FortuneCookieTest, SpecialCharactersGetTheirOwnMessagesEvenBeyondThePaper) {
    // A kind-2 copy: the draw picks among messages 1, 3 and 4 whatever the paper holds.
    for (uint32_t draw : {0u, 1u, 2u}) {
        SCOPED_TRACE(draw);
        startCookie(2, {draw});
        ASSERT_NE(play->failHero, nullptr);
        EXPECT_EQ(message()->displayIndex(), int((const int[]){1, 3, 4}[draw]));
        play->stopAllActions();
        play->UnloadFail();
    }

    // A paper of three messages: a man's draw stays within them; a special character's 3 or 4
    // leaves the paper alone but is still acted out (3 ends idle).
    frontOfKind(0);
    ASSERT_NE(showThreeMessages(), nullptr);
    support(6, 2, 1, {5});
    EXPECT_EQ(play->failArmature->getBone("tm_bone")->displayIndex(), 2);
    play->UnloadFail();

    frontOfKind(2);
    ASSERT_NE(showThreeMessages(), nullptr);
    const int shown = play->failArmature->getBone("tm_bone")->displayIndex();
    h.clearLog();
    support(6, 2, 1, {1});
    EXPECT_EQ(play->failArmature->getBone("tm_bone")->displayIndex(), shown);
    EXPECT_FALSE(play->failArmature->getBone("tm_bone")->isDisplayForced());
    for (const std::string& line : h.log())
        EXPECT_EQ(line.find("no display"), std::string::npos) << line;
    ASSERT_NE(play->failHero, nullptr);
    h.stepSeconds(2.6f);
    EXPECT_EQ(play->failHero->currentAnim, 0);
}

TEST_F(FortuneCookieTest, NothingWithoutThePaperOrAFrontCharacter) {
    frontOfKind(0);
    ASSERT_NE(showArmature("failevent_6_0_0"), nullptr);
    support(6, 1, 1, {6});
    EXPECT_EQ(play->failHero, nullptr);
    EXPECT_EQ(play->failProp, nullptr);
    play->UnloadFail();

    noFront();
    ASSERT_NE(showArmature("failevent_6_0_1"), nullptr);
    support(6, 1, 1, {6});
    EXPECT_EQ(play->failHero, nullptr);
    EXPECT_EQ(play->failProps[0], nullptr);
}

}  // namespace

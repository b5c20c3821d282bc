/*
 * Checks how characters take over a pose from the play layer's freezer armature, and how random
 * looks pick a display for each bone. The fixture puts a freezer of its own into the play layer,
 * and pose has to bring it into a movement before a character is frozen, since the character
 * copies the bones as they stand then. The copy tests compare bone matrices, offsets, displays and
 * draw order. The random tests script the random source, so that the display of each bone can be
 * worked out from its position in the list.
 */
#include "tests/game/actors/HeroFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/data/Files.h"

namespace {

// A freezer like the play scene's, made here from the pack's pose armature.
class HeroPoseTest : public HeroTest {
  protected:
    // Runs after the base set-up, because the freezer needs a play layer to be added to.
    void SetUp() override {
        HeroTest::SetUp();
        ASSERT_TRUE(eng::ArmatureDataCache::shared().addArmatureFileInfo("Freezer.ExportJson"));
        freezer = eng::Armature::create("Freezer");
        ASSERT_TRUE(freezer);
        // The file's entry is needed only while the armature is made; the created freezer goes on
        // working without it.
        eng::ArmatureDataCache::shared().removeArmatureFileInfo("Freezer.ExportJson");
        freezer->setVisible(false);
        _gPlayLayer->addChild(freezer);
        _gPlayLayer->freezer = freezer;
    }
    // Lets go of the layer's reference before the base clean-up, leaving the layer without a
    // freezer.
    void TearDown() override {
        _gPlayLayer->freezer.reset();
        HeroTest::TearDown();
    }
    // The freezer in the middle of a pose.
    void pose(const std::string& name) {
        ASSERT_TRUE(freezer->getAnimation()->play(name, -1, -1, 0));
        _gPlayLayer->poseName = name;
        // Stepping moves the freezer off the first frame, so a character that merely kept its own
        // starting pose would not match.
        h.stepSeconds(0.3f);
    }
    // Compares only scale, rotation and skew; the offsets are left to the caller because some
    // characters keep their own.
    static void expectSameMatrix(const eng::Affine& a, const eng::Affine& b) {
        EXPECT_FLOAT_EQ(a.a, b.a);
        EXPECT_FLOAT_EQ(a.b, b.b);
        EXPECT_FLOAT_EQ(a.c, b.c);
        EXPECT_FLOAT_EQ(a.d, b.d);
    }

    eng::Ref<eng::Armature> freezer;
};

TEST_F(HeroPoseTest, AnIdleCharacterCopiesTheFreezersBonesAndLooks) {
    pose("Step2_1");
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    hero->freezeMotion(true, true);
    EXPECT_TRUE(hero->isFrozen);
    EXPECT_EQ(hero->currentAnim, -1);
    for (const auto& source : freezer->bones()) {
        SCOPED_TRACE(source->name());
        eng::Bone* bone = hero->armature->getBone(source->name());
        ASSERT_NE(bone, nullptr);
        const eng::Affine& want = source->boneToArmatureTransform();
        const eng::Affine& got = bone->boneToArmatureTransform();
        expectSameMatrix(got, want);
        EXPECT_FLOAT_EQ(got.tx, want.tx);
        EXPECT_FLOAT_EQ(got.ty, want.ty);
        // A character may have fewer displays than the freezer: if the source shows index 5 and
        // the bone has three displays, index 2 is expected.
        const int last = int(bone->displayCount()) - 1;
        EXPECT_EQ(bone->displayIndex(), std::min(source->displayIndex(), last));
    }
    // The copy holds while the character is frozen: idle requests are ignored.
    hero->runHeroAnimation(0, 1);
    EXPECT_EQ(hero->currentAnim, -1);
}

TEST_F(HeroPoseTest, OnlyAnIdleCharacterIsPosedAndTheOddlyBuiltOnesKeepTheirOffsets) {
    pose("CS_0");
    eng::Ref<Hero> busy = addHero(0, 0, 0);
    // With movement 3 running the character is not idle, so the freeze request leaves it alone.
    busy->runHeroAnimation(3, 0);
    busy->freezeMotion(true, true);
    EXPECT_FALSE(busy->isFrozen);

    eng::Ref<Hero> odd = addHero(0, 2, 5);  // mapped to (0, 5)
    ASSERT_EQ(odd->kind, 0);
    eng::Bone* head = odd->armature->getBone("head");
    ASSERT_NE(head, nullptr);
    // Taken by value before the freeze, so the bone's own offset is still known after its matrix
    // is overwritten.
    const eng::Affine own = head->boneToArmatureTransform();
    // With false as first argument the pose is copied but the character is not marked as frozen.
    odd->freezeMotion(false, true);
    EXPECT_FALSE(odd->isFrozen);
    const eng::Affine& got = head->boneToArmatureTransform();
    expectSameMatrix(got, freezer->getBone("head")->boneToArmatureTransform());
    EXPECT_FLOAT_EQ(got.tx, own.tx);
    EXPECT_FLOAT_EQ(got.ty, own.ty);
}

TEST_F(HeroPoseTest, APinnedCharacterTakesTheFreezersDrawOrder) {
    pose("CS_2");
    eng::Ref<Hero> hero = addHero(0, 1, 0);
    hero->isPinned = true;
    hero->freezeCutScene();
    for (const auto& source : freezer->bones())
        EXPECT_EQ(hero->armature->getBone(source->name())->localZOrder(), source->localZOrder());
}

TEST_F(HeroPoseTest, RandomLooksDrawOneDisplayPerBoneAndResetGoesBack) {
    eng::Ref<Hero> hero = addHero(0, 0, 0);
    const auto& bones = hero->armature->bones();
    std::vector<uint32_t> draws;
    // Gives each bone its own draw: 1, 8, 15 and so on, in the order of the bone list.
    for (size_t i = 0; i < bones.size(); ++i)
        draws.push_back(uint32_t(i * 7 + 1));
    eng::scriptRandom32(draws);
    h.clearLog();
    hero->randomMotion(true);
    for (size_t i = 0; i < bones.size(); ++i) {
        SCOPED_TRACE(bones[i]->name());
        // The draw is reduced by the number of displays: bone 1 draws 8, which on a bone with
        // three displays gives 8 % 3 = 2.
        EXPECT_EQ(bones[i]->displayIndex(), int(draws[i] % bones[i]->displayCount()));
        EXPECT_TRUE(h.logged(bones[i]->name() + " , " + bones[i]->name() + ".png"));
    }
    hero->resetStepMotion();
    for (const auto& bone : bones)
        EXPECT_EQ(bone->displayIndex(), 0);

    // Not while the character does anything but its calm idle.
    hero->runHeroAnimation(1, 1);
    std::vector<int> before;
    for (const auto& bone : bones)
        before.push_back(bone->displayIndex());
    eng::scriptRandom32(draws);
    hero->randomMotion(true);
    for (size_t i = 0; i < bones.size(); ++i)
        EXPECT_EQ(bones[i]->displayIndex(), before[i]);
}

// A bone that shows nothing (a pivot) has no look to draw; the others still change.
TEST_F(HeroPoseTest, RandomLooksPassOverABoneWithoutDisplays) {
    std::ifstream in(GameHarness::assetDir() + "/char_0_0.ExportJson");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const std::string bones = "\"bone_data\": [";
    const size_t at = json.find(bones);
    ASSERT_NE(at, std::string::npos);
    // The new entry goes right behind the opening bracket, so pivot is first in the list; its
    // trailing comma joins it to the bones that follow.
    json.insert(at + bones.size(), R"({"name": "pivot", "parent": "", "display_data": []},)");
    const std::string dir = h.dataDir() + "/bare";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/char_0_0.ExportJson") << json;
    const std::vector<std::string> saved = eng::Files::shared().searchPaths();
    std::vector<std::string> paths = saved;
    // Placed in front, the folder supplies the changed file, while everything else is still found
    // through the saved paths behind it.
    paths.insert(paths.begin(), dir);
    eng::Files::shared().setSearchPaths(paths);

    eng::Ref<Hero> hero = addHero(0, 0, 0);
    // Restored before the first ASSERT, so a failing test cannot leave the shared search paths
    // changed.
    eng::Files::shared().setSearchPaths(saved);
    ASSERT_TRUE(hero);
    ASSERT_NE(hero->armature->getBone("pivot"), nullptr);
    ASSERT_EQ(hero->armature->getBone("pivot")->displayCount(), 0u);
    // Scripts a 1 for every bone, pivot included, so face ends on display 1 however many draws are
    // used.
    eng::scriptRandom32(std::vector<uint32_t>(hero->armature->bones().size(), 1));
    hero->randomMotion(true);
    EXPECT_EQ(hero->armature->getBone("pivot")->displayIndex(), -1);
    EXPECT_EQ(hero->armature->getBone("face")->displayIndex(), 1);
}

}  // namespace

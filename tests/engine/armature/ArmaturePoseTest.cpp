#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ArmatureFiles.h"
#include "ArmatureFixture.h"

using eng::Affine;
using eng::Armature;
using eng::Bone;
using eng::Ref;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void expectAffine(const Affine& m, const Affine& want, float tol = 1e-4f) {
    EXPECT_NEAR(m.a, want.a, tol);
    EXPECT_NEAR(m.b, want.b, tol);
    EXPECT_NEAR(m.c, want.c, tol);
    EXPECT_NEAR(m.d, want.d, tol);
    EXPECT_NEAR(m.tx, want.tx, tol * 100);
    EXPECT_NEAR(m.ty, want.ty, tol * 100);
}

class ArmaturePoseTest : public ArmatureFixture {
  protected:
    Ref<Armature> chain() {
        writeSheet("chain0", {{"arm.png", 8, 4}, {"arm_alt.png", 8, 4}, {"hand.png", 6, 6}});
        writeFile("chain.ExportJson", kChainExportJson);
        return load("chain.ExportJson", "Chain");
    }
    Ref<Armature> legacy() {
        writeSheet("legacy0", {{"limb.png", 4, 4}});
        writeFile("legacy.ExportJson", kLegacyExportJson);
        return load("legacy.ExportJson", "Legacy");
    }
};

TEST_F(ArmaturePoseTest, CurrentDataTweensKeysOnTheSetupPoseThroughASkewedParent) {
    Ref<Armature> a = chain();
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->getAnimation()->play("wave"));
    advanceFrames(*a, 5);
    EXPECT_TRUE(logLines().empty()) << logLines().front();

    // One pass is 10 frames of an 11-frame timeline: after 5 frames the key time is
    // (11 - 1) * 5 / 10 = 5, halfway from key 0 to key 10; quad-in easing gives 0.5^2 = 0.25.
    // Arm values: x 4 * 0.25 = 1, cX 1 + 0.5 * 0.25 = 1.125, kX 0.1, kY -0.1.
    // Arm local pose (setup + key, scale setup + key - 1): x 21, y 10, cX 1.125, cY 1, kX 0.6,
    // kY -0.6.
    // Root (setup only): x 100, y 50, cX 2, cY 1, kX 0.3, kY 0.1, so its matrix is
    //   a = 2 cos 0.1 = 1.990008, b = 2 sin 0.1 = 0.199667, c = sin 0.3 = 0.295520,
    //   d = cos 0.3 = 0.955336.
    // Arm in armature space: x = 1.990008 * 21 + 0.295520 * 10 + 100 = 144.745377,
    //   y = 0.199667 * 21 + 0.955336 * 10 + 50 = 63.746368, cX 1.125 * 2 = 2.25, cY 1,
    //   kX 0.6 + 0.3 = 0.9, kY -0.6 + 0.1 = -0.5 (scales multiply, angles add: no shear).
    // Arm matrix: a = 2.25 cos -0.5 = 1.974561, b = 2.25 sin -0.5 = -1.078707,
    //   c = sin 0.9 = 0.783327, d = cos 0.9 = 0.621610.
    const Bone* arm = a->getBone("arm");
    ASSERT_TRUE(arm);
    expectAffine(arm->boneToArmatureTransform(),
                 {1.974561f, -1.078707f, 0.783327f, 0.621610f, 144.745377f, 63.746368f});
    // Hand at (10, 0) in the arm: x = 1.974561 * 10 + 144.745377 = 164.490985,
    //   y = -1.078707 * 10 + 63.746368 = 52.959294. Its scale x is setup 2 + key 1.5 - 1 = 2.5
    //   (not 2 * 1.5), times the arm's 2.25: 5.625; so a = 5.625 cos -0.5 = 4.936402,
    //   b = 5.625 sin -0.5 = -2.696769; c and d are the arm's.
    expectAffine(a->getBone("hand")->boneToArmatureTransform(),
                 {4.936402f, -2.696769f, 0.783327f, 0.621610f, 164.490985f, 52.959294f});

    // At the end of the pass the arm holds its last key: local x 24, cX 1.5, kX 0.9, kY -0.9.
    advanceFrames(*a, 5);
    EXPECT_TRUE(a->getAnimation()->isComplete());
    const eng::BoneValues& at = arm->armatureValues();
    EXPECT_NEAR(at.scaleX, 3.0f, 1e-5f);
    EXPECT_NEAR(at.skewX, 1.2f, 1e-5f);
    EXPECT_NEAR(at.skewY, -0.8f, 1e-5f);
    EXPECT_NEAR(at.x, 1.990008f * 24 + 0.295520f * 10 + 100, 1e-3f);
}

TEST_F(ArmaturePoseTest, OldDataReadsLengthsAbsoluteValuesAndUnwrapsAngles) {
    Ref<Armature> a = legacy();
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->getAnimation()->play("swing"));
    advanceFrames(*a, 2.5f);

    // Keys of lengths 5 and 5 sit at frames 0 and 5, with a copy of the last at 10. The limb's
    // stored angles 3.0 -> -3.0 differ by more than half a turn, so key 0 moves a turn down:
    // kX 3 - 2 pi = -3.283185 -> -3.0 (and kY 3.283185 -> 3.0). At frame 2.5 (linear): kX -pi,
    // kY pi. Keys are absolute: the limb's local x is the key's 8 * 0.5 (content scale) = 4,
    // not the setup 5 plus 4.
    // Root (absolute key = setup): x 20, y 10, cX 1, cY 2, kX 0.2, kY 0; matrix a 1, b 0,
    //   c = 2 sin 0.2 = 0.397339, d = 2 cos 0.2 = 1.960133.
    // Limb: x = 1 * 4 + 20 = 24, y = 0 * 4 + 10 = 10, cX 1, cY 2, kX 0.2 - pi, kY pi;
    //   matrix a = cos pi = -1, b = sin pi = 0, c = 2 sin(0.2 - pi) = -0.397339,
    //   d = 2 cos(0.2 - pi) = -1.960133.
    const Bone* limb = a->getBone("limb");
    ASSERT_TRUE(limb);
    expectAffine(limb->boneToArmatureTransform(), {-1, 0, -0.397339f, -1.960133f, 24, 10});
    EXPECT_NEAR(limb->animatedValues().skewX, -kPi, 1e-5f);
    // The key's z replaces the setup z (3) instead of adding to it.
    EXPECT_EQ(limb->localZOrder(), 5);

    // Frames 5..10 hold -3.0: both keys are equal.
    advanceFrames(*a, 5);
    EXPECT_NEAR(limb->animatedValues().skewX, -3.0f, 1e-5f);
}

TEST_F(ArmaturePoseTest, BeforeAnyPlayBonesStandOnTheFirstKeysOfTheFirstMovement) {
    Ref<Armature> a = legacy();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    // Key 0 of "swing", after unwrapping.
    EXPECT_NEAR(a->getBone("limb")->animatedValues().skewX, 3.0f - 2 * kPi, 1e-5f);
    EXPECT_EQ(a->getBone("limb")->displayIndex(), 0);
}

TEST_F(ArmaturePoseTest, BlendInStartsFromTheCurrentPoseAlongASineWeight) {
    Ref<Armature> a = chain();
    ASSERT_TRUE(a);
    a->getAnimation()->play("wave");
    advanceFrames(*a, 10);  // the arm holds kX 0.4 (key values)
    // Back to "swap" (arm at rest values) over 6 blend frames: after 2, p = 1/3 and the weight
    // is sin(pi / 6) = 0.5, so kX = 0.4 + 0.5 * (0 - 0.4) = 0.2.
    a->getAnimation()->play("swap", 6);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().skewX, 0.4f, 1e-6f);
    advanceFrames(*a, 2);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().skewX, 0.2f, 1e-5f);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().x, 2.0f, 1e-5f);
    EXPECT_TRUE(a->getAnimation()->isPlaying());
    // Playing the movement that is on again jumps to its first keys without a blend.
    a->getAnimation()->play("swap", 6);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().skewX, 0.0f, 1e-6f);
}

TEST_F(ArmaturePoseTest, KeysChangeDisplayAndDrawOrderAndHideBonesWithoutTracks) {
    Ref<Armature> a = chain();
    ASSERT_TRUE(a);
    Bone* arm = a->getBone("arm");
    Bone* hand = a->getBone("hand");
    auto order = [&] {
        std::vector<std::string> names;
        for (const Bone* b : a->bonesInDrawOrder())
            names.push_back(b->name());
        return names;
    };
    // Setup z: root 0, arm 1, hand 2.
    EXPECT_EQ(order(), (std::vector<std::string>{"root", "arm", "hand"}));
    a->getAnimation()->play("swap");
    // The hand has no track in "swap": hidden.
    EXPECT_EQ(hand->displayIndex(), -1);
    EXPECT_FALSE(hand->isShowingDisplay());
    EXPECT_EQ(arm->displayIndex(), 0);
    advanceFrames(*a, 4);
    // Key 4: display 1 and z 1 + 5.
    EXPECT_EQ(arm->displayIndex(), 1);
    EXPECT_EQ(arm->localZOrder(), 6);
    EXPECT_EQ(order(), (std::vector<std::string>{"root", "hand", "arm"}));
    advanceFrames(*a, 4);
    EXPECT_EQ(arm->displayIndex(), -1);
    // The next pass starts again on key 0.
    advanceFrames(*a, 2);
    EXPECT_EQ(arm->displayIndex(), 0);
    EXPECT_EQ(arm->localZOrder(), 1);

    // A forced display stays whatever the keys say, until changed without force.
    arm->changeDisplayWithIndex(1, true);
    advanceFrames(*a, 9);
    EXPECT_EQ(arm->displayIndex(), 1);
    arm->changeDisplayWithIndex(0, false);
    advanceFrames(*a, 5);
    EXPECT_EQ(arm->displayIndex(), 1);  // key 4 again

    clearLog();
    arm->changeDisplayWithIndex(2, false);
    EXPECT_TRUE(logged("Bone arm: no display 2 (it has 2)"));
    EXPECT_EQ(arm->displayIndex(), 1);
}

TEST_F(ArmaturePoseTest, AStillPoseTakesItsFirstKeysAndStops) {
    Ref<Armature> a = chain();
    ASSERT_TRUE(a);
    a->getAnimation()->play("pose");
    EXPECT_EQ(a->getBone("arm")->displayIndex(), 1);
    EXPECT_NEAR(a->getBone("arm")->animatedValues().x, 3.0f, 1e-6f);
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    EXPECT_TRUE(a->getAnimation()->isComplete());
}

TEST_F(ArmaturePoseTest, AWrittenTransformHoldsUntilTheBoneIsResetOrMovedAgain) {
    Ref<Armature> a = chain();
    ASSERT_TRUE(a);
    Bone* arm = a->getBone("arm");
    Bone* hand = a->getBone("hand");
    const Affine animated = arm->boneToArmatureTransform();
    const Affine handBefore = hand->boneToArmatureTransform();
    const Affine copied{0, -2, 1, 0, 7, 8};
    arm->setBoneToArmatureTransform(copied);
    expectAffine(arm->boneToArmatureTransform(), copied);
    // Still frames keep it; the children are not dragged along.
    advanceFrames(*a, 1);
    expectAffine(arm->boneToArmatureTransform(), copied);
    expectAffine(hand->boneToArmatureTransform(), handBefore);
    // Read back as values: the axis (0, -2) is scale 2 at kY -pi/2, (1, 0) scale 1 at kX pi/2.
    EXPECT_NEAR(arm->armatureValues().scaleX, 2, 1e-6f);
    EXPECT_NEAR(arm->armatureValues().skewY, -kPi / 2, 1e-6f);
    EXPECT_NEAR(arm->armatureValues().skewX, kPi / 2, 1e-6f);

    // Resetting rotation and scale brings back the animated pose.
    arm->setRotation(0);
    arm->setScale(1);
    expectAffine(arm->boneToArmatureTransform(), animated);

    // A turn of the bone on top of its animation: 90 degrees clockwise adds pi/2 to kX and
    // takes it from kY.
    arm->setRotation(90);
    EXPECT_NEAR(arm->armatureValues().skewX, 0.8f + kPi / 2, 1e-5f);
    EXPECT_NEAR(arm->armatureValues().skewY, -0.4f - kPi / 2, 1e-5f);
    arm->setRotation(0);

    arm->setBoneToArmatureTransform(copied);
    a->getAnimation()->play("wave");
    advanceFrames(*a, 1);
    EXPECT_GT(std::fabs(arm->boneToArmatureTransform().tx - copied.tx), 1.0f);
}

TEST_F(ArmaturePoseTest, DelayedLoopingTrackLagsByItsFractionOfAPass) {
    writeOneBoneArmature("Lag", R"({"name": "run", "dr": 11, "lp": true, "drTW": 10,
        "mov_bone_data": [{"name": "b", "dl": 0.25, "frame_data": [
          {"fi": 0, "x": 0.0, "evt": "start"}, {"fi": 10, "x": 10.0}]}]})");
    Ref<Armature> a = load("Lag.ExportJson", "Lag");
    ASSERT_TRUE(a);
    std::vector<std::string> events;
    a->getAnimation()->setFrameEventCallback(
        [&](Bone*, const std::string& e, int, int) { events.push_back(e); });
    a->getAnimation()->play("run");
    // At pass progress p the track plays (p - 0.25) mod 1: at p = 0 it is at 0.75 of its keys.
    EXPECT_NEAR(a->getBone("b")->animatedValues().x, 7.5f, 1e-4f);
    advanceFrames(*a, 2);  // p 0.2 -> 0.95
    EXPECT_NEAR(a->getBone("b")->animatedValues().x, 9.5f, 1e-4f);
    advanceFrames(*a, 1);  // p 0.3 -> 0.05: the track wrapped and reached key 0 again
    EXPECT_NEAR(a->getBone("b")->animatedValues().x, 0.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start"}));
}

}  // namespace

// One animation played on two skeletons of the same name whose bones are listed in different
// orders: each armature finds each bone's keys by the bone's name, however often armatures of
// either skeleton are made, in whichever order.
TEST_F(ArmaturePoseTest, OneAnimationOnTwoSkeletonsMovesEachBoneByName) {
    writeSheet("pair0", {{"dot.png", 2, 2}});
    auto skeleton = [](const std::string& first, const std::string& second) {
        auto bone = [](const std::string& name) {
            return R"({"name": ")" + name +
                   R"(", "display_data": [{"name": "dot.png", "displayType": 0}]})";
        };
        return R"({"name": "Pair", "version": 1.6, "bone_data": [)" + bone(first) + ", " +
               bone(second) + "]}";
    };
    auto key = [](const std::string& bone, int x) {
        return R"({"name": ")" + bone + R"(", "frame_data": [{"fi": 0, "x": )" + std::to_string(x) +
               "}]}";
    };
    // The swapped skeleton has no animation: it takes the other file's.
    writeFile("swapped.ExportJson", R"({"armature_data": [)" + skeleton("b", "a") +
                                        R"(], "config_file_path": ["pair0.plist"]})");
    writeFile("pair.ExportJson",
              R"({"armature_data": [)" + skeleton("a", "b") +
                  R"(], "animation_data": [{"name": "Pair", "mov_data": [{"name": "m", "dr": 2,)"
                  R"( "lp": false, "mov_bone_data": [)" +
                  key("a", 5) + ", " + key("b", -7) +
                  R"(]}]}], "config_file_path": ["pair0.plist"]})");
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    ASSERT_TRUE(cache.addArmatureFileInfo("swapped.ExportJson"));
    ASSERT_TRUE(cache.addArmatureFileInfo("pair.ExportJson"));

    auto expectKeys = [](const Armature& a, const char* skeletonFirst) {
        SCOPED_TRACE(skeletonFirst);
        ASSERT_EQ(a.bones().front()->name(), skeletonFirst);
        EXPECT_EQ(a.getBone("a")->animatedValues().x, 5);
        EXPECT_EQ(a.getBone("b")->animatedValues().x, -7);
    };
    std::vector<Ref<Armature>> made;
    for (int i = 0; i < 2; ++i) {
        made.push_back(Armature::create("Pair"));
        ASSERT_TRUE(made.back());
        expectKeys(*made.back(), "b");
    }
    cache.removeArmatureFileInfo("swapped.ExportJson");
    for (int i = 0; i < 2; ++i) {
        made.push_back(Armature::create("Pair"));
        ASSERT_TRUE(made.back());
        expectKeys(*made.back(), "a");
    }
    ASSERT_TRUE(made.front()->getAnimation()->play("m"));
    expectKeys(*made.front(), "b");
}

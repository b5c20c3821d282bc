/*
 * Checks what an armature hands to a renderer: how many batches and quads, where the corners land,
 * and which tint and blend they carry. A test writes its sheet and armature files through the
 * fixture, loads the armature by file and name, usually plays a movement and steps it in sixtieths
 * of a second, then draws it into a recording renderer and compares the batches. A recording holds
 * the pose of the moment it was drawn, so tests draw again after each change. The expected
 * positions of the chain tests rest on the numbers in kChainExportJson, so editing that text means
 * working them out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ArmatureFiles.h"
#include "ArmatureFixture.h"
#include "SyntheticArmature.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::Armature;
using eng::BlendMode;
using eng::Ref;
using eng::Vec2;
using eng::test::drawNode;
using eng::test::RecordingRenderer;

namespace {

class ArmatureDrawTest : public ArmatureFixture {
  protected:
    Ref<Armature> chain() {
        // The sheet name has to match "chain0.plist" in the export's config_file_path, and the
        // picture names and sizes have to match its displays and texture_data.
        writeSheet("chain0", {{"arm.png", 8, 4}, {"arm_alt.png", 8, 4}, {"hand.png", 6, 6}});
        writeFile("chain.ExportJson", kChainExportJson);
        return load("chain.ExportJson", "Chain");
    }
    // Smallest upright box around the vertices of every batch. With no vertices the starting
    // limits survive and give a width and height of -2e9, so callers check the quad count first.
    static eng::Rect extentOf(const RecordingRenderer& r) {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const auto& b : r.batches) {
            for (const eng::Vertex& v : b.vertices) {
                minX = std::min(minX, v.position.x);
                maxX = std::max(maxX, v.position.x);
                minY = std::min(minY, v.position.y);
                maxY = std::max(maxY, v.position.y);
            }
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

TEST_F(ArmatureDrawTest, AnArmatureOfOneSheetIsOneDrawCall) {
    ASSERT_TRUE(eng::test::writeSyntheticArmature(path(""), "Many", 1, 20, 4));
    Ref<Armature> a = load("Many.ExportJson", "Many");
    ASSERT_TRUE(a);
    a->getAnimation()->play("run");
    a->update(7 / 60.0f);
    RecordingRenderer r = drawNode(*a);
    // One batch of 20 shows that pictures sharing a sheet and a blend mode are merged rather than
    // sent one by one.
    ASSERT_EQ(r.batches.size(), 1u);
    EXPECT_EQ(r.batches[0].quads(), 20);

    // Through the SDL renderer the same frame is one SDL_RenderGeometry call.
    Ref<eng::OffscreenTarget> target = eng::OffscreenTarget::create(64, 96);
    ASSERT_TRUE(target);
    eng::SdlRenderer sdl(target->renderer(), {640, 960});
    Ref<eng::Scene> scene = eng::Scene::create();
    a->setPosition(300, 300);
    scene->addChild(a);
    sdl.beginFrame();
    scene->visit(sdl, eng::Affine::identity(), 255, eng::Color3::white());
    sdl.endFrame();
    // The counters describe the last finished frame, so they are read after endFrame.
    EXPECT_EQ(sdl.drawCallsLastFrame(), 1);
    EXPECT_EQ(sdl.quadsLastFrame(), 20u);
}

TEST_F(ArmatureDrawTest, ARendererThatWantsNoQuadsGetsNoneButTheArmatureStillMeasures) {
    // Still records whatever reaches it, so a count of 0 means that the quads were withheld, not
    // that they were dropped on arrival.
    struct Blind : RecordingRenderer {
        bool wantsQuads() const override { return false; }
    };
    ASSERT_TRUE(eng::test::writeSyntheticArmature(path(""), "Many", 1, 20, 4));
    Ref<Armature> a = load("Many.ExportJson", "Many");
    ASSERT_TRUE(a);
    a->getAnimation()->play("run");
    a->update(7 / 60.0f);
    // Taken before the blind visit so that the later comparison shows the visit leaves the size
    // alone. The check for a width above 0 keeps two empty sizes from passing as equal.
    const eng::Size measured = a->contentSize();
    Blind blind;
    blind.beginFrame();
    a->visit(blind, eng::Affine::identity(), 255, eng::Color3::white());
    EXPECT_EQ(blind.quadCount(), 0);
    EXPECT_EQ(a->contentSize(), measured);
    EXPECT_GT(measured.width, 0);
    EXPECT_TRUE(eng::NullRenderer().wantsQuads()) << "a counting null renderer still wants them";
    EXPECT_FALSE(eng::NullRenderer(false).wantsQuads());
}

TEST_F(ArmatureDrawTest, PicturesArePlacedByPivotSkinBoneAndNode) {
    Ref<Armature> a = chain();
    ASSERT_TRUE(a);
    a->getAnimation()->play("wave");
    // Frame 5 of wave's 10-frame pass is half-way, and quad-in easing turns 0.5 into 0.25. The arm
    // is therefore moved by 4 * 0.25 = 1, widened to 1 + 0.5 * 0.25 = 1.125 and turned by 0.4 *
    // 0.25 = 0.1 rad.
    a->update(5 / 60.0f);
    a->setPosition(300, 400);
    RecordingRenderer r = drawNode(*a);
    ASSERT_EQ(r.batches.size(), 1u);
    ASSERT_EQ(r.batches[0].quads(), 2);
    // The arm (z 1) before the hand (z 2). Its picture's bottom-left corner (0, 0) of 8 x 4,
    // less the pivot (0, 0.5 * 4) is (0, -2); the skin moves it to (1, -2); the arm's matrix at
    // frame 5 (worked out in ArmaturePoseTest) takes it to
    //   x = 1.974561 * 1 + 0.783327 * -2 + 144.745377 = 145.153284,
    //   y = -1.078707 * 1 + 0.621610 * -2 + 63.746368 = 61.424441,
    // and the node puts armature (0, 0) on its position.
    eng::test::expectNear(r.batches[0].vertices[0].position, {445.153284f, 461.424441f}, 2e-3f);
    // Top-right corner (8, 4) -> (8, 2) -> (9, 2).
    eng::test::expectNear(r.batches[0].vertices[2].position,
                          {300 + 1.974561f * 9 + 0.783327f * 2 + 144.745377f,
                           400 - 1.078707f * 9 + 0.621610f * 2 + 63.746368f},
                          2e-3f);

    // The node scales about armature (0, 0).
    a->setScale(2);
    // Only the offset from the node's position doubles: x is 300 + 290.306568 = 590.306568. The
    // tolerance doubles with it, since the rounding error is scaled too.
    r = drawNode(*a);
    eng::test::expectNear(r.batches[0].vertices[0].position,
                          {300 + 2 * 145.153284f, 400 + 2 * 61.424441f}, 4e-3f);
}

TEST_F(ArmatureDrawTest, TheContentBoxIsTheDisplaysBoundsAroundTheArmaturesOrigin) {
    Ref<Armature> a = chain();
    ASSERT_TRUE(a);
    a->setPosition(50, 60);
    // One movement that stops and one that loops: the last step, at frame 12, finds wave resting
    // on its last keys and swap 2 frames into its second pass.
    for (const char* movement : {"wave", "swap"}) {
        SCOPED_TRACE(movement);
        a->getAnimation()->play(movement);
        for (int frame = 0; frame < 12; frame += 3) {
            a->update(3 / 60.0f);
            RecordingRenderer r = drawNode(*a);
            // Key 8 of swap sets the arm's display to -1, so a step may draw nothing. There is
            // then no drawn extent to compare with.
            if (r.quadCount() == 0)
                continue;
            eng::Rect drawn = extentOf(r);
            // The armature has no parent here, so its box in parent space can be compared directly
            // with the drawn vertices, position (50, 60) included.
            eng::Rect box = a->boundingBox();
            EXPECT_NEAR(box.minX(), drawn.minX(), 1e-3f);
            EXPECT_NEAR(box.minY(), drawn.minY(), 1e-3f);
            EXPECT_NEAR(box.size.width, drawn.size.width, 1e-3f);
            EXPECT_NEAR(box.size.height, drawn.size.height, 1e-3f);
            EXPECT_EQ(a->contentSize(), a->displayBounds().size);
        }
    }
}

TEST_F(ArmatureDrawTest, NodeColourOpacityAndKeyColourTintEveryDisplay) {
    writeOneBoneArmature("Tint", R"({"name": "glow", "dr": 2, "mov_bone_data": [
        {"name": "b", "frame_data": [{"fi": 0, "color": {"r": 128, "g": 255, "b": 255,
         "a": 128}}]}]})");
    Ref<Armature> a = load("Tint.ExportJson", "Tint");
    ASSERT_TRUE(a);
    a->setColor({200, 100, 50});
    a->setOpacity(128);
    // Neither play nor update is called, so the expected tint relies on the key at frame 0 being
    // in force without them.
    RecordingRenderer r = drawNode(*a);
    ASSERT_EQ(r.quadCount(), 1);
    // 200 * 128 / 255 = 100, 100, 50; opacity 128 * 128 / 255 = 64.
    for (const eng::Vertex& v : r.batches[0].vertices)
        EXPECT_EQ(v.color, (eng::Color4{100, 100, 50, 64}));
}

TEST_F(ArmatureDrawTest, KeysBlendFactorsSplitTheBatchAndHiddenBonesDrawNothing) {
    writeSheet("Glow0", {{"dot.png", 2, 2}});
    writeFile("Glow.ExportJson", R"({"armature_data": [{"name": "Glow", "version": 1.6,
      "bone_data": [
        {"name": "a", "z": 0, "display_data": [{"name": "dot.png"}]},
        {"name": "b", "z": 1, "display_data": [{"name": "dot.png"}]},
        {"name": "c", "z": 2, "display_data": [{"name": "dot.png"}]}]}],
      "animation_data": [{"name": "Glow", "mov_data": [{"name": "m", "dr": 2, "mov_bone_data": [
        {"name": "a", "frame_data": [{"fi": 0}]},
        {"name": "b", "frame_data": [{"fi": 0, "bd_src": 770, "bd_dst": 1}]},
        {"name": "c", "frame_data": [{"fi": 0}]}]}]}],
      "config_file_path": ["Glow0.plist"]})");
    Ref<Armature> a = load("Glow.ExportJson", "Glow");
    ASSERT_TRUE(a);
    RecordingRenderer r = drawNode(*a);
    // All three bones show the same picture of one sheet, so only the blend mode can split them.
    // Bone b lies between a and c in z order, which gives Normal, Additive, Normal.
    ASSERT_EQ(r.batches.size(), 3u);
    EXPECT_EQ(r.batches[1].blend, BlendMode::Additive);
    EXPECT_EQ(r.batches[2].blend, BlendMode::Normal);

    // The hiding steps add up. Without b, a and c are neighbours with the same blend and merge
    // into one batch of 2; display index -1 then removes c and leaves a alone.
    a->getBone("b")->setVisible(false);
    r = drawNode(*a);
    ASSERT_EQ(r.batches.size(), 1u);
    EXPECT_EQ(r.batches[0].quads(), 2);
    a->getBone("c")->changeDisplayWithIndex(-1, false);
    EXPECT_EQ(drawNode(*a).quadCount(), 1);
    a->setVisible(false);
    eng::test::RecordingRenderer none;
    a->visit(none, eng::Affine::identity(), 255, eng::Color3::white());
    EXPECT_EQ(none.quadCount(), 0);
}

TEST_F(ArmatureDrawTest, ANestedArmatureMovesWithItsBoneAndPlaysAlong) {
    // The key runs x from 0 to 10 over a 10-frame pass, so the bone's x equals the frame number
    // and shows directly how far the inner clock has gone.
    writeOneBoneArmature("Inner", R"({"name": "slide", "dr": 11, "drTW": 10, "lp": true,
        "mov_bone_data": [{"name": "b", "frame_data": [{"fi": 0, "x": 0.0},
          {"fi": 10, "x": 10.0}]}]})");
    writeFile("Outer.ExportJson", R"({"armature_data": [
      {"name": "Outer", "version": 1.6, "bone_data": [{"name": "slot", "x": 100.0,
        "display_data": [{"name": "Inner", "displayType": 1,
          "skin_data": [{"x": 0.0, "y": 20.0}]}]}]},
      {"name": "Loop", "version": 1.6, "bone_data": [{"name": "self",
        "display_data": [{"name": "Loop", "displayType": 1}]}]}]})");
    // Outer's file only names Inner, so Inner's own file has to be in the shared cache before
    // Outer is built.
    ASSERT_TRUE(eng::ArmatureDataCache::shared().addArmatureFileInfo("Inner.ExportJson"));
    Ref<Armature> outer = load("Outer.ExportJson", "Outer");
    ASSERT_TRUE(outer);
    Armature* inner = outer->getBone("slot")->childArmature();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->getAnimation()->currentMovementName(), "slide");
    // Set on the outer armature only: the inner bone reaching x 4 after 2 frames of time shows
    // that the scale is passed down.
    outer->getAnimation()->setSpeedScale(2);
    outer->update(2 / 60.0f);  // 4 frames at the outer speed
    EXPECT_NEAR(inner->getBone("b")->animatedValues().x, 4.0f, 1e-4f);
    RecordingRenderer r = drawNode(*outer);
    // The slot has no picture of its own, so the single quad is the inner dot. Its corner lies at
    // x = 100 + 4 - 1 = 103 and y = 20 - 1 = 19.
    ASSERT_EQ(r.quadCount(), 1);
    // The 2 x 2 dot pivots at its centre: corner (-1, -1) in the inner bone at x 4, then the
    // skin (0, 20) and the outer bone at x 100.
    eng::test::expectNear(r.batches[0].vertices[0].position, {103, 19});

    clearLog();
    // Loop came into the cache with Outer.ExportJson, so it can be created by name. The log is
    // cleared first so that the message can only come from this call.
    Ref<Armature> loop = Armature::create("Loop");
    ASSERT_TRUE(loop);
    EXPECT_TRUE(logged("Armature: Loop is shown inside itself; the inner one is left out"));
    EXPECT_FALSE(loop->getBone("self")->childArmature());
    EXPECT_EQ(drawNode(*loop).quadCount(), 0);

    // Armatures inside armatures stop at a depth of 8.
    std::string deep = R"({"armature_data": [)";
    // Builds D0 to D11, each showing the next. D11 names a D12 that is not defined, but the chain
    // is cut at D8, well before that matters.
    for (int i = 0; i < 12; ++i) {
        deep += std::string(i ? "," : "") + R"({"name": "D)" + std::to_string(i) +
                R"(", "version": 1.6, "bone_data": [{"name": "b", "display_data": [{"name": "D)" +
                std::to_string(i + 1) + R"(", "displayType": 1}]}]})";
    }
    writeFile("Deep.ExportJson", deep + "]}");
    ASSERT_TRUE(eng::ArmatureDataCache::shared().addArmatureFileInfo("Deep.ExportJson"));
    clearLog();
    // The limit costs only the armatures below it: D0 to D7 make up the 8 levels, D8 is refused,
    // and creating D0 still succeeds.
    EXPECT_TRUE(Armature::create("D0"));
    EXPECT_TRUE(logged("Armature: D8 would be nested more than 8 deep; it is left out"));
}

}  // namespace

/*
 * Draws small scenes through an SdlRenderer into an off-screen target, then checks the pixels read
 * back and the renderer's counts of draw calls, quads and uploaded textures. A test calls open
 * before anything else, because frame uses the target and renderer made there; the clip tests do
 * so in their SetUp. Then it builds a node tree and hands it to frame, which draws it once and
 * returns the picture. The draw call and quad counts describe the last frame, so they are read
 * after it. Design y runs up while picture rows run down, so expected rows are worked out from the
 * top edge.
 */
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include "../anim/PictureFixture.h"
#include "PixelProbe.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/QuadClipping.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using eng::BlendMode;
using eng::Color4;
using eng::Rect;
using eng::Ref;
using eng::Sprite;
using eng::Texture;

namespace {

constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kRed{255, 0, 0, 255};

// A texture of one colour, so a probe inside a sprite gives the same value wherever it lands. Each
// call makes a new texture, even for equal colours, and the batching tests depend on that.
Ref<Texture> solid(int w, int h, Color4 c) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    Ref<Texture> t = Texture::createFromPixels(w, h, std::move(rgba));
    // Nearest sampling keeps stretched texels at their exact colours, with no smoothing between
    // neighbours.
    t->setAliasTexParameters();
    return t;
}

// An off-screen target of `w` x `h` pixels showing a design area of `design`.
class SdlRendererTest : public PictureFixture {
  protected:
    // Call this before frame. The target comes first because the renderer draws through the SDL
    // renderer that the target owns.
    void open(int w, int h, eng::Size design) {
        target_ = eng::OffscreenTarget::create(w, h);
        ASSERT_TRUE(target_);
        renderer_ = std::make_unique<eng::SdlRenderer>(target_->renderer(), design);
    }
    // The renderer goes before the target whose SDL renderer it uses, and both go before the base
    // fixture is torn down.
    void TearDown() override {
        renderer_.reset();
        target_.reset();
        PictureFixture::TearDown();
    }
    // Draws the tree with an identity transform, full opacity and a white tint, so the nodes' own
    // values arrive unchanged. The pixels are read only after endFrame, when the frame is
    // complete.
    eng::RendererPixels frame(const eng::Node& root) {
        renderer_->beginFrame();
        root.visit(*renderer_, eng::Affine::identity(), 255, eng::Color3::white());
        renderer_->endFrame();
        return target_->readPixels();
    }
    // With the anchor at (0, 0) the position is the sprite's lower left corner: a 4 x 4 texture at
    // (0, 36) covers design y 36 to 40.
    static Ref<Sprite> at(Ref<Texture> t, float x, float y) {
        Ref<Sprite> s = Sprite::createWithTexture(std::move(t));
        s->setAnchorPoint({0, 0});
        s->setPosition(x, y);
        return s;
    }

    // Declared before renderer_, so member destruction also takes the renderer first.
    Ref<eng::OffscreenTarget> target_;
    std::unique_ptr<eng::SdlRenderer> renderer_;
};

// A draw call ends wherever the texture or the blend mode differs from the quad before. Quads are
// not reordered to save calls, as that would change what covers what: A A B A stays three runs.
TEST_F(SdlRendererTest, ConsecutiveQuadsOfOneTextureAndBlendShareADrawCall) {
    open(32, 32, {32, 32});
    // These references keep the textures alive while the cases hold plain pointers to them.
    Ref<Texture> aRef = solid(2, 2, kRed), bRef = solid(2, 2, {0, 0, 255, 255});
    Texture *a = aRef.get(), *b = bRef.get();
    struct Case {
        const char* what;
        std::vector<std::pair<Texture*, BlendMode>> sprites;
        int drawCalls;
    };
    const Case cases[] = {
        {"one texture",
         {{a, BlendMode::Normal}, {a, BlendMode::Normal}, {a, BlendMode::Normal}},
         1},
        {"A A B A",
         {{a, BlendMode::Normal},
          {a, BlendMode::Normal},
          {b, BlendMode::Normal},
          {a, BlendMode::Normal}},
         3},
        {"additive between",
         {{a, BlendMode::Normal}, {a, BlendMode::Additive}, {a, BlendMode::Normal}},
         3},
        {"two additive", {{a, BlendMode::Additive}, {a, BlendMode::Additive}}, 1},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<eng::Scene> scene = eng::Scene::create();
        float x = 0;
        for (auto [texture, blend] : c.sprites) {
            Ref<Sprite> s = at(texture, x, 0);
            s->setBlendMode(blend);
            scene->addChild(s);
            // The textures are 2 wide, so steps of 3 keep the sprites apart, and four of them
            // still fit in the 32 wide target. None is dropped, so the quad count must equal the
            // number of sprites.
            x += 3;
        }
        frame(*scene);
        EXPECT_EQ(renderer_->drawCallsLastFrame(), c.drawCalls);
        EXPECT_EQ(renderer_->quadsLastFrame(), c.sprites.size());
    }
}

TEST_F(SdlRendererTest, SpritesOfABatchGoOutTogether) {
    open(32, 32, {32, 32});
    // The 30 children added below exceed the 21 given here, and all of them must still be drawn
    // without a line in the log.
    Ref<eng::SpriteBatch> batch = eng::SpriteBatch::createWithTexture(solid(4, 4, kRed), 21);
    ASSERT_TRUE(batch);
    for (int i = 0; i < 30; ++i)
        batch->addChild(at(batch->texture(), float(i % 8), float(i / 8)));
    Ref<eng::Scene> scene = eng::Scene::create();
    // The same red but another texture object, so it cannot share the batch's call: two calls, and
    // 1 + 30 = 31 quads.
    scene->addChild(at(solid(1, 1, kRed), 0, 0));
    scene->addChild(batch);
    frame(*scene);
    EXPECT_EQ(renderer_->drawCallsLastFrame(), 2);
    EXPECT_EQ(renderer_->quadsLastFrame(), 31u);
    EXPECT_TRUE(logLines().empty());
    batch->addChild(at(solid(1, 1, kRed), 0, 0));
    EXPECT_TRUE(logged("SpriteBatch: a sprite of another texture joins the batch"));
}

TEST_F(SdlRendererTest, DesignAreaIsStretchedOntoTheOutputWithYUp) {
    // Twice as wide and three times as tall as the design.
    open(32, 72, {16, 24});
    Ref<eng::Scene> scene = eng::Scene::create();
    // A plain-colour quad (no texture) covering design x 2..6, y 3..8.
    Ref<Sprite> box = Sprite::create();
    // Without a texture, the rectangle only gives the quad its size of 4 x 5.
    box->setTextureRect(Rect(0, 0, 4, 5));
    box->setAnchorPoint({0, 0});
    box->setPosition(2, 3);
    box->setColor({0, 255, 0});
    scene->addChild(box);
    eng::RendererPixels p = frame(*scene);
    ASSERT_EQ(p.width, 32);
    ASSERT_EQ(p.height, 72);
    // Output x 4..12, rows (24 - 8) * 3 = 48 .. (24 - 3) * 3 = 63.
    EXPECT_EQ(pixelAt(p, 4, 48), (Color4{0, 255, 0, 255}));
    // The far edges are exclusive: column 11 and row 62 are the last ones covered, column 12 and
    // row 63 are background again.
    EXPECT_EQ(pixelAt(p, 11, 62), (Color4{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(p, 3, 50), kBlack);
    EXPECT_EQ(pixelAt(p, 12, 50), kBlack);
    EXPECT_EQ(pixelAt(p, 5, 47), kBlack);
    EXPECT_EQ(pixelAt(p, 5, 63), kBlack);
}

TEST_F(SdlRendererTest, AGiantQuadIsCutToThePictureAndAnOffOneDropped) {
    open(32, 48, {16, 24});
    // The texture is 2 x 2, so the sides are 2e3, 2e6 and 2e9 design points long.
    for (float scale : {1e3f, 1e6f, 1e9f}) {
        SCOPED_TRACE(scale);
        Ref<eng::Scene> scene = eng::Scene::create();
        // Its middle at design (6, 10), turned a little: every side reaches far past the
        // picture. Drawn whole, the software renderer would walk or allocate all of it.
        Ref<Sprite> giant = Sprite::createWithTexture(solid(2, 2, {0, 255, 0, 255}));
        giant->setPosition(6, 10);
        giant->setScale(scale);
        giant->setRotation(10);
        scene->addChild(giant);
        // Lies wholly outside the 16 x 24 design area, so it must add no quad.
        scene->addChild(at(solid(2, 2, kRed), 100, 100));
        eng::RendererPixels p = frame(*scene);
        // The four corners of the picture and the giant's middle: design (6, 10) is output (6 * 2,
        // (24 - 10) * 2) = (12, 28).
        for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 47}, {31, 47}, {12, 28}})
            EXPECT_EQ(pixelAt(p, x, y), (Color4{0, 255, 0, 255})) << x << ", " << y;
        EXPECT_LE(renderer_->quadsLastFrame(), unsigned(eng::kMaxClippedQuads))
            << "the cut giant, and nothing of the sprite off the picture";
    }
}

TEST_F(SdlRendererTest, RotatedAndTrimmedFramesShowUpright) {
    open(24, 24, {24, 24});
    // Each pixel of the upright 3 x 2 picture has its own colour.
    auto upright = [](int c, int r) {
        // Red tells the column (40, 100, 160) and green the row (80, 200), so a swapped, mirrored
        // or turned texel shows as a wrong colour.
        return Color4{uint8_t(40 + 60 * c), uint8_t(80 + 120 * r), 77, 255};
    };
    // The sheet holds it upright at (4, 1) and turned clockwise at (1, 1): there upright pixel
    // (c, r) lands on (1 + (2 - 1 - r), 1 + c).
    std::vector<uint8_t> sheet = pixels(8, 8, [&](int x, int y) {
        if (x >= 4 && x < 7 && y >= 1 && y < 3)
            return upright(x - 4, y - 1);
        // The placement above solved for c and r: sheet pixel (2, 1) gives c 0, r 0, and (1, 3)
        // gives c 2, r 1.
        int c = y - 1, r = 1 - (x - 1);
        if (c >= 0 && c < 3 && r >= 0 && r < 2)
            return upright(c, r);
        // White matches neither the picture nor the background, so sampling outside the frame's
        // texels is noticed.
        return Color4{255, 255, 255, 255};
    });
    Ref<Texture> tex = Texture::createFromPixels(8, 8, sheet);
    tex->setAliasTexParameters();
    struct Case {
        bool turnedInSheet, flipX, flipY;
        float rotation;
    };
    // The rotations are multiples of 90 degrees, so the sprite's edges stay on pixel edges and
    // each covered pixel shows exactly one texel.
    const Case cases[] = {
        {true, false, false, 0},   {false, false, false, 0}, {true, true, false, 0},
        {true, false, true, 0},    {true, true, true, 0},    {false, false, false, 90},
        {true, false, false, -90}, {true, true, false, 180}, {false, true, false, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turned " << c.turnedInSheet << " flip " << c.flipX
                                        << c.flipY << " rotation " << c.rotation);
        // Trimmed from a 7 x 6 box, 1 right of and 1 below its centre.
        Rect rect = c.turnedInSheet ? Rect(1, 1, 3, 2) : Rect(4, 1, 3, 2);
        // The rectangle is given as 3 x 2 in both cases, although the turned picture takes up 2 x
        // 3 in the sheet. Unflipped, the trimmed part starts (7 - 3) / 2 + 1 = 3 from the left of
        // its box and (6 - 2) / 2 - 1 = 1 from the bottom, both whole points.
        Ref<Sprite> s = Sprite::createWithSpriteFrame(eng::SpriteFrame::create(
            tex, rect, c.turnedInSheet, eng::Vec2(1, -1), eng::Size(7, 6)));
        s->setAnchorPoint({0, 0});
        s->setPosition(9, 10);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        s->setRotation(c.rotation);
        Ref<eng::Scene> scene = eng::Scene::create();
        scene->addChild(s);
        eng::RendererPixels p = frame(*scene);

        // What each output pixel must show, found from the sprite's quad alone.
        const eng::FrameQuad& q = s->quad();
        const eng::Affine toLocal = s->nodeToWorldTransform().inverse();
        // Corner 0 serves as the picture's lower left, corner 1 as its lower right and corner 3 as
        // its upper left, whatever the flips.
        const eng::Vec2 across = q.corners[1] - q.corners[0], up = q.corners[3] - q.corners[0];
        int covered = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // Takes the pixel's centre, with y turned upward: pixel (9, 12) is the world point
                // (9.5, 11.5). Centres never fall on a texel border here, so truncating below
                // picks a definite texel.
                eng::Vec2 local = toLocal.apply({x + 0.5f, 24 - (y + 0.5f)}) - q.corners[0];
                // The share of the way along each edge, by projection onto it. This needs the two
                // edges to be perpendicular, as they are for an upright rectangle in local space.
                float u = (local.x * across.x + local.y * across.y) /
                          (across.x * across.x + across.y * across.y);
                float v = (local.x * up.x + local.y * up.y) / (up.x * up.x + up.y * up.y);
                Color4 expected = kBlack;
                if (u > 0 && u < 1 && v > 0 && v < 1) {
                    // v grows upward while picture rows count down, hence 1 - v: v 0.75 gives
                    // int(0.25 * 2) = row 0, the top one.
                    expected = upright(int(u * 3), int((1 - v) * 2));
                    ++covered;
                }
                ASSERT_EQ(pixelAt(p, x, y), expected) << "at " << x << ", " << y;
            }
        }
        // All 3 x 2 texels must have been met, otherwise a sprite outside the picture would pass
        // with nothing but black.
        EXPECT_EQ(covered, 6);
    }
}

TEST_F(SdlRendererTest, BlendModesTintAndOpacity) {
    open(8, 8, {8, 8});
    Ref<Texture> white = solid(8, 8, {255, 255, 255, 255});
    Ref<eng::Scene> scene = eng::Scene::create();
    // Covers the whole picture with (128, 0, 0), which both halves are then blended over.
    Ref<Sprite> base = at(white, 0, 0);
    base->setColor({128, 0, 0});
    scene->addChild(base);
    // Left half: added green. Right half: half-transparent green over the red.
    Ref<Sprite> beam = Sprite::createWithTexture(white, Rect(0, 0, 4, 8));
    beam->setAnchorPoint({0, 0});
    beam->setColor({0, 200, 0});
    beam->setBlendMode(BlendMode::Additive);
    scene->addChild(beam);
    Ref<Sprite> glass = Sprite::createWithTexture(white, Rect(0, 0, 4, 8));
    glass->setAnchorPoint({0, 0});
    glass->setPosition(4, 0);
    glass->setColor({0, 200, 0});
    glass->setOpacity(128);
    scene->addChild(glass);
    eng::RendererPixels p = frame(*scene);
    // Added: (128, 0, 0) + (0, 200, 0) = (128, 200, 0). Mixed: opacity 128 of 255 is about 0.502,
    // so red is 128 * 0.498, about 64, and green 200 * 0.502, about 100.
    Color4 added = pixelAt(p, 1, 4), mixed = pixelAt(p, 6, 4);
    EXPECT_EQ(added.r, 128);
    EXPECT_EQ(added.g, 200);
    EXPECT_NEAR(mixed.r, 64, 2);
    EXPECT_NEAR(mixed.g, 100, 2);
    // All three sprites share a texture, but the blend mode goes normal, additive, normal, so each
    // needs its own call.
    EXPECT_EQ(renderer_->drawCallsLastFrame(), 3);
}

// Quads nobody sees are left out; an opaque picture, stretched or not, tinted or not, gives the
// pixels blending it would.
TEST_F(SdlRendererTest, InvisibleQuadsAreLeftOutAndOpaquePicturesKeepTheirPixels) {
    open(16, 16, {8, 8});
    Ref<eng::Scene> scene = eng::Scene::create();
    Ref<Sprite> floor = at(solid(4, 4, {10, 200, 30, 255}), 0, 0);
    floor->setScale(2);  // stretched, nearest
    scene->addChild(floor);
    Ref<Sprite> tinted = at(solid(2, 2, {200, 200, 200, 255}), 4, 4);
    tinted->setColor({255, 128, 0});
    scene->addChild(tinted);
    scene->addChild(at(solid(8, 8, {255, 255, 255, 0}), 0, 0));  // every texel transparent
    Ref<Sprite> faded = at(solid(8, 8, kRed), 0, 0);
    faded->setOpacity(0);
    scene->addChild(faded);
    Ref<Sprite> glass = at(solid(2, 2, {0, 0, 255, 128}), 0, 6);
    scene->addChild(glass);
    eng::RendererPixels p = frame(*scene);
    // The floor, the tinted square and the glass; the transparent texture and the sprite of
    // opacity 0 give no quad.
    EXPECT_EQ(renderer_->quadsLastFrame(), 3u);
    EXPECT_EQ(pixelAt(p, 1, 13), (Color4{10, 200, 30, 255}));
    EXPECT_EQ(pixelAt(p, 15, 15), (Color4{10, 200, 30, 255}));
    // The tinted square covers output x 8..12 and rows 4..8. Its texels times the tint give 200 *
    // 255 / 255 = 200, 200 * 128 / 255 = 100 and 0.
    EXPECT_EQ(pixelAt(p, 9, 5), (Color4{200, 100, 0, 255}));
    Color4 mixed = pixelAt(p, 1, 1);  // half-transparent blue over the floor
    // Blue is 255 * 0.502 + 30 * 0.498, about 143, and green 200 * 0.498, about 100.
    EXPECT_NEAR(mixed.b, 143, 2);
    EXPECT_NEAR(mixed.g, 100, 2);
}

TEST_F(SdlRendererTest, TexturesPreparedAheadAreUploadedBeforeTheirFirstFrame) {
    open(4, 4, {4, 4});
    Ref<Texture> a = solid(4, 4, kRed), b = solid(2, 2, kBlack);
    // The null entry must be passed over, leaving two uploads. b is never drawn, so its copy can
    // only come from here.
    renderer_->prepareTextures({a.get(), b.get(), nullptr});
    EXPECT_EQ(renderer_->uploadedTextureCount(), 2u);
    Ref<eng::Scene> scene = eng::Scene::create();
    scene->addChild(at(a, 0, 0));
    EXPECT_EQ(pixelAt(frame(*scene), 2, 2), kRed);
    EXPECT_EQ(renderer_->uploadedTextureCount(), 2u);
}

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgainAndIdleCopiesReleased) {
    open(4, 4, {4, 4});
    Ref<Texture> t = solid(4, 4, kRed);
    Ref<eng::Scene> scene = eng::Scene::create();
    scene->addChild(at(t, 0, 0));
    EXPECT_EQ(pixelAt(frame(*scene), 2, 2), kRed);
    t->setPixels(4, 4, pixels(4, 4, [](int, int) { return Color4{0, 0, 255, 255}; }));
    EXPECT_EQ(pixelAt(frame(*scene), 2, 2), (Color4{0, 0, 255, 255}));
    // The new pixels take the place of the old copy instead of adding a second one.
    EXPECT_EQ(renderer_->uploadedTextureCount(), 1u);

    Ref<eng::Scene> empty = eng::Scene::create();
    // The scene still holds the texture, so its copy goes for want of use, not because the texture
    // died. The 120 extra frames keep the test from depending on the exact frame of release.
    for (unsigned i = 0; i < eng::SdlRenderer::kIdleFramesBeforeRelease + 120; ++i)
        frame(*empty);
    EXPECT_EQ(renderer_->uploadedTextureCount(), 0u);
    // Released copies come back when needed.
    EXPECT_EQ(pixelAt(frame(*scene), 1, 1), (Color4{0, 0, 255, 255}));
}

}  // namespace

namespace {

// A 40 x 40 output showing a 40 x 40 design area, with a red 40 x 40 sprite inside a node that
// clips to its bounds.
class ClipTest : public SdlRendererTest {
  protected:
    // The clip box is design (10..30, 10..20). The child at (-10, -10) inside it starts at the
    // design origin and covers the whole output, so any black pixel is the work of the clip.
    void SetUp() override {
        SdlRendererTest::SetUp();
        open(40, 40, {40, 40});
        clipper = eng::Node::create();
        clipper->setPosition(10, 10);
        clipper->setContentSize({20, 10});
        clipper->setClipsToBounds(true);
        clipper->addChild(at(solid(40, 40, kRed), -10, -10));
        root->addChild(clipper);
    }
    Ref<eng::Node> root = eng::Node::create();
    Ref<eng::Node> clipper;
};

TEST_F(ClipTest, ChildrenDrawOnlyInsideTheClippingNode) {
    eng::RendererPixels p = frame(*root);
    // Design (10..30, 10..20) with y up is rows 20..29 from the top.
    EXPECT_EQ(pixelAt(p, 10, 29), kRed);
    EXPECT_EQ(pixelAt(p, 29, 20), kRed);
    EXPECT_EQ(pixelAt(p, 9, 25), kBlack);
    EXPECT_EQ(pixelAt(p, 30, 25), kBlack);
    EXPECT_EQ(pixelAt(p, 20, 19), kBlack);
    EXPECT_EQ(pixelAt(p, 20, 30), kBlack);
    // Drawing after the clipping node is not limited any more.
    root->addChild(at(solid(4, 4, kRed), 0, 36));
    // The new sprite fills rows 0 to 3, far from the clip box, and is drawn after the clipping
    // node.
    p = frame(*root);
    EXPECT_EQ(pixelAt(p, 1, 1), kRed);
}

TEST_F(ClipTest, NestedClipsIntersectAndAnEmptyOneHidesAll) {
    Ref<eng::Node> inner = eng::Node::create();
    inner->setPosition(15, 0);  // inner box: design (25..45, 10..20), cut to (25..30)
    inner->setContentSize({20, 10});
    inner->setClipsToBounds(true);
    // Covers design x -5..35, so the black pixels at x 24 and 31 come from the inner and outer
    // clip and not from the sprite's own edge.
    inner->addChild(at(solid(40, 40, kRed), -30, -10));
    // Takes out the sprite that fills the outer box, so that red can only come from inside the
    // inner one.
    clipper->removeAllChildren();
    clipper->addChild(inner);
    eng::RendererPixels p = frame(*root);
    EXPECT_EQ(pixelAt(p, 27, 25), kRed);
    EXPECT_EQ(pixelAt(p, 24, 25), kBlack);
    EXPECT_EQ(pixelAt(p, 31, 25), kBlack);

    inner->setPosition(100, 0);  // no overlap with the outer clip
    p = frame(*root);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(pixelAt(p, x, 25), kBlack) << x;
}

}  // namespace

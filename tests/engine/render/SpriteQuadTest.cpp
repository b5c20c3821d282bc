/*
 * Checks the quad a sprite emits: corner positions, texture coordinates, tint, blend mode and
 * texture, and how a sprite comes by its picture. The geometry tests build a sprite on the
 * fixture's 16 x 16 texture, visit it into a recording renderer through drawOne and read back the
 * single quad. Expected texture coordinates are written in pixels and divided by 16 at comparison,
 * so they hold only for a texture of that size. The last test uses the shared texture and frame
 * caches instead, and looks mostly at the sprite's state.
 */
#include <gtest/gtest.h>

#include "../anim/PictureFixture.h"
#include "RecordingRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using eng::Rect;
using eng::Ref;
using eng::Size;
using eng::Sprite;
using eng::SpriteFrame;
using eng::Vec2;

namespace {

class SpriteQuadTest : public PictureFixture {
  protected:
    void SetUp() override {
        PictureFixture::SetUp();
        texture_ = eng::Texture::createFromPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));
    }

    // Draws the sprite as the root of a frame and returns its one quad.
    RecordingRenderer::Quad drawOne(const eng::Node& root) {
        RecordingRenderer r;
        r.beginFrame();
        // The root starts from the identity, full opacity and white, so whatever the quad shows
        // comes from the visited nodes alone.
        root.visit(r, eng::Affine::identity(), 255, eng::Color3::white());
        // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count is
        // recorded here and an empty quad stands in when there is none to index.
        EXPECT_EQ(r.quads.size(), 1u);
        return r.quads.empty() ? RecordingRenderer::Quad{} : r.quads[0];
    }

    // Both lists need four entries in the order bottom-left, bottom-right, top-right, top-left.
    // The trace adds the corner index to a failure message.
    static void expectCorners(const RecordingRenderer::Quad& q, const std::vector<Vec2>& positions,
                              const std::vector<Vec2>& uvs) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(q.corners[i].position.x, positions[i].x, 1e-4);
            EXPECT_NEAR(q.corners[i].position.y, positions[i].y, 1e-4);
            EXPECT_NEAR(q.corners[i].uv.x, uvs[i].x / 16, 1e-6);
            EXPECT_NEAR(q.corners[i].uv.y, uvs[i].y / 16, 1e-6);
        }
    }

    Ref<eng::Texture> texture_;
};

TEST_F(SpriteQuadTest, TrimmedFrameSitsInsideItsUntrimmedBox) {
    // 6 x 8 trimmed out of 10 x 12, centre moved by (1, -1).
    Ref<Sprite> s = Sprite::createWithSpriteFrame(
        SpriteFrame::create(texture_, Rect(2, 4, 6, 8), false, Vec2(1, -1), Size(10, 12)));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->contentSize(), Size(10, 12));
    EXPECT_EQ(s->anchorPoint(), Vec2(0.5f, 0.5f));
    // The box's bottom-left is (100 - 5, 200 - 6) = (95, 194). Adding (3, 1) gives (98, 195), and
    // the trimmed 6 x 8 gives (104, 203). Texture rows count downwards, so the bottom corners take
    // y = 4 + 8 = 12.
    s->setPosition(100, 200);
    // Bottom-left inside the box: offset + (box - trimmed) / 2 = (3, 1); the anchor is (5, 6).
    expectCorners(drawOne(*s), {{98, 195}, {104, 195}, {104, 203}, {98, 203}},
                  {{2, 12}, {8, 12}, {8, 4}, {2, 4}});

    // The flip mirrors inside the untrimmed box, not inside the trimmed picture: local x 3 and 9
    // become 10 - 3 = 7 and 10 - 9 = 1, hence 102 and 96. The positions swap while the texture
    // coordinates stay with their corners.
    s->setFlipX(true);
    expectCorners(drawOne(*s), {{102, 195}, {96, 195}, {96, 203}, {102, 203}},
                  {{2, 12}, {8, 12}, {8, 4}, {2, 4}});
    s->setFlipX(false);
    // Local y 1 and 9 become 12 - 1 = 11 and 12 - 9 = 3, which from 194 gives 205 and 197.
    s->setFlipY(true);
    expectCorners(drawOne(*s), {{98, 205}, {104, 205}, {104, 197}, {98, 197}},
                  {{2, 12}, {8, 12}, {8, 4}, {2, 4}});
}

TEST_F(SpriteQuadTest, RotatedFrameIsTurnedBackUpright) {
    // Upright 3 wide, 2 tall; stored turned clockwise as a 2 x 3 region at (4, 0).
    Ref<Sprite> s = Sprite::createWithSpriteFrame(
        SpriteFrame::create(texture_, Rect(4, 0, 3, 2), true, Vec2(), Size(3, 2)));
    ASSERT_TRUE(s);
    // With the anchor at the corner and no position set, the quad's positions equal the local
    // corners.
    s->setAnchorPoint({0, 0});
    // Upright corners bottom-left, bottom-right, top-right, top-left come from the region's
    // top-left, bottom-left, bottom-right and top-right.
    expectCorners(drawOne(*s), {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, {{4, 0}, {4, 3}, {6, 3}, {6, 0}});
}

TEST_F(SpriteQuadTest, QuadTakesTheFullWorldTransformAndTint) {
    Ref<eng::Node> parent = eng::Node::create();
    parent->setPosition(50, 60);
    parent->setRotation(90);
    parent->setScale(2, 3);
    Ref<Sprite> s = Sprite::createWithTexture(texture_, Rect(0, 0, 4, 2));
    ASSERT_TRUE(s);
    s->setPosition(10, 0);
    s->setSkewX(20);
    s->setColor({10, 20, 30});
    s->setOpacity(40);
    s->setBlendMode(eng::BlendMode::Additive);
    parent->addChild(s);

    RecordingRenderer::Quad q = drawOne(*parent);
    // The expected corners come from the node's own world transform, so this ties drawing to
    // nodeToWorldTransform rather than to worked-out numbers. The plain parent adds no quad, which
    // drawOne's count of one confirms.
    eng::Affine world = s->nodeToWorldTransform();
    const Vec2 local[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
        Vec2 expected = world.apply(local[i]);
        EXPECT_NEAR(q.corners[i].position.x, expected.x, 1e-4);
        EXPECT_NEAR(q.corners[i].position.y, expected.y, 1e-4);
        EXPECT_EQ(q.corners[i].color, (eng::Color4{10, 20, 30, 40}));
    }
    EXPECT_EQ(q.texture, texture_.get());
    EXPECT_EQ(q.blend, eng::BlendMode::Additive);
}

TEST_F(SpriteQuadTest, SpritesComeFromFilesAndFrameNames) {
    writeSolidPicture("pic.png", 5, 7, {1, 2, 3, 255});
    Ref<Sprite> fromFile = Sprite::create("pic.png");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->contentSize(), Size(5, 7));
    // Asking the shared cache for the same name must give the very texture the sprite holds, not a
    // second copy.
    EXPECT_EQ(fromFile->texture(), eng::TextureCache::shared().addImage("pic.png"));
    EXPECT_FALSE(Sprite::create("absent.png"));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("absent.png"));
    EXPECT_TRUE(logged("Sprite: no sprite frame named absent.png"));

    Ref<SpriteFrame> a = SpriteFrame::create(texture_, Rect(0, 0, 2, 2));
    Ref<SpriteFrame> b = SpriteFrame::create(texture_, Rect(2, 0, 4, 4), false, {}, Size(8, 8));
    eng::SpriteFrameCache::shared().addSpriteFrame(a, "a.png");
    Ref<Sprite> s = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isFrameDisplayed(a.get()));
    // The size follows the frame's untrimmed 8 x 8 box, not its 4 x 4 region.
    s->setDisplayFrame(b);
    EXPECT_EQ(s->displayFrame(), b.get());
    EXPECT_FALSE(s->isFrameDisplayed(a.get()));
    EXPECT_EQ(s->contentSize(), Size(8, 8));
    // A null frame is ignored: the sprite keeps showing b.
    s->setDisplayFrame(nullptr);
    EXPECT_EQ(s->displayFrame(), b.get());

    // A rectangle set by hand shows untrimmed and is no frame.
    s->setTextureRect(Rect(1, 1, 3, 3));
    EXPECT_EQ(s->displayFrame(), nullptr);
    EXPECT_EQ(s->contentSize(), Size(3, 3));

    // A sprite without a picture draws nothing.
    RecordingRenderer r;
    Sprite::create()->visit(r, eng::Affine::identity(), 255, eng::Color3::white());
    EXPECT_TRUE(r.quads.empty());
}

}  // namespace

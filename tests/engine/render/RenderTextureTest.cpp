/*
 * Draws the running scene into a picture, saves it as a PNG and checks single pixels of the file
 * read back; other tests check that a bad size, a missing scene and an unusable save path are
 * refused. Director and Files are shared by all tests in the process, so the fixture redirects the
 * writable directory before a test, then purges the Director and restores the old path after it.
 */
#include "engine/scene/RenderTexture.h"

#include <gtest/gtest.h>

#include "../anim/PictureFixture.h"
#include "PixelProbe.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using eng::Color4;
using eng::Director;
using eng::Ref;

namespace {

class RenderTextureTest : public PictureFixture {
  protected:
    void SetUp() override {
        PictureFixture::SetUp();
        // Read before the override, because TearDown needs the old path to put back.
        savedWritable_ = eng::Files::shared().writablePath();
        ASSERT_TRUE(eng::Files::shared().setWritablePath(path("save")));
    }
    void TearDown() override {
        Director::shared().purge();
        eng::Files::shared().setWritablePath(savedWritable_);
        PictureFixture::TearDown();
    }
    std::string savedWritable_;
};

TEST_F(RenderTextureTest, SnapshotOfTheRunningSceneIsAPngOfTheWindowSize) {
    writeSolidPicture("red.png", 64, 64, {255, 0, 0, 255});
    writeSolidPicture("white.png", 32, 32, {255, 255, 255, 255});
    Ref<eng::Scene> scene = eng::Scene::create();
    Ref<eng::Sprite> red = eng::Sprite::create("red.png");
    ASSERT_TRUE(red);
    red->setAnchorPoint({0, 0});
    red->setPosition(100, 200);
    scene->addChild(red);
    // An additive blue glow over the red's right half.
    Ref<eng::Sprite> glow = eng::Sprite::create("white.png");
    glow->setAnchorPoint({0, 0});
    // Red spans design x 100 to 164 and y 200 to 264. The 32 x 32 glow starts at (132, 200), so it
    // covers only the lower right quarter.
    glow->setPosition(132, 200);
    glow->setColor({0, 0, 255});
    glow->setBlendMode(eng::BlendMode::Additive);
    scene->addChild(glow);
    Director::shared().runWithScene(scene);
    Director::shared().tick(0);

    // A 320 x 480 window shows the 640 x 960 design at half size.
    Ref<eng::RenderTexture> rt = eng::RenderTexture::create(320, 480);
    ASSERT_TRUE(rt);
    ASSERT_TRUE(rt->drawRunningScene());
    ASSERT_TRUE(rt->saveToFile("QuorvelShot.png"));

    Ref<eng::Texture> saved = eng::Texture::createFromFile(path("save/QuorvelShot.png"));
    ASSERT_TRUE(saved);
    eng::RendererPixels p{saved->width(), saved->height(), saved->pixels()};
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 480);
    // Red covers x 50..82, rows 480 - 132 = 348 .. 380; the glow its right half from x 66,
    // rows 364 .. 380.
    EXPECT_EQ(pixelAt(p, 51, 349), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(p, 60, 378), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(p, 70, 370), (Color4{255, 0, 255, 255}));
    // Same column as the magenta pixel but above the glow, which starts at row 364, so the red
    // stays unmixed.
    EXPECT_EQ(pixelAt(p, 70, 352), (Color4{255, 0, 0, 255}));
    // One pixel left of the red, two rows above it, and far away from it: what no sprite covers is
    // opaque black.
    EXPECT_EQ(pixelAt(p, 49, 360), (Color4{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(p, 60, 346), (Color4{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(p, 300, 20), (Color4{0, 0, 0, 255}));
    // The node's own texture holds the same picture.
    EXPECT_EQ(rt->texture()->pixels(), saved->pixels());
}

TEST_F(RenderTextureTest, FailuresAreReportedNotHidden) {
    EXPECT_FALSE(eng::RenderTexture::create(0, 480));
    EXPECT_TRUE(logged("RenderTexture: cannot make a 0 x 480 picture"));
    Ref<eng::RenderTexture> rt = eng::RenderTexture::create(4, 4);
    ASSERT_TRUE(rt);
    // The 4 x 4 picture itself is valid, so this failure comes from the missing scene alone.
    EXPECT_FALSE(rt->drawRunningScene());
    EXPECT_TRUE(logged("RenderTexture: no running scene to draw"));
    EXPECT_FALSE(rt->saveToFile(path("no/such/folder/shot.png")));
}

TEST_F(RenderTextureTest, ARelativeNameWithoutAWritableDirectoryIsNotSaved) {
    writeFile("plain", "a file, not a folder");
    // A folder cannot be made beneath a plain file, so the call fails. The "save" directory chosen
    // in SetUp is not kept as a substitute, as the log line about a missing writable directory
    // shows.
    EXPECT_FALSE(eng::Files::shared().setWritablePath(path("plain/save")));
    Ref<eng::RenderTexture> rt = eng::RenderTexture::create(4, 4);
    ASSERT_TRUE(rt);
    EXPECT_FALSE(rt->saveToFile("Orphan.png"));
    EXPECT_TRUE(logged("no writable directory to save Orphan.png"));
    // The relative name must not fall back to the current working directory.
    EXPECT_FALSE(std::filesystem::exists("Orphan.png"));
}

}  // namespace

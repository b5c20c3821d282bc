/*
 * Renders the showcase scene into memory and judges it by its pixels. SetUp puts a 640 by 960
 * target, a renderer drawing to it and the scene under the shared Director, and frame() ticks the
 * Director and reads the picture back. One test checks a single picture by colour, along with the
 * log. The others take a picture, hide or press one node, take a second and examine what changed.
 */
#include "tools/showcase/ShowcaseScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"

namespace {

// Draws the showcase off-screen at the design size and compares pictures of its variations.
class ShowcaseSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target = eng::OffscreenTarget::create(640, 960);
        ASSERT_TRUE(target);
        renderer = std::make_unique<eng::SdlRenderer>(target->renderer());
        // The Director gets a bare pointer while the fixture keeps ownership, so the renderer has
        // to outlive its use there.
        eng::Director::shared().setRenderer(renderer.get());
        show = makeShowcaseScene();
        eng::Director::shared().runWithScene(show.scene);
    }
    // The order matters: the scene is purged while the renderer still exists, then the Director
    // drops its pointer, and only then is the renderer destroyed.
    void TearDown() override {
        eng::Director::shared().purge();
        eng::Director::shared().setRenderer(nullptr);
        renderer.reset();
    }
    eng::RendererPixels frame() {
        eng::Director::shared().tick(1.0f / 60);
        return target->readPixels();
    }
    // A pixel at a design point (y up).
    static const uint8_t* at(const eng::RendererPixels& p, int x, int y) {
        // Rows are stored from the top at four bytes a pixel, so y is flipped: y 959 is row 0 and
        // y 0 is row 959. The point (10, 959) starts at byte 40. x must lie in 0 to 639 and y in 0
        // to 959.
        return &p.rgba[(size_t(959 - y) * 640 + size_t(x)) * 4];
    }
    // The horizontal extent, in design points, of the pixels that differ along row y.
    static std::pair<int, int> changedSpan(const eng::RendererPixels& a,
                                           const eng::RendererPixels& b, int y) {
        // These starting values survive when no pixel differs, so callers recognise an unchanged
        // row by lo > hi.
        int lo = 640, hi = -1;
        for (int x = 0; x < 640; ++x) {
            // Compares red, green and blue only; a difference in alpha does not count.
            if (!std::equal(at(a, x, y), at(a, x, y) + 3, at(b, x, y))) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        return {lo, hi};
    }

    GameHarness h;
    eng::Ref<eng::OffscreenTarget> target;
    std::unique_ptr<eng::SdlRenderer> renderer;
    Showcase show;
};

TEST_F(ShowcaseSceneTest, EveryPartIsDrawn) {
    eng::RendererPixels picture = frame();
    ASSERT_TRUE(picture);
    // Kept beside the test binary to be looked at.
    EXPECT_TRUE(target->savePng("showcase.png"));
    // The message below is built only when the check fails, which takes at least one logged line,
    // so front() has an element to return.
    EXPECT_TRUE(h.log().empty() || std::none_of(h.log().begin(), h.log().end(),
                                                [](const std::string& l) {
                                                    return l.find("not found") !=
                                                               std::string::npos ||
                                                           l.find("cannot") != std::string::npos;
                                                }))
        << h.log().front();
    ASSERT_NE(show.bar, nullptr);
    ASSERT_NE(show.menu, nullptr);
    ASSERT_NE(show.beam, nullptr);
    EXPECT_EQ(renderer->drawCallsLastFrame() > 0, true);

    // The yellow text: some pixels of its band are strongly yellow.
    int yellow = 0;
    for (int y = int(Showcase::kTextY) - 40; y < int(Showcase::kTextY) + 40; ++y) {
        for (int x = 40; x < 600; ++x) {
            const uint8_t* p = at(picture, x, y);
            // The limit on blue keeps white pixels out, and the one on green keeps red pixels out.
            if (p[0] > 200 && p[1] > 190 && p[2] < 160)
                ++yellow;
        }
    }
    EXPECT_GT(yellow, 200);
}

TEST_F(ShowcaseSceneTest, BarShowsItsLeftFortyPercent) {
    eng::RendererPixels at40 = frame();
    eng::Rect box = show.bar->boundingBox();
    show.bar->setVisible(false);
    eng::RendererPixels hidden = frame();
    auto [lo, hi] = changedSpan(at40, hidden, int(Showcase::kBarY));
    ASSERT_LE(lo, hi) << "the bar drew nothing";
    EXPECT_NEAR(lo, box.minX(), 2.0f);
    // The bar's box is used as picture columns without conversion. For a box from x 100 that is
    // 200 wide, the last changed column should be near 100 + 0.4 * 200 = 180, give or take 5.
    EXPECT_NEAR(hi, box.minX() + 0.4f * box.size.width, 5.0f);
}

TEST_F(ShowcaseSceneTest, AdditiveBeamOnlyBrightens) {
    eng::RendererPixels with = frame();
    show.beam->setVisible(false);
    eng::RendererPixels without = frame();
    int brighter = 0;
    for (size_t i = 0; i < with.rgba.size(); i += 4) {
        // Additive blending can only raise a channel, so one darker channel anywhere in the
        // picture fails the test.
        for (int c = 0; c < 3; ++c)
            ASSERT_GE(with.rgba[i + c], without.rgba[i + c]);
        // The sum must rise by more than 30: 10 more in each channel does not count, 11 does.
        if (with.rgba[i] + with.rgba[i + 1] + with.rgba[i + 2] >
            without.rgba[i] + without.rgba[i + 1] + without.rgba[i + 2] + 30)
            ++brighter;
    }
    EXPECT_GT(brighter, 500);
}

TEST_F(ShowcaseSceneTest, PressedButtonShowsItsPressedPicture) {
    eng::RendererPixels normal = frame();
    auto* item = dynamic_cast<eng::MenuItem*>(show.menu->children().front().get());
    ASSERT_NE(item, nullptr);
    item->selected();
    eng::RendererPixels pressed = frame();
    auto [lo, hi] = changedSpan(normal, pressed, int(Showcase::kMenuY));
    // Some pixel of the row must have changed; otherwise the two bounds below would be checking
    // the empty-span values.
    EXPECT_LE(lo, hi);
    eng::Rect box = item->boundingBox();
    // The item's box is relative to the menu, so its origin is converted before being compared
    // with picture columns.
    float left = show.menu->convertToWorldSpace(box.origin).x;
    EXPECT_GE(lo, left - 2);
    EXPECT_LE(hi, left + box.size.width + 2);
}

}  // namespace

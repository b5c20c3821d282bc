/*
 * Checks which part of its picture a progress bar shows for a given percentage, midpoint and
 * change rate. The tests read the visible rectangle in picture pixels, the quad with its texture
 * coordinates, or the vertices that reach the renderer after the node's transform. Most of them
 * use a 50 x 10 picture, so 40 % along the width is 20 pixels. Sheet regions, stored upright or
 * turned, must give the same upright bar with other texture coordinates. One test drives the
 * percentage with actions over time.
 */
#include "engine/scene/ProgressBar.h"

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::FrameQuad;
using eng::ProgressBar;
using eng::Rect;
using eng::Ref;
using eng::Vec2;
using eng::test::drawNode;
using eng::test::expectNear;
using eng::test::solidTexture;

namespace {

void expectRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.minX(), b.minX(), 1e-4f);
    EXPECT_NEAR(a.minY(), b.minY(), 1e-4f);
    EXPECT_NEAR(a.size.width, b.size.width, 1e-4f);
    EXPECT_NEAR(a.size.height, b.size.height, 1e-4f);
}

// Texture coordinates of the bottom-left and top-right corners drawn.
void expectUvSpan(const ProgressBar& bar, Vec2 bottomLeft, Vec2 topRight) {
    // Corners 0 and 2 are bottom-left and top-right and fix the span of an upright picture. The
    // assertion leaves only this helper when nothing is visible, so an unfilled quad is not
    // compared.
    FrameQuad q;
    ASSERT_TRUE(bar.visibleQuad(q));
    expectNear(q.uvs[0], bottomLeft, 1e-4f);
    expectNear(q.uvs[2], topRight, 1e-4f);
}

TEST(ProgressBarTest, LeftGrowingBarAtFortyPercentDrawsTheLeftPart) {
    Ref<ProgressBar> bar = ProgressBar::create(solidTexture(50, 10));
    ASSERT_TRUE(bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(40);
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition(180, 825);
    bar->setScale(4);
    // Zero opacity does not suppress the quad; it is still drawn, with alpha 0 in its vertices.
    bar->setOpacity(0);
    EXPECT_EQ(bar->contentSize(), eng::Size(50, 10));

    auto r = drawNode(*bar);
    ASSERT_EQ(r.quadCount(), 1);
    EXPECT_EQ(r.batches[0].texture, bar->sprite()->texture());
    const auto& v = r.batches[0].vertices;
    // 200 x 40 on screen, centred on (180, 825); the left 40 % shows.
    expectNear(v[0].position, {80, 805});
    expectNear(v[2].position, {160, 845});
    expectNear(v[0].uv, {0, 1});
    expectNear(v[2].uv, {0.4f, 0});
    EXPECT_EQ(v[0].color.a, 0);
}

struct BarCase {
    const char* name;
    // Rate 1 on an axis shows the given percentage of that length and rate 0 shows all of it. The
    // midpoint divides the hidden rest: at 40 % of 50, 30 pixels are hidden, so the part starts at
    // 0, 15 or 30 for a midpoint of 0, 0.5 or 1.
    Vec2 midpoint, rate;
    float percentage;
    Rect visible;  // in a 50 x 10 picture
    Vec2 uvBottomLeft, uvTopRight;
};

TEST(ProgressBarTest, MidpointAndRateChooseTheVisiblePart) {
    const BarCase cases[] = {
        {"from the right", {1, 0}, {1, 0}, 40, {30, 0, 20, 10}, {0.6f, 1}, {1, 0}},
        {"from the middle", {0.5f, 0}, {1, 0}, 40, {15, 0, 20, 10}, {0.3f, 1}, {0.7f, 0}},
        // Growing upwards shows the bottom rows of the picture, which come last in memory.
        {"from the bottom", {0, 0}, {0, 1}, 40, {0, 0, 50, 4}, {0, 1}, {1, 0.6f}},
        {"both axes", {0, 0}, {1, 1}, 50, {0, 0, 25, 5}, {0, 1}, {0.5f, 0.5f}},
        {"full", {0, 0}, {1, 0}, 100, {0, 0, 50, 10}, {0, 1}, {1, 0}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<ProgressBar> bar = ProgressBar::create(solidTexture(50, 10));
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        expectRect(bar->visibleRect(), c.visible);
        expectUvSpan(*bar, c.uvBottomLeft, c.uvTopRight);
    }
}

TEST(ProgressBarTest, PercentageIsClampedAndEmptyDrawsNothing) {
    Ref<ProgressBar> bar = ProgressBar::create(solidTexture(50, 10));
    bar->setPercentage(150);
    EXPECT_EQ(bar->percentage(), 100);
    EXPECT_EQ(drawNode(*bar).quadCount(), 1);
    bar->setPercentage(-5);
    // Values beyond either end are stored clamped, and at 0 there is no quad at all rather than
    // one without area.
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_EQ(drawNode(*bar).quadCount(), 0);
}

TEST(ProgressBarTest, SheetFramesMapIntoTheirRegionEvenWhenStoredTurned) {
    // A 50 x 10 bar stored at (10, 20) in a 100 x 100 sheet.
    Ref<ProgressBar> bar = ProgressBar::create(solidTexture(100, 100), Rect(10, 20, 50, 10));
    bar->setPercentage(40);
    EXPECT_EQ(bar->contentSize(), eng::Size(50, 10));
    // 40 % of 50 pixels from x = 10 ends at 30, and the rows run from 20 to 30. In a sheet of 100
    // this gives u 0.1 to 0.3, with v 0.3 at the bottom.
    expectUvSpan(*bar, {0.1f, 0.3f}, {0.3f, 0.2f});

    // The same bar stored turned clockwise: 10 wide and 50 tall at (10, 20), its left end at
    // the top of the region.
    auto sprite =
        eng::Sprite::createWithTexture(solidTexture(100, 100), Rect(10, 20, 50, 10), true);
    Ref<ProgressBar> turned = ProgressBar::create(sprite);
    turned->setPercentage(40);
    FrameQuad q;
    ASSERT_TRUE(turned->visibleQuad(q));
    // The corners stay upright: 20 wide and 10 high, the same as for the bar stored unturned.
    expectNear(q.corners[2], {20, 10});
    // The visible left 40 % is the top 20 pixels of the stored region.
    for (const Vec2& uv : q.uvs) {
        EXPECT_GE(uv.y, 0.2f - 1e-4f);
        EXPECT_LE(uv.y, 0.4f + 1e-4f);
        EXPECT_GE(uv.x, 0.1f - 1e-4f);
        EXPECT_LE(uv.x, 0.2f + 1e-4f);
    }
    expectNear(q.uvs[0], {0.1f, 0.2f}, 1e-4f);  // upright bottom-left: the region's top-left
    expectNear(q.uvs[2], {0.2f, 0.4f}, 1e-4f);
}

// Actions need a running scene and ticks. The suite has its own name because googletest does not
// allow TEST and TEST_F to share one.
class ProgressBarActionTest : public eng::test::SceneTest {};

TEST_F(ProgressBarActionTest, ProgressActionsDriveThePercentage) {
    Ref<ProgressBar> bar = ProgressBar::create(solidTexture(50, 10));
    scene->addChild(bar);
    // An action's first frame is its start.
    bar->run(eng::act::progressFromTo(1.0f, 0, 100));
    // This tick only starts the action and its 0.1 s does not count, so the next one stands at
    // 0.25 of 1 s, or 25 %. The long tick after that overshoots and must stop at exactly 100.
    tick(0.1f);
    tick(0.25f);
    EXPECT_NEAR(bar->percentage(), 25, 1e-3f);
    tick(1.0f);
    EXPECT_EQ(bar->percentage(), 100);
    // This action starts from the current 100: halfway through its 0.5 s it has covered half of
    // the 60 down to 40, giving 70.
    bar->run(eng::act::progressTo(0.5f, 40));
    tick(0.1f);
    tick(0.25f);
    EXPECT_NEAR(bar->percentage(), 70, 1e-3f);
    tick(0.5f);
    expectRect(bar->visibleRect(), {0, 0, 20, 10});
}

TEST(ProgressBarTest, MissingPictureGivesNoBar) {
    EXPECT_FALSE(ProgressBar::create(std::string("no_such_bar.png")));
    // The typed empty references choose the texture and sprite overloads, so the null case is
    // covered for both.
    EXPECT_FALSE(ProgressBar::create(Ref<eng::Texture>()));
    EXPECT_FALSE(ProgressBar::create(Ref<eng::Sprite>()));
}

}  // namespace

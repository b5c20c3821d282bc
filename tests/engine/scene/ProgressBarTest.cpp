#include "engine/scene/ProgressBar.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestKit.h"

using eng::ProgressBar;
using eng::Rect;
using eng::Ref;
using eng::UvRect;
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

void expectUv(const UvRect& a, const UvRect& b) {
    EXPECT_NEAR(a.u0, b.u0, 1e-4f);
    EXPECT_NEAR(a.v0, b.v0, 1e-4f);
    EXPECT_NEAR(a.u1, b.u1, 1e-4f);
    EXPECT_NEAR(a.v1, b.v1, 1e-4f);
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
    EXPECT_EQ(bar->contentSize(), eng::Size(50, 10));

    auto r = drawNode(*bar);
    ASSERT_EQ(r.quadCount(), 1);
    const auto& v = r.batches[0].vertices;
    // 200 x 40 on screen, centred on (180, 825); the left 40 % shows.
    expectNear(v[0].position, {80, 805});
    expectNear(v[2].position, {160, 845});
    expectNear(v[0].uv, {0, 1});
    expectNear(v[2].uv, {0.4f, 0});
}

struct BarCase {
    const char* name;
    Vec2 midpoint, rate;
    float percentage;
    Rect visible;  // in a 50 x 10 picture
    UvRect uv;
};

TEST(ProgressBarTest, MidpointAndRateChooseTheVisiblePart) {
    const BarCase cases[] = {
        {"from the right", {1, 0}, {1, 0}, 40, {30, 0, 20, 10}, {0.6f, 0, 1, 1}},
        {"from the middle", {0.5f, 0}, {1, 0}, 40, {15, 0, 20, 10}, {0.3f, 0, 0.7f, 1}},
        // Growing upwards shows the bottom rows of the picture, which come last in memory.
        {"from the bottom", {0, 0}, {0, 1}, 40, {0, 0, 50, 4}, {0, 0.6f, 1, 1}},
        {"both axes", {0, 0}, {1, 1}, 50, {0, 0, 25, 5}, {0, 0.5f, 0.5f, 1}},
        {"full", {0, 0}, {1, 0}, 100, {0, 0, 50, 10}, {0, 0, 1, 1}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<ProgressBar> bar = ProgressBar::create(solidTexture(50, 10));
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        expectRect(bar->visibleRect(), c.visible);
        expectUv(bar->visibleUv(), c.uv);
    }
}

TEST(ProgressBarTest, PercentageIsClampedAndEmptyDrawsNothing) {
    Ref<ProgressBar> bar = ProgressBar::create(solidTexture(50, 10));
    bar->setPercentage(150);
    EXPECT_EQ(bar->percentage(), 100);
    EXPECT_EQ(drawNode(*bar).quadCount(), 1);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_EQ(drawNode(*bar).quadCount(), 0);
}

TEST(ProgressBarTest, PartOfASheetMapsIntoItsRegion) {
    // A 50 x 10 bar stored at (10, 20) in a 100 x 100 sheet.
    Ref<ProgressBar> bar = ProgressBar::create(solidTexture(100, 100), Rect(10, 20, 50, 10));
    bar->setPercentage(40);
    EXPECT_EQ(bar->contentSize(), eng::Size(50, 10));
    expectUv(bar->visibleUv(), {0.1f, 0.2f, 0.3f, 0.3f});
}

TEST(ProgressBarTest, MissingPictureGivesNoBar) {
    EXPECT_FALSE(ProgressBar::create(std::string("no_such_bar.png")));
    EXPECT_FALSE(ProgressBar::create(Ref<eng::Texture>()));
}

}  // namespace

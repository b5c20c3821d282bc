#include "engine/scene/AtlasLabel.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestKit.h"

using eng::AtlasLabel;
using eng::Ref;
using eng::Vec2;
using eng::test::drawNode;
using eng::test::expectNear;
using eng::test::solidTexture;

namespace {

// Ten 8 x 13 cells in two rows of five, as a digit font laid out on two lines.
Ref<AtlasLabel> digits(const std::string& text) {
    return AtlasLabel::createWithTexture(text, solidTexture(40, 26), 8, 13, '0');
}

TEST(AtlasLabelTest, EachCharacterDrawsItsCellLeftToRightTopToBottom) {
    Ref<AtlasLabel> label = digits("19");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), eng::Size(16, 13));
    EXPECT_EQ(label->cellCount(), 10);

    auto r = drawNode(*label);
    ASSERT_EQ(r.batches.size(), 1u);
    const auto& v = r.batches[0].vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(r.batches[0].texture, label->texture());
    // "1": first row, second column. Corners: bottom-left, bottom-right, top-right, top-left.
    expectNear(v[0].uv, {0.2f, 0.5f});
    expectNear(v[2].uv, {0.4f, 0.0f});
    expectNear(v[0].position, {0, 0});
    expectNear(v[2].position, {8, 13});
    // "9": second row, last column, drawn one cell to the right.
    expectNear(v[4].uv, {0.8f, 1.0f});
    expectNear(v[6].uv, {1.0f, 0.5f});
    expectNear(v[4].position, {8, 0});
    expectNear(v[6].position, {16, 13});
}

TEST(AtlasLabelTest, StartCharacterShiftsTheMap) {
    // From "+": "+" "," "-" "." "/" then the digits, seven pixels wide in one row.
    Ref<AtlasLabel> label =
        AtlasLabel::createWithTexture("+0", solidTexture(7 * 15, 11), 7, 11, '+');
    ASSERT_TRUE(label);
    auto r = drawNode(*label);
    ASSERT_EQ(r.quadCount(), 2);
    const auto& v = r.batches[0].vertices;
    EXPECT_NEAR(v[3].uv.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v[7].uv.x, 5.0f / 15, 1e-5f);
}

TEST(AtlasLabelTest, UnknownCharactersDrawNothingButKeepTheirPlace) {
    // "a" lies past the last cell, " " and "-" before the first.
    Ref<AtlasLabel> label = digits("1a -9");
    EXPECT_EQ(label->contentSize().width, 5 * 8.0f);
    auto r = drawNode(*label);
    ASSERT_EQ(r.quadCount(), 2);
    expectNear(r.batches[0].vertices[4].position, {32, 0});

    label->setString("");
    EXPECT_EQ(label->contentSize(), eng::Size(0, 13));
    EXPECT_EQ(drawNode(*label).quadCount(), 0);
}

TEST(AtlasLabelTest, AnchorColourAndOpacityApply) {
    Ref<AtlasLabel> label = digits("00");
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(100, 50);
    label->setScale(4);
    label->setColor({10, 20, 30});
    label->setOpacity(128);
    auto r = drawNode(*label);
    const auto& v = r.batches[0].vertices;
    expectNear(v[0].position, {100 - 32, 50 - 26});
    expectNear(v[6].position, {100 + 32, 50 + 26});
    EXPECT_EQ(v[0].color, (eng::Color4{10, 20, 30, 128}));
}

TEST(AtlasLabelTest, MissingPictureOrBadCellsGiveNoLabel) {
    EXPECT_FALSE(AtlasLabel::create("1", "no_such_font_picture.png", 8, 13, '0'));
    EXPECT_FALSE(AtlasLabel::createWithTexture("1", solidTexture(8, 8), 0, 13, '0'));
    EXPECT_FALSE(AtlasLabel::createWithTexture("1", nullptr, 8, 13, '0'));
}

}  // namespace

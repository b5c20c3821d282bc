/*
 * Tests text labels by rendering them and measuring the pixels of the resulting texture. Each test
 * first copies a known font into a temporary asset folder under the name the labels ask for, so
 * the result does not depend on another font of that name. inkOf then reduces a texture to the
 * count, bounds and mean position of its text or shadow pixels, from which wrapping, alignment and
 * shadow direction are judged. Other tests compare texture versions and recorded quads, or read
 * the log after a font fails to load.
 */
#include "engine/scene/TextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/scene/Font.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::Ref;
using eng::Size;
using eng::TextAlignment;
using eng::TextLabel;
using eng::VerticalTextAlignment;

namespace {

// The Hangul-capable bold font of the fonts-nanum package serves as the system font.
constexpr const char* kNanumBold = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

// The bounds start reversed, so the first pixel found sets all four. With no pixels the means are
// zero divided by zero, so check the count before using them.
struct Ink {
    int pixels = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;  // picture rows from the top
    double sumX = 0, sumY = 0;
    double meanX() const { return sumX / pixels; }
    double meanY() const { return sumY / pixels; }
};

// Pixels whose alpha passes the threshold; `dark` picks shadow pixels, else text pixels.
Ink inkOf(const eng::Texture& t, bool dark = false) {
    Ink ink;
    const auto& px = t.pixels();
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const uint8_t* p = &px[(size_t(y) * t.width() + x) * 4];
            // Only red and alpha are read. Text needs red of at least 192 and shadow red below 64,
            // so blended pixels in between count as neither.
            if (p[3] < 128 || (dark ? p[0] >= 64 : p[0] < 192))
                continue;
            ++ink.pixels;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
            ink.sumX += x;
            ink.sumY += y;
        }
    }
    return ink;
}

class TextLabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a missing font gives one clear
        // message instead of many odd ones.
        ASSERT_TRUE(std::filesystem::exists(kNanumBold)) << "the fonts-nanum package is needed";
        // Labels ask for "Helvetica-Bold" and the file carries that name plus ".ttf". The
        // temporary folder comes first in the search paths, so this copy is found first.
        ASSERT_TRUE(assets.copyIn(kNanumBold, "Helvetica-Bold.ttf"));
    }
    eng::test::TempAssets assets;
};

TEST_F(TextLabelTest, HangulRendersRealGlyphs) {
    Ref<TextLabel> a = TextLabel::create("돈", "Helvetica-Bold", 35);
    Ref<TextLabel> b = TextLabel::create("푸", "Helvetica-Bold", 35);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->hasFont());
    ASSERT_TRUE(a->texture() && b->texture());
    EXPECT_GT(inkOf(*a->texture()).pixels, 50);
    // A font without Hangul would draw the same placeholder box for both.
    ASSERT_EQ(a->texture()->width(), b->texture()->width());
    EXPECT_NE(a->texture()->pixels(), b->texture()->pixels());
    EXPECT_EQ(a->contentSize(), a->texture()->size());
}

TEST_F(TextLabelTest, WrapsIntoSeveralLinesInsideTheBox) {
    const std::string texts[] = {
        "Thank you for your hard work. The scores for whole users will be initialized.",
        "돈푸시 로그인하면 적립금을 지급받을수도 있습니다,",
        "가나다라마바사아자차카타파하가나다라마바사아자차카타파하",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Ref<TextLabel> label =
            TextLabel::create(text, "Helvetica-Bold", 35, Size(300, 400), TextAlignment::Center);
        ASSERT_TRUE(label->texture());
        EXPECT_GE(label->lines().size(), 3u);
        EXPECT_EQ(label->contentSize(), Size(300, 400));
        // Opened with the label's own name and size, so each line is measured at the size it was
        // drawn in.
        Ref<eng::Font> font = eng::Font::open("Helvetica-Bold", 35);
        std::string joined;
        for (const std::string& line : label->lines()) {
            EXPECT_LE(font->width(line), 300) << line;
            joined += line;
        }
        std::string compact = text;
        // Wrapping drops spaces at a break, so spaces are removed from both sides. All other
        // characters must survive, in order and without repeats.
        std::erase(compact, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, compact);
        Ink ink = inkOf(*label->texture());
        // Ink taller than two line heights shows that the further lines were really drawn, not
        // just listed.
        EXPECT_GT(ink.maxY - ink.minY, 2 * font->lineHeight());
    }
}

TEST_F(TextLabelTest, NewlinesStartNewLines) {
    // The two newlines in a row enclose an empty line, which counts: A, B, nothing, C.
    Ref<TextLabel> label = TextLabel::create("A\nB\n\nC", "Helvetica-Bold", 20);
    ASSERT_EQ(label->lines().size(), 4u);
    int lineHeight = eng::Font::open("Helvetica-Bold", 20)->lineHeight();
    EXPECT_GE(label->texture()->height(), 4 * lineHeight);
}

struct AlignCase {
    TextAlignment h;
    VerticalTextAlignment v;
    double expectX, expectY;  // where the middle of the ink should lie, in a 400 x 200 box
};

TEST_F(TextLabelTest, AlignmentPlacesTheInkInsideTheBox) {
    const AlignCase cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, 0, 0},
        {TextAlignment::Center, VerticalTextAlignment::Center, 200, 100},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, 400, 200},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(int(c.h));
        Ref<TextLabel> label =
            TextLabel::create("HH", "Helvetica-Bold", 30, Size(400, 200), c.h, c.v);
        Ink ink = inkOf(*label->texture());
        ASSERT_GT(ink.pixels, 0);
        // The ink is about 45 x 22 points; its middle sits within that of the expected edge.
        EXPECT_NEAR(ink.meanX(), c.expectX, 40);
        // For the top case the mean row is near 11, half the ink's height, and 30 leaves room for
        // the font's own space above the letters.
        EXPECT_NEAR(ink.meanY(), c.expectY, 30);
        EXPECT_GE(ink.minX, 0);
        EXPECT_LT(ink.maxX, 400);
    }
}

TEST_F(TextLabelTest, ShadowFallsBelowRightOfTheText) {
    Ref<TextLabel> label = TextLabel::create("가나", "Helvetica-Bold", 35);
    // Taken before the shadow is turned on, because that changes the label's texture.
    int plainWidth = label->texture()->width();
    // The offset points upwards in y, so -3 means three points down, which is towards higher
    // picture rows. The bounds below are looser than 4 and 3, as the text hides part of the
    // shadow.
    label->enableShadow({4, -3}, 200, 0.5f);
    Ink text = inkOf(*label->texture()), shadow = inkOf(*label->texture(), true);
    ASSERT_GT(shadow.pixels, 20);
    EXPECT_GT(shadow.meanX(), text.meanX() + 2);
    EXPECT_GT(shadow.meanY(), text.meanY() + 1);  // rows run downwards
    EXPECT_GT(label->texture()->width(), plainWidth);
}

TEST_F(TextLabelTest, RendersOnChangeOnlyAndDrawsOneTintedQuad) {
    Ref<TextLabel> label = TextLabel::create("12", "Helvetica-Bold", 30);
    label->setColor({91, 34, 26});
    label->setOpacity(200);
    // The version stands for one rendering. Two draws and setting the same string must leave it
    // alone; setting a different string must change it.
    uint64_t version = label->texture()->version();
    auto r = eng::test::drawNode(*label);
    eng::test::drawNode(*label);
    label->setString("12");
    EXPECT_EQ(label->texture()->version(), version);
    ASSERT_EQ(r.quadCount(), 1);
    EXPECT_EQ(r.batches[0].texture, label->texture());
    // The recorder holds its own copy of the vertices, so they stay as drawn whatever the label
    // does later.
    const auto& v = r.batches[0].vertices;
    // Colour and opacity travel in the vertex colour, with opacity as its alpha.
    EXPECT_EQ(v[0].color, (eng::Color4{91, 34, 26, 200}));
    // Anchored at its centre by default.
    Size s = label->contentSize();
    // Vertices 0 and 2 are opposite corners, so these two checks fix the whole quad around the
    // origin.
    eng::test::expectNear(v[0].position, {-s.width / 2, -s.height / 2});
    eng::test::expectNear(v[2].position, {s.width / 2, s.height / 2});

    label->setString("123");
    EXPECT_NE(label->texture()->version(), version);
    EXPECT_GT(label->contentSize().width, s.width);
    // An empty string has nothing to render: the texture goes away and drawing gives no quad.
    label->setString("");
    EXPECT_EQ(label->texture(), nullptr);
    EXPECT_EQ(eng::test::drawNode(*label).quadCount(), 0);
}

TEST_F(TextLabelTest, MissingFontIsLoggedAndLeavesAnEmptyLabel) {
    // Must exist before the label is created, since it collects only lines logged during its
    // lifetime.
    eng::test::LogCapture log;
    Ref<TextLabel> label = TextLabel::create("hello", "NoSuchFont", 20);
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->hasFont());
    EXPECT_TRUE(log.contains("Font not found: NoSuchFont.ttf"));
    EXPECT_EQ(label->texture(), nullptr);
    // A label without a font must still accept new text and go on drawing nothing.
    label->setString("again");
    EXPECT_EQ(eng::test::drawNode(*label).quadCount(), 0);
}

TEST_F(TextLabelTest, DamagedFontFileIsLogged) {
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the label opens it.
    std::ofstream(assets.path() + "/Broken.ttf") << "not a font";
    eng::test::LogCapture log;
    Ref<TextLabel> label = TextLabel::create("hello", "Broken", 20);
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->hasFont());
    EXPECT_TRUE(log.contains("Font cannot be read: Broken.ttf"));
}

}  // namespace

// Props of the fail cut-scenes: the rising shadow, the zapped silhouettes, the fortune paper.
#include "tools/assetgen/pictures/CutScene.h"

#include <cmath>

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"

using namespace art;

namespace pictures {

void drawFailShadow(Canvas& c) {
    // A dark cloud with dithered edges that rises behind the walk-on.
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            // Measures from the pixel's centre and scales by half the canvas, so d is 1 on the
            // edge of an ellipse that fills the picture at any size. With a width of 64, x = 0
            // gives nx = -31.5 / 32, about -0.98.
            float nx = (x + 0.5f - cx) / cx, ny = (y + 0.5f - cy) / cy;
            float d = std::sqrt(nx * nx + ny * ny);
            if (d > 1.0f)
                continue;
            bool dither = (x + y) & 1;
            if (d > 0.85f && dither)
                continue;
            // Past 0.7 this drops the pixels with both coordinates odd, one in four. Past 0.85 the
            // checkerboard has already removed the odd sums, so only pixels with both coordinates
            // even remain and the edge thins out in two stages.
            if (d > 0.7f && (x & 1) && (y & 1))
                continue;
            // Opacity changes at 0.7 and colour at 0.5, which gives three zones: solid black,
            // equally solid night, then fainter night.
            auto a = static_cast<uint8_t>(d < 0.7f ? 230 : 170);
            c.set(x, y, withAlpha(d < 0.5f ? pal::black : pal::night, a));
        }
    }
}

namespace {

enum class Figure { Man, Woman, Short, Tall };

Figure figureOf(int variant) {
    static const Figure kFigures[] = {Figure::Man, Figure::Woman, Figure::Short, Figure::Tall};
    // The mask keeps the index within the four entries for any int: 5 becomes 1, the woman. It
    // relies on the table having exactly four figures.
    return kFigures[variant & 3];
}

// Where the head, body and feet of each figure are in the 64 x 96 picture.
struct Build {
    // Heights are rows counted from the top, so larger is lower. headR is a radius; shoulder and
    // hip are distances from the centre line, so the man's shoulder of 13 makes a body 26 wide.
    float headY, headR, neckY, hipY, footY, shoulder, hip;
};

Build buildOf(Figure f) {
    switch (f) {
        case Figure::Man:
            return {22, 10, 33, 62, 92, 13, 8};
        case Figure::Woman:
            return {22, 10, 33, 64, 92, 11, 7};
        case Figure::Short:
            // The feet share row 92 with the man and woman while the head starts far lower, so the
            // figure is shorter but stands on the same ground.
            return {52, 9, 61, 78, 92, 11, 7};
        case Figure::Tall:
            return {10, 8, 20, 58, 94, 12, 7};
    }
    return {};
}

void thickLine(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba col) {
    // Stamps discs no more than a pixel apart: a length of 13.5 gives 14 steps. The added 1 also
    // keeps the division below from being by zero when both ends coincide. The ends are round and
    // reach r beyond the given points.
    int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0)) + 1;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        c.fillEllipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, col);
    }
}

}  // namespace

void drawZapShadow(Canvas& c, int variant) {
    const Figure f = figureOf(variant);
    const Build b = buildOf(f);
    const float cx = 32;
    // The figure is built on its own canvas so that the rim follows the joined shape, not whatever
    // is already on c.
    Canvas body(c.width(), c.height());
    Rgba k = pal::black;
    body.fillEllipse(cx, b.headY, b.headR + 1, b.headR + 1, k);
    if (f == Figure::Woman) {
        body.fillPolygon(
            {{cx - 9, b.neckY}, {cx + 9, b.neckY}, {cx + 17, b.hipY + 8}, {cx - 17, b.hipY + 8}},
            k);
    } else if (f == Figure::Short) {
        // A round body instead of a box: with neck 61 and hip 78 its centre is at row 71.5.
        body.fillEllipse(cx, (b.neckY + b.hipY) / 2 + 2, 15, 13, k);
    } else {
        body.fillRoundRect(static_cast<int>(cx - b.shoulder), static_cast<int>(b.neckY),
                           static_cast<int>(2 * b.shoulder), static_cast<int>(b.hipY - b.neckY), 3,
                           k);
    }
    // Arms thrown up in shock, legs apart.
    thickLine(body, cx - b.shoulder, b.neckY + 3, cx - b.shoulder - 9, b.neckY - 10, 3, k);
    thickLine(body, cx + b.shoulder, b.neckY + 3, cx + b.shoulder + 9, b.neckY - 10, 3, k);
    thickLine(body, cx - b.hip + 2, b.hipY, cx - b.hip - 4, b.footY - 2, 3.5f, k);
    thickLine(body, cx + b.hip - 2, b.hipY, cx + b.hip + 4, b.footY - 2, 3.5f, k);
    // An electric rim.
    body.outline(pal::blueLight);
    // Runs after the first rim and so goes around it, leaving a bright inner ring and a fainter
    // outer one.
    body.outline(withAlpha(pal::blue, 140));
    c.blit(body, 0, 0);
}

void drawZapBones(Canvas& c, int variant) {
    const Figure f = figureOf(variant);
    // The same build as drawZapShadow uses for this variant, so the bones line up with the
    // silhouette. The skull is smaller than the head and the limbs stop a pixel short to stay
    // inside it; change both painters together.
    const Build b = buildOf(f);
    const float cx = 32;
    Canvas bones(c.width(), c.height());
    Rgba w = pal::white;
    // Skull with eye holes and teeth.
    bones.fillEllipse(cx, b.headY - 1, b.headR - 2, b.headR - 3, w);
    bones.fillRect(static_cast<int>(cx - 4), static_cast<int>(b.headY + 3), 8, 4, w);
    // The eyes are cut out of the skull with the clear colour, so they must come after the white
    // shapes.
    bones.fillEllipse(cx - 3.5f, b.headY - 1, 2, 2.5f, pal::clear);
    bones.fillEllipse(cx + 3.5f, b.headY - 1, 2, 2.5f, pal::clear);
    // Clears columns 29, 31, 33 and 35 of the jaw, which spans 28 to 35; the white left between
    // them reads as teeth.
    for (int t = -3; t <= 3; t += 2)
        bones.set(static_cast<int>(cx) + t, static_cast<int>(b.headY + 5), pal::clear);
    // Spine, ribs, pelvis.
    thickLine(bones, cx, b.headY + b.headR - 2, cx, b.hipY, 1, w);
    float ribTop = b.neckY + 3;
    for (int i = 0; i < 4; ++i) {
        float y = ribTop + i * 5;
        // Stops the ribs before the pelvis. The man gets all four, at 36, 41, 46 and 51 against a
        // limit of 56; the short figure gets two, at 64 and 69, because 74 is past 72.
        if (y > b.hipY - 6)
            break;
        float half = b.shoulder - 2 - i;
        thickLine(bones, cx - half, y + 2, cx + half, y + 2, 0.8f, w);
        bones.set(static_cast<int>(cx - half), static_cast<int>(y + 3), w);
        bones.set(static_cast<int>(cx + half), static_cast<int>(y + 3), w);
    }
    bones.fillEllipse(cx, b.hipY, b.hip, 3, w);
    // Arm and leg bones with knobbly ends.
    auto limb = [&](float x0, float y0, float x1, float y1) {
        thickLine(bones, x0, y0, x1, y1, 1, w);
        bones.fillEllipse(x0, y0, 2, 2, w);
        bones.fillEllipse(x1, y1, 2, 2, w);
    };
    limb(cx - b.shoulder + 1, b.neckY + 3, cx - b.shoulder - 8, b.neckY - 9);
    limb(cx + b.shoulder - 1, b.neckY + 3, cx + b.shoulder + 8, b.neckY - 9);
    limb(cx - b.hip + 2, b.hipY + 2, cx - b.hip - 3, b.footY - 3);
    limb(cx + b.hip - 2, b.hipY + 2, cx + b.hip + 3, b.footY - 3);
    bones.outline(withAlpha(pal::greyLight, 160));
    c.blit(bones, 0, 0);
}

void drawMorseShort(Canvas& c) {
    // Fixed coordinates for a picture 12 pixels square; drawMorseLong keeps that height and
    // stretches only its width.
    c.fillEllipse(6, 6, 6, 6, pal::ink);
    c.fillEllipse(6, 6, 5, 5, pal::orange);
    c.fillEllipse(6, 5.5f, 3.5f, 3.5f, pal::yellow);
    c.set(4, 3, pal::yellowLight);
    c.set(5, 3, pal::yellowLight);
}

void drawMorseLong(Canvas& c) {
    const int w = c.width();
    c.fillRoundRect(0, 0, w, 12, 4, pal::ink);
    c.fillRoundRect(1, 1, w - 2, 10, 4, pal::orange);
    c.fillRoundRect(2, 2, w - 4, 6, 3, pal::yellow);
    c.hline(4, w - 6, 2, pal::yellowLight);
}

void drawPaperCut(Canvas& c) {
    // A fortune slip, painted at a quarter size and enlarged: the game shows it at scale 1.
    Canvas s(c.width() / 4, c.height() / 4);
    const int w = s.width(), h = s.height();
    std::vector<Point> outline = {{3, 1}, {w - 3.0f, 1}};
    // Torn right edge, then the torn left edge going back up.
    for (int y = 1; y <= h - 1; y += 2)
        outline.push_back(
            {static_cast<float>(w - ((y / 2) % 2 == 0 ? 1 : 3)), static_cast<float>(y)});
    // Closes the bottom edge between the two torn sides. The points must go round the sheet in one
    // direction, which is why the left side is walked upwards; its x alternates between 1 and 3
    // every two rows.
    outline.push_back({w - 3.0f, h - 1.0f});
    outline.push_back({3, h - 1.0f});
    for (int y = h - 1; y >= 1; y -= 2)
        outline.push_back({static_cast<float>((y / 2) % 2 == 0 ? 1 : 3), static_cast<float>(y)});
    Canvas paper(w, h);
    paper.fillPolygon(outline, pal::white);
    paper.recolorIf(pal::cream, [&](int, int y) { return y >= h - 4; });
    // Speckles every ninth diagonal, the cream strip at the bottom included. Both recolourings
    // come before the outline, so the border keeps one even colour.
    paper.recolorIf(shade(pal::cream, 1.1f), [&](int x, int y) { return (x + y) % 9 == 0; });
    paper.outline(pal::creamDark);
    s.blit(paper, 0, 0);
    drawText(s, FontSize::Small, "YOUR FORTUNE:", 6, 4, pal::red);
    c.blit(s.scaled(4), 0, 0);
}

}  // namespace pictures

// The title overlay: dimming, logo, start prompt, and the first-time help picture.
#include "tools/assetgen/pictures/Title.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/art/Widgets.h"

using namespace art;

namespace pictures {

void drawFadeout(Canvas& c) {
    // Shown at scale 1 over the whole screen; the game sets its opacity.
    c.fill(pal::black);
}

// The logo is built on scratch canvases as wide as c, so the letter positions carry over unchanged
// when they are blitted at (0, 0); the ribbon is then painted straight onto c. Vertical positions
// are fixed, and the ribbon tails reach down to y = 57, so a shorter canvas would cut them off.
void drawTitle(Canvas& c) {
    const int w = c.width();
    const char* name = "QUORVEL";
    const int scale = 3;
    // The width is measured at scale 1 and multiplied by the drawing scale, so that the centring
    // below matches the enlarged letters.
    int tw = textWidth(FontSize::Large, name) * scale;
    int x = (w - tw) / 2, y = 3;
    // Letters: a deep extruded shadow, an outline, a two-tone face with a shine line.
    Canvas letters(w, 32);
    drawText(letters, FontSize::Large, name, x, y, pal::yellow, scale);
    // With y = 3 and scale 3 the orange starts at row 15, four font pixels below the top; the
    // shine is the single row 4.
    letters.recolorIf(pal::orange, [&](int, int py) { return py >= y + 4 * scale; });
    letters.recolorIf(pal::yellowLight, [&](int, int py) { return py == y + 1; });
    Canvas depth(w, 32);
    // The deepest copy goes down first so that nearer ones cover it: d = 3 and 2 in purple, then d
    // = 1 in dark red directly behind the face.
    for (int d = 3; d >= 1; --d) {
        Canvas layer = letters;
        layer.recolorIf(d == 1 ? pal::redDark : pal::purpleDark, [](int, int) { return true; });
        depth.blit(layer, 0, d);
    }
    depth.blit(letters, 0, 0);
    // Outlining waits until face and shadow are merged, which gives one line around the whole
    // shape. Done earlier, ink would run between the face and its shadow.
    depth.outline(pal::ink, true);
    c.blit(depth, 0, 0);
    // Ribbon with the subtitle and the two pictograms.
    const int ry = 40, rh = 15;
    // The tails are painted before the band, because their inner ends at x = 18 must disappear
    // under the band that starts at x = 16. The fifth point, at x = 11 and half height, cuts the
    // swallowtail notch.
    c.fillPolygon({{6, ry + 2.0f},
                   {18, ry + 2.0f},
                   {18, ry + rh + 2.0f},
                   {6, ry + rh + 2.0f},
                   {11, ry + rh / 2.0f + 2}},
                  pal::ink);
    c.fillPolygon({{w - 6.0f, ry + 2.0f},
                   {w - 18.0f, ry + 2.0f},
                   {w - 18.0f, ry + rh + 2.0f},
                   {w - 6.0f, ry + rh + 2.0f},
                   {w - 11.0f, ry + rh / 2.0f + 2}},
                  pal::ink);
    // The red shape sits one pixel inside the ink one at the outer edge, top and bottom, which
    // leaves an ink rim; its notch moves from 11 to 12 for the same reason.
    c.fillPolygon({{7, ry + 3.0f},
                   {18, ry + 3.0f},
                   {18, ry + rh + 1.0f},
                   {7, ry + rh + 1.0f},
                   {12, ry + rh / 2.0f + 2}},
                  pal::redDark);
    c.fillPolygon({{w - 7.0f, ry + 3.0f},
                   {w - 18.0f, ry + 3.0f},
                   {w - 18.0f, ry + rh + 1.0f},
                   {w - 7.0f, ry + rh + 1.0f},
                   {w - 12.0f, ry + rh / 2.0f + 2}},
                  pal::redDark);
    // The ink bar is covered by a red one inset by a pixel on each side, so columns 17 to w - 18
    // are red, the same span the highlight and shade lines use.
    c.fillRect(16, ry, w - 32, rh, pal::ink);
    c.fillRect(17, ry + 1, w - 34, rh - 2, pal::red);
    c.hline(17, w - 18, ry + 1, shade(pal::red, 1.3f));
    c.hline(17, w - 18, ry + rh - 2, pal::redDark);
    drawLabel(c, FontSize::Small, "THE TOILET QUEUE", w / 2, ry + rh / 2, pal::white, pal::ink);
    // Column w - 25 mirrors column 24, since the last column is w - 1.
    stampOutlined(c, icons::manSmall(), 24, ry + rh / 2, pal::blueLight, pal::ink);
    stampOutlined(c, icons::womanSmall(), w - 25, ry + rh / 2, pal::pinkLight, pal::ink);
}

void drawStartTap(Canvas& c) {
    drawLabel(c, FontSize::Large, "TAP TO START", c.width() / 2, c.height() / 2 - 1, pal::white,
              pal::ink, pal::greyDark);
}

namespace {

// A green blob creature: the ones who belong to neither door.
void blob(Canvas& c, int cx, int cy) {
    // The picture is 9 wide and 8 tall, so subtracting 4 puts its middle column on cx and its rows
    // from cy - 4 to cy + 3. The dots have no colour in the list.
    paint(c,
          {
              "..kkkkk..",
              ".kgggggk.",
              "kgwkgwkgk",
              "kgwkgwkgk",
              "kgggggggk",
              "kggkkkggk",
              ".kgggggk.",
              "..k...k..",
          },
          {{'k', pal::ink}, {'g', pal::green}, {'w', pal::white}}, cx - 4, cy - 4);
}

void arrow(Canvas& c, int cx, int cy, int dx, int dy, Rgba fill) {
    // A fat arrow 9 pixels long pointing along (dx, dy).
    std::vector<Point> shape = {{-4, -1.5f}, {0, -1.5f}, {0, -4},   {4.5f, 0},
                                {0, 4},      {0, 1.5f},  {-4, 1.5f}};
    // Rotates the right-pointing shape: for (0, 1) the tip (4.5, 0) becomes (0, 4.5), which points
    // down. The direction must have length 1, or the arrow is scaled too. Both coordinates are
    // computed before p is overwritten, and the added 0.5 aims at the pixel's centre.
    for (Point& p : shape) {
        float x = p.x * dx - p.y * dy, y = p.x * dy + p.y * dx;
        p = {cx + x + 0.5f, cy + y + 0.5f};
    }
    // A separate layer lets the outline follow the arrow alone, not whatever is already painted on
    // c.
    Canvas layer(c.width(), c.height());
    layer.fillPolygon(shape, fill);
    layer.outline(pal::ink);
    c.blit(layer, 0, 0);
}

}  // namespace

// The panel, heading and last prompt follow the canvas size, while the phone and the rules have
// fixed coordinates. The order of the bands, men left, others middle, women right, has to agree
// with the rules written below them.
void drawHowto(Canvas& c) {
    const int w = c.width(), h = c.height();
    panel(c, 0, 0, w, h, pal::cream, pal::brown, 4, 4);
    drawLabel(c, FontSize::Large, "HOW TO PLAY", w / 2, 12, pal::yellow, pal::ink, pal::brownDark);
    // A little phone screen cut in three bands.
    const int sx = 18, sy = 22, sw = 84, sh = 62, band = sw / 3;
    c.fillRoundRect(sx - 3, sy - 3, sw + 6, sh + 6, 3, pal::ink);
    c.fillRect(sx, sy, band, sh, pal::blueLight);
    c.fillRect(sx + band, sy, band, sh, pal::yellowLight);
    // The last band takes what the integer division leaves over, so the three bands fill sw
    // exactly; here each is 28 wide.
    c.fillRect(sx + 2 * band, sy, sw - 2 * band, sh, pal::pinkLight);
    c.vline(sx + band, sy, sy + sh - 1, pal::white);
    c.vline(sx + 2 * band, sy, sy + sh - 1, pal::white);
    // Band centres, 32, 60 and 88 with these sizes, shared by the figures, arrows, fingertips and
    // labels.
    int bx[3] = {sx + band / 2, sx + band + band / 2, sx + 2 * band + band / 2};
    stampOutlined(c, icons::man(), bx[0], sy + 16, pal::blue, pal::ink);
    blob(c, bx[1], sy + 16);
    stampOutlined(c, icons::woman(), bx[2], sy + 16, pal::pink, pal::ink);
    arrow(c, bx[0], sy + 34, -1, 0, pal::blue);
    arrow(c, bx[1], sy + 34, 0, 1, pal::orange);
    arrow(c, bx[2], sy + 34, 1, 0, pal::pink);
    // A finger tapping in each band.
    for (int i = 0; i < 3; ++i) {
        // Largest ellipse first: each smaller one leaves a ring of the one before it visible.
        c.fillEllipse(bx[i] + 0.5f, sy + 49.5f, 4, 4, pal::ink);
        c.fillEllipse(bx[i] + 0.5f, sy + 49.5f, 3, 3, pal::white);
        c.fillEllipse(bx[i] + 0.5f, sy + 49.5f, 1.5f, 1.5f, pal::skin);
    }
    drawLabel(c, FontSize::Small, "TAP", bx[0], sy + 57, pal::white, pal::ink);
    drawLabel(c, FontSize::Small, "TAP", bx[1], sy + 57, pal::white, pal::ink);
    drawLabel(c, FontSize::Small, "TAP", bx[2], sy + 57, pal::white, pal::ink);
    // The rules in words.
    int ty = 96;
    drawText(c, FontSize::Small, "MEN: TAP LEFT", 12, ty, pal::blueDark);
    drawText(c, FontSize::Small, "WOMEN: TAP RIGHT", 12, ty + 9, pal::pinkDark);
    drawText(c, FontSize::Small, "OTHERS: TAP MIDDLE", 12, ty + 18, pal::greenDark);
    drawText(c, FontSize::Small, "BE QUICK, THEY CAN'T WAIT!", 12, ty + 30, pal::redDark);
    drawLabel(c, FontSize::Small, "TAP TO CONTINUE", w / 2, h - 10, pal::white, pal::ink);
}

}  // namespace pictures

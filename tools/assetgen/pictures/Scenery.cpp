// The toilet itself: the back wall with the two doors, the front wall, the shadows.
#include "tools/assetgen/pictures/Scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/art/Widgets.h"

using namespace art;

namespace pictures {

namespace {

constexpr int kCeiling = 7;     // rows of ceiling at the top of the back wall
constexpr int kWainscot = 112;  // first row of the darker lower tiles
constexpr int kFloor = 150;     // first row of floor; the queue's front stands on it

void tiles(Canvas& c, int x0, int y0, int x1, int y1, int size, Rgba face, Rgba grout) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int tx = (x - x0) % size, ty = (y - y0) % size;
            Rgba p = face;
            if (tx == 0 || ty == 0)
                p = grout;
            else if (tx == 1 || ty == 1)
                p = shade(face, 1.12f);
            c.set(x, y, p);
        }
    }
}

// A door of the back wall at (x, y): frame, leaf in the door's colour with two panels, the
// pictogram plate and a handle on the side facing the middle.
void toiletDoor(Canvas& c, int x, int y, int w, int h, Rgba leaf, const Mask& sign, Rgba signInk,
                bool handleRight) {
    c.fillRect(x - 2, y - 2, w + 4, h + 2, pal::ink);
    c.fillRect(x - 1, y - 1, w + 2, h + 1, pal::greyLight);
    c.hline(x - 1, x + w, y - 1, pal::white);
    c.fillRect(x, y, w, h, leaf);
    // Recessed panels.
    Rgba dark = shade(leaf, 0.78f), light = shade(leaf, 1.2f);
    for (int py : {y + 4, y + h / 2 + 3}) {
        int ph = h / 2 - 8;
        c.strokeRect(x + 3, py, w - 6, ph, dark);
        c.hline(x + 4, x + w - 4, py + ph, light);
        c.vline(x + w - 3, py + 1, py + ph, light);
    }
    // The plate with the pictogram, high on the leaf.
    int pw = sign.width() + 6, ph = sign.height() + 6;
    int px = x + (w - pw) / 2, py = y + 8;
    c.fillRoundRect(px - 1, py - 1, pw + 2, ph + 2, 2, pal::ink);
    c.fillRoundRect(px, py, pw, ph, 2, pal::white);
    c.hline(px + 2, px + pw - 3, py + ph - 1, pal::greyLight);
    stamp(c, sign, px + 3, py + 3, signInk);
    // Handle.
    int hx = handleRight ? x + w - 5 : x + 3;
    c.fillRect(hx, y + h / 2 + 1, 2, 4, pal::ink);
    c.fillRect(hx, y + h / 2 + 1, 2, 3, pal::yellow);
    c.set(hx, y + h / 2 + 1, pal::yellowLight);
    // Edge shading toward the hinge.
    c.vline(handleRight ? x : x + w - 1, y, y + h - 1, dark);
    // A strip of light under the door.
    c.hline(x + 1, x + w - 2, y + h - 1, pal::yellowLight);
}

}  // namespace

void drawBackWall(Canvas& c) {
    const int w = c.width(), h = c.height();
    // Ceiling with a lamp.
    c.fillRect(0, 0, w, kCeiling, pal::greyDark);
    c.hline(0, w - 1, kCeiling - 1, pal::ink);
    c.fillRect(56, 1, 48, 3, pal::white);
    c.hline(56, 103, 4, pal::yellowLight);
    c.hline(55, 104, 0, pal::ink);
    // Upper tiles, trim, lower tiles.
    tiles(c, 0, kCeiling, w, kWainscot, 8, pal::tealLight, shade(pal::teal, 1.05f));
    tiles(c, 0, kWainscot + 3, w, kFloor, 6, pal::teal, pal::tealDark);
    c.fillRect(0, kWainscot, w, 3, pal::white);
    c.hline(0, w - 1, kWainscot + 2, pal::greyLight);
    c.hline(0, w - 1, kWainscot + 3, pal::tealDark);
    // A pipe along the lower tiles with brackets, and a vent in the middle of the wall.
    c.fillRect(36, 128, 88, 3, pal::grey);
    c.hline(36, 123, 128, pal::greyLight);
    c.hline(36, 123, 130, pal::greyDark);
    for (int bx : {44, 80, 116}) {
        c.fillRect(bx, 127, 2, 5, pal::greyDark);
    }
    c.fillRect(70, 92, 20, 12, pal::ink);
    c.fillRect(71, 93, 18, 10, pal::grey);
    for (int vy = 94; vy < 102; vy += 2)
        c.hline(72, 87, vy, pal::greyDark);
    // Floor: a checker of tiles, darker toward the wall, and a skirting board.
    for (int y = kFloor; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool odd = ((x / 10) + ((y - kFloor) / 10)) & 1;
            Rgba p = odd ? pal::creamDark : pal::cream;
            if (y < kFloor + 8)
                p = shade(p, 0.86f);
            c.set(x, y, p);
        }
    }
    c.fillRect(0, kFloor, w, 2, pal::tealDark);
    c.hline(0, w - 1, kFloor + 2, pal::ink);
    // The two doors: men left (blue), women right (pink), with their pictograms.
    const int doorW = 30, doorTop = 80, doorH = kFloor - doorTop;
    toiletDoor(c, 3, doorTop, doorW, doorH, pal::blue, icons::man(), pal::blueDark, true);
    toiletDoor(c, w - 3 - doorW, doorTop, doorW, doorH, pal::pink, icons::woman(), pal::redDark,
               false);
}

void drawFrontWall(Canvas& c) {
    const int w = c.width(), h = c.height();
    // A low tiled partition in front of the queue, with a rounded ledge on top.
    c.fillRect(0, 0, w, 5, pal::greyLight);
    c.hline(0, w - 1, 0, pal::ink);
    c.hline(0, w - 1, 1, pal::white);
    c.hline(0, w - 1, 4, pal::grey);
    c.hline(0, w - 1, 5, pal::ink);
    for (int y = 6; y < h - 4; ++y) {
        for (int x = 0; x < w; ++x) {
            int tx = x % 10, ty = (y - 6) % 10;
            Rgba p = ((x / 10 + (y - 6) / 10) & 1) ? pal::blueDark : shade(pal::blueDark, 1.15f);
            if (tx == 0 || ty == 0)
                p = pal::ink;
            c.set(x, y, p);
        }
    }
    // A darker band right under the ledge: the ledge's shadow.
    for (int x = 0; x < w; ++x)
        if (c.get(x, 6) != pal::ink)
            c.set(x, 6, shade(c.get(x, 6), 0.7f));
    c.fillRect(0, h - 4, w, 4, pal::greyDark);
    c.hline(0, w - 1, h - 4, pal::ink);
    // A "WC" plate in the middle of the partition.
    c.fillRoundRect(66, 16, 28, 14, 2, pal::ink);
    c.fillRoundRect(67, 17, 26, 12, 2, pal::white);
    drawTextCentred(c, FontSize::Large, "WC", 80, 23, pal::blueDark);
}

void drawDoorLight(Canvas& c) {
    // Light rising out of the open floor door, brightest at the bottom.
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y) {
        float t = static_cast<float>(y) / (h - 1);  // 0 at the top, 1 at the door
        int half = static_cast<int>(8 + t * (w / 2 - 9));
        auto alpha = static_cast<uint8_t>(30 + t * t * 170);
        for (int x = w / 2 - half; x < w / 2 + half; ++x) {
            bool core = std::abs(x - w / 2 + 0.5f) < half * 0.45f;
            Rgba p = core ? pal::yellowLight : pal::yellow;
            // Dithered rays at the edges.
            if (!core && ((x + y) & 1) && t < 0.7f)
                continue;
            c.set(x, y, withAlpha(p, core ? std::min(255, alpha + 40) : alpha));
        }
    }
}

void drawAdPlaceholder(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fill(pal::night);
    c.hline(0, w - 1, 0, pal::ink);
    c.hline(0, w - 1, 1, shade(pal::night, 1.3f));
    for (int x = 0; x < w; x += 4)
        c.set(x + 2, h - 3, shade(pal::night, 1.5f));
    drawLabel(c, FontSize::Small, "ADVERTISEMENT", w / 2, h / 2, pal::grey, pal::ink);
}

void drawCharacterShadow(Canvas& c) {
    c.fillEllipse(c.width() / 2.0f, c.height() / 2.0f, c.width() / 2.0f, c.height() / 2.0f,
                  withAlpha(pal::ink, 110));
    c.fillEllipse(c.width() / 2.0f, c.height() / 2.0f, c.width() / 2.0f - 3, c.height() / 2.0f - 1,
                  withAlpha(pal::ink, 150));
}

void drawSignPanel(Canvas& c) {
    const int w = c.width(), h = c.height();
    // A long plate under the ceiling with round mounts at both ends for the door signs.
    panel(c, 14, 4, w - 28, h - 8, pal::brownLight, pal::brown, 2, 2);
    for (int x = 18; x < w - 18; x += 7)
        c.vline(x, 7, h - 7, shade(pal::brownLight, 0.93f));
    for (int mx : {9, w - 10}) {
        c.fillEllipse(mx + 0.5f, h / 2.0f, 9, 11, pal::ink);
        c.fillEllipse(mx + 0.5f, h / 2.0f, 8, 10, pal::greyLight);
        c.fillEllipse(mx + 0.5f, h / 2.0f - 1, 6, 7, pal::white);
    }
    drawLabel(c, FontSize::Large, "RESTROOM", w / 2, h / 2, pal::yellowLight, pal::ink,
              pal::brownDark);
    for (int rx : {20, w - 21})
        rivet(c, rx, h / 2 - 1, pal::brown);
}

}  // namespace pictures

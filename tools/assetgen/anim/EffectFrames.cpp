// Frames of the play effects: the floor door, the push hints at the doors, the results drawer.
#include "tools/assetgen/anim/EffectFrames.h"

#include <algorithm>

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"

using namespace art;

namespace anim {

void drawFloorDoor(Canvas& c, float open) {
    const int w = c.width(), h = c.height();
    // Steel rim around the opening.
    c.fillRect(0, 0, w, h, pal::ink);
    c.fillRect(1, 1, w - 2, h - 2, pal::grey);
    c.hline(1, w - 2, 1, pal::greyLight);
    c.hline(1, w - 2, h - 2, pal::greyDark);
    const int hx = 3, hy = 3, hw = w - 6, hh = h - 6;
    // The shaft below: dark, lit from underneath.
    c.fillRect(hx - 1, hy - 1, hw + 2, hh + 2, pal::ink);
    for (int y = 0; y < hh; ++y) {
        float t = static_cast<float>(y) / (hh - 1);
        Rgba p = mix(pal::black, pal::purpleDark, t);
        c.hline(hx, hx + hw - 1, hy + y, p);
    }
    for (int x = hx + 2; x < hx + hw - 2; x += 3)
        c.set(x, hy + hh - 1, pal::yellowDark);
    // The lid is hinged at the bottom edge and falls away from us: it gets shorter.
    int lidH = static_cast<int>(hh * (1.0f - open) + 0.5f);
    if (open >= 1.0f)
        lidH = 1;
    int top = hy + hh - lidH;
    Rgba plank = open > 0 ? shade(pal::brownLight, 1.0f - open * 0.35f) : pal::brownLight;
    c.fillRect(hx, top, hw, lidH, plank);
    for (int x = hx + 5; x < hx + hw; x += 6)
        c.vline(x, top, top + lidH - 1, shade(plank, 0.75f));
    c.hline(hx, hx + hw - 1, top, open > 0 ? shade(plank, 1.2f) : pal::brown);
    c.hline(hx, hx + hw - 1, hy + hh - 1, shade(plank, 0.7f));
    if (lidH >= hh - 2) {
        // Closed: a painted arrow pointing down and a ring to pull.
        Canvas arrow(hw, hh);
        arrow.fillPolygon({{hw / 2.0f - 3, 3},
                           {hw / 2.0f + 3, 3},
                           {hw / 2.0f + 3, 9},
                           {hw / 2.0f + 7, 9},
                           {hw / 2.0f, 16},
                           {hw / 2.0f - 7, 9},
                           {hw / 2.0f - 3, 9}},
                          pal::yellow);
        arrow.outline(pal::brownDark);
        c.blit(arrow, hx, hy);
        c.strokeEllipse(hx + hw - 6.5f, hy + hh / 2.0f, 2.5f, 2, pal::greyDark);
    } else if (lidH > 2) {
        // Part of the arrow still shows, squashed, on the falling lid.
        c.hline(hx + hw / 2 - 2, hx + hw / 2 + 1, top + lidH / 2, pal::yellowDark);
    }
}

void drawPushHint(Canvas& c, int phase) {
    // Three chevrons pointing left. Phase 0 is the resting hint; phases 1..5 are a burst that
    // runs off to the left and fades, and the animation ends on the resting frame again.
    const int h = c.height();
    Canvas layer(c.width(), h);
    int shift = phase == 0 ? 0 : std::min(phase, 4) * 2;
    for (int i = 0; i < 3; ++i) {
        int x = 3 + i * 6 - shift;
        if (phase >= 4 && i == 0)
            continue;  // the leading chevron has left the picture
        Rgba col = phase == 0 ? pal::white : (i == phase % 3 ? pal::yellowLight : pal::yellow);
        layer.fillPolygon({{x + 0.0f, h / 2.0f},
                           {x + 5.0f, 2},
                           {x + 8.0f, 2},
                           {x + 3.0f, h / 2.0f},
                           {x + 8.0f, h - 2.0f},
                           {x + 5.0f, h - 2.0f}},
                          col);
    }
    layer.outline(pal::ink);
    if (phase == 5)
        layer.fade(0.5f);
    c.blit(layer, 0, 0);
}

void drawDrawer(Canvas& c, bool open) {
    // The pull-out drawer of the results screen: a tray to the left, the handle tab at the
    // right end (the game anchors it at its left edge and lets it grow).
    const int w = c.width(), h = c.height();
    const int tabW = 14, tabH = 26, ty = (h - tabH) / 2;
    int trayW = w - tabW + 2;
    if (trayW > 2) {
        c.fillRect(0, 2, trayW, h - 4, pal::ink);
        c.fillRect(0, 3, trayW - 1, h - 6, pal::brown);
        c.fillRect(0, 6, trayW - 4, h - 12, pal::cream);
        c.hline(0, trayW - 5, 6, pal::creamDark);
        c.hline(0, trayW - 2, 3, pal::brownLight);
        c.hline(0, trayW - 2, h - 4, pal::brownDark);
    }
    int tx = w - tabW;
    c.fillRoundRect(tx, ty, tabW, tabH, 3, pal::ink);
    c.fillRoundRect(tx, ty + 1, tabW - 1, tabH - 2, 3, pal::orange);
    c.hline(tx + 1, tx + tabW - 4, ty + 1, pal::yellowLight);
    c.hline(tx + 1, tx + tabW - 4, ty + tabH - 2, pal::redDark);
    const Mask& arrow = open ? icons::backArrow() : icons::play();
    stampOutlined(c, arrow, tx + tabW / 2, h / 2, pal::white, pal::ink);
}

}  // namespace anim

// The play HUD: score counter, clock bars, urgency bubble, diaper and slow icons, UFO beam.
#include "tools/assetgen/pictures/Hud.h"

#include <cstdlib>

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"

using namespace art;

namespace pictures {

void drawToiletCounter(Canvas& c) {
    // A toilet seen from the side: the score counts the people served.
    paint(c,
          {
              "................",
              ".kkkkkk.........",
              ".kwwwwwk........",
              ".kwwwggk........",
              ".kwwwwwk........",
              ".kwwwwwk........",
              ".kwwwwwkkkkkkkk.",
              ".kwwwwwwwwwwwwwk",
              ".kkkkkkkkkkkkkkk",
              "..kwwwwwwbbbbwk.",
              "..kgwwwwwwwwwgk.",
              "...kgwwwwwwwgk..",
              "....kkwwwwwkk...",
              ".....kwwwwgk....",
              "....kwwwwwwgk...",
              "....kkkkkkkkk...",
          },
          {{'k', pal::ink}, {'w', pal::white}, {'g', pal::greyLight}, {'b', pal::blueLight}}, 0, 0);
}

void drawTimeBase(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRoundRect(0, 0, w, h, 2, pal::ink);
    c.fillRoundRect(1, 1, w - 2, h - 2, 1, pal::greyLight);
    c.hline(2, w - 3, 1, pal::white);
    c.fillRect(2, 2, w - 4, h - 4, pal::greyDark);
    c.hline(2, w - 3, 2, shade(pal::greyDark, 0.7f));
}

void drawTimeBar(Canvas& c) {
    // Red at the empty end, green at the full end: what is left of the bar tells the time.
    const int w = c.width(), h = c.height();
    for (int x = 0; x < w; ++x) {
        float t = static_cast<float>(x) / (w - 1);
        Rgba col = t < 0.5f ? mix(pal::red, pal::yellow, t * 2)
                            : mix(pal::yellow, pal::green, (t - 0.5f) * 2);
        for (int y = 0; y < h; ++y) {
            Rgba p = col;
            if (y == 0)
                p = shade(col, 1.45f);
            else if (y == h - 1)
                p = shade(col, 0.7f);
            else if (((x - y) & 7) < 2)
                p = shade(col, 1.12f);
            c.set(x, y, p);
        }
    }
}

namespace {

// The speech bubble of the urgent character: body, tail to the lower left, bar slot.
void urgentBubble(Canvas& c, bool catEars) {
    const int w = c.width();
    int top = catEars ? 4 : 0;
    const int bodyBottom = 23;
    c.fillRoundRect(0, top, w, bodyBottom - top + 1, 4, pal::ink);
    c.fillPolygon({{2, 22}, {11, 22}, {2, 30}}, pal::ink);
    if (catEars) {
        c.fillPolygon({{3, 7}, {6, 0}, {12, 6}}, pal::ink);
        c.fillPolygon({{w - 3.0f, 7}, {w - 6.0f, 0}, {w - 12.0f, 6}}, pal::ink);
        c.fillPolygon({{5, 6}, {6.5f, 2.5f}, {9.5f, 6}}, pal::pinkLight);
        c.fillPolygon({{w - 5.0f, 6}, {w - 6.5f, 2.5f}, {w - 9.5f, 6}}, pal::pinkLight);
    }
    c.fillRoundRect(1, top + 1, w - 2, bodyBottom - top - 1, 3, pal::white);
    c.fillPolygon({{3, 22}, {9, 22}, {3, 28}}, pal::white);
    c.hline(3, w - 4, bodyBottom - 1, pal::greyLight);
    // Slot for the urgency bar (the bar itself is centred at 16.2, 13.25 from the bottom left).
    c.fillRect(3, 14, w - 6, 6, pal::ink);
    c.fillRect(4, 15, w - 8, 4, shade(pal::greyDark, 0.8f));
}

}  // namespace

void drawUrgentBase(Canvas& c) {
    urgentBubble(c, false);
    drawText(c, FontSize::Small, "HURRY!", 5, 5, pal::redDark);
    drawText(c, FontSize::Small, "HURRY!", 5, 4, pal::red);
    c.hline(5, 28, 10, pal::pinkLight);
}

void drawUrgentBaseCat(Canvas& c) {
    urgentBubble(c, true);
    // Room in the middle for the small slow icon the game puts at (17, 20).
    stamp(c, icons::exclamation(), 4, 6, pal::red);
    stamp(c, icons::exclamation(), 26, 6, pal::red);
    c.set(16, 12, pal::pink);
    c.set(17, 12, pal::pink);
}

void drawUrgentBar(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, pal::orange);
    c.hline(0, w - 1, 0, pal::yellowLight);
    c.hline(0, w - 1, h - 1, pal::redDark);
    for (int x = 0; x < w; x += 4)
        c.vline(x, 1, h - 2, pal::red);
}

void drawDiaperIcon(Canvas& c) {
    // A diaper seen from the front: waistband with tabs, a heart on the front.
    paint(c,
          {
              ".kkkkkkkkkkkkkkkkkkkkkkkkkk.",
              "kyykbbbbbbbbbbbbbbbbbbbkyyk.",
              "kyykbbbbbbbbbbbbbbbbbbbkyyk.",
              ".kkwwwwwwwwwwwwwwwwwwwwwkk..",
              "..kwwwwwwwwwwwwwwwwwwwwwk...",
              "..kwwwwwwwwwwwwwwwwwwwwwk...",
              "..kgwwwwwwwppwppwwwwwwwgk...",
              "...kwwwwwwpppppppwwwwwwk....",
              "...kgwwwwwpppppppwwwwwgk....",
              "....kgwwwwwpppppwwwwwgk.....",
              ".....kgwwwwwpppwwwwwgk......",
              "......kgwwwwwpwwwwwgk.......",
              ".......kgwwwwwwwwwgk........",
              "........kgwwwwwwwgk.........",
              ".........kgwwwwwgk..........",
              "..........kkgggkk...........",
              "............kkk.............",
          },
          {{'k', pal::ink},
           {'w', pal::white},
           {'g', pal::greyLight},
           {'b', pal::blueLight},
           {'y', pal::yellow},
           {'p', pal::pink}},
          0, 3);
}

void drawTimeSlow(Canvas& c) {
    // A snail carrying a clock for a shell: the clock runs slower.
    paint(c,
          {
              "................",
              ".......kkkkk....",
              "......kwwwwwk...",
              ".....kwwwkwwwk..",
              ".....kwwwkwwwk..",
              ".....kwwwkkkwk..",
              ".....kwwwwwwwk..",
              "..k.k.kwwwwwk...",
              "..y.y..kkkkk....",
              "..kgk.kyyyyyk...",
              "..kggkyyyyyyyk..",
              "..kgggggggggggk.",
              "...kkkkkkkkkkkk.",
          },
          {{'k', pal::ink}, {'w', pal::white}, {'g', pal::green}, {'y', pal::yellow}}, 0, 2);
}

void drawUfoBeam(Canvas& c) {
    // A laser bolt pointing up, drawn with additive blending by the game.
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y) {
        float t = static_cast<float>(y) / (h - 1);
        int half = y < 3 ? 1 + y / 2 : (w / 2) - (y > h - 4 ? 1 : 0);
        for (int x = w / 2 - half; x < w / 2 + half; ++x) {
            bool core = x == w / 2 - 1 || x == w / 2;
            Rgba p = core ? pal::white
                          : (std::abs(x * 2 + 1 - w) < w - 2 ? pal::greenLight : pal::green);
            p.a = static_cast<uint8_t>(255 - t * 80);
            c.set(x, y, p);
        }
    }
}

}  // namespace pictures

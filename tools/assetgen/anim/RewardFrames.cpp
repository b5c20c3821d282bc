// Frames of the reward service's effects: the coin, the piggy bank, ranking rows and flags.
#include "tools/assetgen/anim/RewardFrames.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"

using namespace art;

namespace anim {

namespace {

// A gold coin seen edge-on by `squeeze` (1 = facing us), `radius` pixels tall, centred.
void coin(Canvas& c, float radius, float squeeze, bool back, bool flash) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    float rx = std::max(radius * squeeze, 1.0f);
    if (rx <= 1.0f) {
        // Seen from the side: a thin bar.
        c.fillRect(static_cast<int>(cx) - 1, static_cast<int>(cy - radius), 2,
                   static_cast<int>(2 * radius), pal::ink);
        c.vline(static_cast<int>(cx), static_cast<int>(cy - radius) + 1,
                static_cast<int>(cy + radius) - 2, pal::yellowDark);
        return;
    }
    c.fillEllipse(cx, cy, rx, radius, pal::ink);
    c.fillEllipse(cx, cy, rx - 1, radius - 1, flash ? pal::yellowLight : pal::gold);
    if (rx > 3) {
        c.fillEllipse(cx + 0.5f, cy + 0.5f, rx - 2.5f, radius - 2.5f,
                      flash ? pal::white : pal::yellowDark);
        c.fillEllipse(cx, cy, rx - 2.5f, radius - 2.5f, flash ? pal::yellowLight : pal::yellow);
        if (rx > 4.5f && !flash) {
            // The mark in the middle: a star on the face, a plain ring on the back.
            if (back)
                c.strokeEllipse(cx, cy, rx - 4, radius - 4, pal::yellowDark);
            else
                stamp(c, icons::star(), static_cast<int>(cx) - 3, static_cast<int>(cy) - 3,
                      pal::orange);
        }
        c.set(static_cast<int>(cx - rx + 2), static_cast<int>(cy - radius + 3), pal::white);
    }
}

// A piggy bank standing on the bottom edge of the picture, lifted by `rise` pixels of its
// height (0 = hidden below the edge, 1 = standing).
void piggy(Canvas& c, float rise) {
    Canvas pig(c.width(), c.height());
    paint(pig,
          {
              "........kkkkkkkk........",
              "......kkgggggggkk.......",
              "...kkkppkkkkkkkppkkk....",
              "..kpppppppppppppppppk...",
              ".kpppppppppppppppppppk..",
              ".kppkpppppppppppppppppk.",
              "kpppppppppppppppppppppk.",
              "kkkkppppppppppppppppppkk",
              "kddkpppppppppppppppppkpk",
              "kdkdkppppppppppppppppkpk",
              "kddkppppppppppppppppppk.",
              "kkkkpppppppppppppppppk..",
              ".kppppppppppppppppppk...",
              "..kpppppppppppppppppk...",
              "..kkpppkkkkkkkpppkkk....",
              "...kpppk.....kpppk......",
              "...kkkkk.....kkkkk......",
          },
          {{'k', pal::ink}, {'p', pal::pink}, {'d', pal::pinkDark}, {'g', pal::grey}}, 2,
          c.height() - 17);
    // Light on the back, the coin slot on top, an eye.
    const int top = c.height() - 17;
    pig.recolorIf(pal::pinkLight, [&](int x, int y) { return y == top + 3 && x > 5 && x < 20; });
    pig.fillRect(10, top + 2, 6, 1, pal::ink);
    pig.set(7, top + 5, pal::ink);
    int shift = static_cast<int>(std::lround((1.0f - rise) * 20));
    Canvas moved(c.width(), c.height());
    moved.blit(pig, 0, shift);
    c.blit(moved, 0, 0);
}

void sparkle(Canvas& c, int x, int y, int size) {
    c.set(x, y, pal::white);
    for (int k = 1; k <= size; ++k) {
        Rgba col = k == size ? pal::yellow : pal::yellowLight;
        c.set(x - k, y, col);
        c.set(x + k, y, col);
        c.set(x, y - k, col);
        c.set(x, y + k, col);
    }
}

}  // namespace

void drawCoinPop(Canvas& c, int step) {
    // Appears small, overshoots with a flash, settles at the size of the spinning frames.
    static const float kRadius[] = {3.0f, 5.0f, 7.0f, 6.0f};
    coin(c, kRadius[step], 1.0f, false, step == 2);
}

void drawCoinTurn(Canvas& c, int step) {
    static const float kSqueeze[] = {1.0f, 0.7f, 0.35f, 0.0f, 0.35f, 0.7f};
    coin(c, 6.0f, kSqueeze[step], step >= 4, false);
}

void drawPiggyRise(Canvas& c, int step) {
    static const float kRise[] = {0.3f, 0.6f, 0.9f, 1.0f};
    piggy(c, kRise[step]);
}

void drawPiggyBling(Canvas& c, int step) {
    piggy(c, 1.0f);
    static const int kSpots[3][2][2] = {{{6, 6}, {21, 9}}, {{13, 3}, {4, 12}}, {{22, 4}, {9, 2}}};
    sparkle(c, kSpots[step][0][0], kSpots[step][0][1], 2);
    sparkle(c, kSpots[step][1][0], kSpots[step][1][1], 1);
}

void drawRankRow(Canvas& c, int rank, int shine) {
    // A row of the weekly ranking, 544 x 80 points on screen. Ranks 1-3 are gold, silver and
    // bronze with a medal at the right end; a light band sweeps across in the shine frames.
    const int w = c.width(), h = c.height();
    static const Rgba kFace[] = {pal::blueDark, pal::gold, pal::silver, pal::bronze};
    Rgba face = kFace[std::clamp(rank, 0, 3)];
    if (rank == 0)
        face = shade(pal::night, 1.5f);
    c.fillRoundRect(0, 0, w, h, 3, pal::ink);
    c.fillRoundRect(1, 1, w - 2, h - 2, 2, face);
    c.hline(3, w - 4, 1, shade(face, 1.35f));
    c.hline(3, w - 4, h - 2, shade(face, 0.7f));
    // A darker lane where the name is written.
    c.fillRect(22, 4, 62, h - 8, shade(face, 0.82f));
    if (shine > 0) {
        int band = shine * 44 - 20;
        for (int y = 1; y < h - 1; ++y)
            for (int x = band + y / 2; x < band + y / 2 + 6; ++x)
                if (c.get(x, y).a != 0 && c.get(x, y) != pal::ink)
                    c.set(x, y, shade(c.get(x, y), 1.45f));
    }
    if (rank >= 1 && rank <= 3) {
        int mx = w - 6, my = h / 2;
        c.fillEllipse(mx + 0.5f, my + 0.5f, 4, 4, pal::ink);
        c.fillEllipse(mx + 0.5f, my + 0.5f, 3, 3, shade(face, 0.8f));
        drawTextCentred(c, FontSize::Small, std::to_string(rank), mx + 1, my + 1, pal::white);
    }
}

void drawFlag(Canvas& c, int country) {
    // Painted at a quarter size and enlarged: the game shows the flag at scale 1 in its row.
    // 0..3 are the countries the service reports most; 4 stands for any other (a globe).
    static const char* const kFlags[5][10] = {
        {"kkkkkkkkkkkkkk", "kwwwwwwwwwwwwk", "kwkwwwwwwwwkwk", "kwwwwwrrwwwwwk", "kwwwwrrrrwwwwk",
         "kwwwwbbbbwwwwk", "kwwwwwbbwwwwwk", "kwkwwwwwwwwkwk", "kwwwwwwwwwwwwk", "kkkkkkkkkkkkkk"},
        {"kkkkkkkkkkkkkk", "kdwdwdrrrrrrrk", "kwdwdwwwwwwwwk", "kdwdwdrrrrrrrk", "kddddddwwwwwwk",
         "krrrrrrrrrrrrk", "kwwwwwwwwwwwwk", "krrrrrrrrrrrrk", "kwwwwwwwwwwwwk", "kkkkkkkkkkkkkk"},
        {"kkkkkkkkkkkkkk", "kwwwwwwwwwwwwk", "kwwwwwwwwwwwwk", "kwwwwwrrwwwwwk", "kwwwwrrrrwwwwk",
         "kwwwwrrrrwwwwk", "kwwwwwrrwwwwwk", "kwwwwwwwwwwwwk", "kwwwwwwwwwwwwk", "kkkkkkkkkkkkkk"},
        {"kkkkkkkkkkkkkk", "krryrrryrrrrrk", "kryyyrrrrrrrrk", "krryrrrryrrrrk", "kryryrrrrrrrrk",
         "krrrrrryrrrrrk", "krrrrrrrrrrrrk", "krrrrrrrrrrrrk", "krrrrrrrrrrrrk", "kkkkkkkkkkkkkk"},
        {"kkkkkkkkkkkkkk", "kbbbbwwwwbbbbk", "kbbbwgwggwbbbk", "kbbwggwgggwbbk", "kbbwwwwwwwwbbk",
         "kbbwgggwggwbbk", "kbbbwggwgwbbbk", "kbbbbwwwwbbbbk", "kbbbbbbbbbbbbk", "kkkkkkkkkkkkkk"},
    };
    const char* const* rows = kFlags[country < 0 || country > 4 ? 4 : country];
    Canvas f(c.width() / 4, c.height() / 4);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 14; ++x) {
            Rgba p;
            switch (rows[y][x]) {
                case 'k':
                    p = pal::ink;
                    break;
                case 'w':
                    p = pal::white;
                    break;
                case 'r':
                    p = pal::red;
                    break;
                case 'b':
                    p = country == 4 ? pal::blueLight : pal::blue;
                    break;
                case 'd':
                    p = pal::blueDark;
                    break;
                case 'y':
                    p = pal::yellow;
                    break;
                case 'g':
                    p = pal::green;
                    break;
                default:
                    break;
            }
            f.set(x, y, p);
        }
    }
    c.blit(f.scaled(4), 0, 0);
}

}  // namespace anim

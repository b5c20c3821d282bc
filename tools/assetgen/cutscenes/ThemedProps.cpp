// The props of the themed and player cut-scenes: clocks, the saucer, the fortune cookie, the
// button, the map, the lamp, the theatre and the stage lights.
#include <cmath>
#include <string>

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/cutscenes/PropNames.h"
#include "tools/assetgen/cutscenes/Props.h"

namespace cutscenes::props {

using art::Canvas;
using art::Rgba;
using art::shade;
namespace pal = art::pal;

Pic clockFace() {
    return {"clock_face", 44, 44, armature::kCentre, [](Canvas& c) {
                c.fillEllipse(22, 22, 21, 21, pal::gold);
                c.fillEllipse(22, 22, 18, 18, pal::white);
                // The marks start at twelve o'clock and go round clockwise in steps of 30 degrees;
                // i = 0 lands on (22, 7). Every third mark grows from one pixel to 3 x 3 and moves
                // up and left by one, so that it stays centred on its point.
                for (int i = 0; i < 12; ++i) {
                    double a = i * 3.14159265 / 6;
                    int x = static_cast<int>(22 + 15 * std::sin(a));
                    int y = static_cast<int>(22 - 15 * std::cos(a));
                    c.fillRect(x - (i % 3 == 0), y - (i % 3 == 0), 1 + (i % 3 == 0) * 2,
                               1 + (i % 3 == 0) * 2, pal::ink);
                }
                c.fillEllipse(22, 22, 2, 2, pal::ink);
                c.fillEllipse(17, 0.5f, 4, 2.5f, pal::gold);
                c.outline(pal::ink);
            }};
}

// Length and colour are both part of the name, because hands that differ in either are different
// pictures. The pivot sits one pixel above the bottom edge, so the hand turns about its foot.
Pic clockHand(int length, Rgba colour) {
    return {"clock_hand_" + std::to_string(length) + "_" + colourName(colour), 4, length,
            armature::Pivot::at(2, 1, 4, length), [colour](Canvas& c) {
                c.fillRect(1, 0, 2, c.height() - 1, colour);
                // Clearing one of the two top pixels leaves a tip one pixel wide.
                c.set(1, 0, pal::clear);
            }};
}

// Five parallel slanted strokes stand for the coils, each three pixels above the last: the lowest
// runs from (1, 14) to (8, 12), the highest from (1, 2) to (8, 0).
Pic spring() {
    return {"spring", 10, 16, armature::kBottom, [](Canvas& c) {
                for (int i = 0; i < 5; ++i)
                    c.line(1, 14 - i * 3, 8, 12 - i * 3, pal::silver);
                c.outline(pal::greyDark);
            }};
}

// Painted from back to front: the dome and its passenger come first, then the hull, which covers
// the dome's lower edge. The broken saucer has the same size and pivot as the whole one, so
// swapping them doesn't move it; it differs in its dark lights and two cracks, and the smoke is
// not part of the picture.
Pic saucer(bool smoking) {
    return {smoking ? "saucer_broken" : "saucer", 44, 22, armature::kCentre, [smoking](Canvas& c) {
                c.fillEllipse(22, 8, 9, 7, Rgba{150, 220, 255, 200});
                c.fillEllipse(22, 9, 4, 4, Rgba{150, 214, 160, 255});
                c.fillRect(20, 8, 1, 1, pal::black);
                c.fillRect(23, 8, 1, 1, pal::black);
                c.fillEllipse(22, 14, 21, 5, pal::silver);
                c.hline(2, 41, 14, pal::grey);
                for (int x = 6; x < 40; x += 6)
                    c.set(x, 16, smoking ? pal::greyDark : pal::yellow);
                c.fillEllipse(22, 18, 8, 2.5f, smoking ? pal::greyDark : pal::green);
                if (smoking) {
                    c.line(12, 12, 16, 15, pal::ink);
                    c.line(30, 12, 27, 16, pal::ink);
                }
                c.outline(pal::ink);
            }};
}

// The painter needs no captured length, since it reads the size from the canvas it is given. The
// beam has no outline, which would harden its see-through edge.
Pic beam(int length) {
    return {"beam_" + std::to_string(length), 34, length, armature::kTop, [](Canvas& c) {
                const int w = c.width(), h = c.height();
                for (int y = 0; y < h; ++y) {
                    float t = static_cast<float>(y) / h;
                    // Half the row's width grows from 4 at the top towards 17 at the bottom while
                    // the alpha falls from 150 towards 90. With a length of 60, row 30 has t =
                    // 0.5, so half is 10, the row spans x = 7 to 26 and the alpha is 120.
                    int half = static_cast<int>(4 + t * (w / 2 - 4));
                    Rgba col = art::withAlpha(art::mix(pal::greenLight, pal::yellowLight, t),
                                              static_cast<uint8_t>(150 - 60 * t));
                    c.hline(w / 2 - half, w / 2 + half - 1, y, col);
                    // Two rows in every six get a paler stripe about half as wide as the beam.
                    if (y % 6 < 2)
                        c.hline(w / 2 - half / 2, w / 2 + half / 2, y,
                                art::withAlpha(pal::white, 120));
                }
            }};
}

// The size follows from the words: 6 pixels are kept free on either side, and 17 rows hold the
// 7-pixel letters with 5 above and 5 below, enough for the double frame. The holes are punched
// last so that they wear frame and letters alike. Their places come from multiples of i, not from
// chance, so repeated runs match: on a 50 x 17 stamp, i = 2 clears (24, 5).
Pic stamp(const Stage& s, const std::string& words) {
    const int w = art::textWidth(art::FontSize::Large, words) + 12, h = 17;
    return s.text("stamp", w, h, armature::kCentre, [words](Canvas& c) {
        const int cw = c.width(), ch = c.height();
        c.strokeRect(0, 0, cw, ch, pal::red);
        c.strokeRect(2, 2, cw - 4, ch - 4, pal::red);
        art::drawText(c, art::FontSize::Large, words, 6, 5, pal::red);
        // Worn ink: a few holes.
        for (int i = 0; i < cw * ch / 12; ++i)
            c.set((i * 37) % cw, (i * 11) % ch, pal::clear);
    });
}

Pic arrow(Rgba colour) {
    return {
        "arrow_" + colourName(colour), 26, 18, armature::kCentre, [colour](Canvas& c) {
            // The shaft runs from x = 1 to 14 and the head from there to its tip at (25, 9). The
            // points keep off the canvas border, which leaves room for the outline.
            c.fillPolygon({{1, 6}, {14, 6}, {14, 1}, {25, 9}, {14, 17}, {14, 12}, {1, 12}}, colour);
            c.outline(pal::ink);
        }};
}

// `half` indexes the names directly, so it must be 0, 1 or 2. The halves keep the whole cookie's
// canvas and pivot, so both placed on one point fit together as the whole.
Pic cookie(int half) {
    const char* names[] = {"cookie", "cookie_left", "cookie_right"};
    return {names[half], 28, 18, armature::kCentre, [half](Canvas& c) {
                const Rgba dough{236, 176, 86, 255};
                Canvas k(28, 18);
                k.fillEllipse(14, 10, 13, 7, dough);
                k.fillEllipse(14, 12, 6, 3, shade(dough, 0.75f));
                k.fillEllipse(9, 7, 3, 1.5f, shade(dough, 1.2f));
                if (half == 1)
                    k.fillRect(14, 0, 14, 18, pal::clear);
                if (half == 2)
                    k.fillRect(0, 0, 14, 18, pal::clear);
                // Outlining after the cut gives the broken edge a dark line too.
                k.outline(pal::brownDark);
                c.blit(k, 0, 0);
            }};
}

// The slip stays 76 pixels wide whatever it says, so the words have to fit; a text 40 wide starts
// at x = 18. The name carries the number and not the words, so each wording needs a number of its
// own.
Pic fortune(const Stage& s, int number, const std::string& words) {
    const int w = 76, h = 15;
    return s.text("fortune_" + std::to_string(number), w, h, armature::kCentre, [words](Canvas& c) {
        c.fillRect(1, 1, c.width() - 2, c.height() - 2, pal::white);
        c.hline(1, c.width() - 2, c.height() - 2, pal::cream);
        c.outline(pal::creamDark);
        int tw = art::textWidth(art::FontSize::Small, words);
        art::drawText(c, art::FontSize::Small, words, (c.width() - tw) / 2, 5, pal::red);
    });
}

// The pivot's height counts from the bottom edge: 7.5 up from there is 2.5 below the top, the
// middle of the five-row plank.
Pic shelf(int width) {
    return {"shelf_" + std::to_string(width), width, 10,
            armature::Pivot::at(width / 2.0, 7.5, width, 10), [](Canvas& c) {
                const int w = c.width();
                c.fillRect(0, 0, w, 5, pal::brownLight);
                c.hline(0, w - 1, 0, shade(pal::brownLight, 1.2f));
                c.hline(0, w - 1, 4, pal::brown);
                // Both brackets are 4 wide and stand 4 in from their end: on a shelf of 40 they
                // cover 4 to 8 and 32 to 36. Below a width of 16 they would overlap.
                for (int x : {4, w - 8}) {
                    c.fillPolygon({{x + 0.0f, 5}, {x + 4.0f, 5}, {x + 4.0f, 10}}, pal::greyDark);
                }
                c.outline(pal::ink);
            }};
}

Pic bigButton(bool pressed) {
    return {pressed ? "button_pressed" : "button", 30, 30, armature::kBottom, [pressed](Canvas& c) {
                c.fillRect(9, 12, 12, 18, pal::grey);
                c.fillRect(10, 12, 2, 18, pal::greyLight);
                c.fillRect(5, 27, 20, 3, pal::greyDark);
                c.fillEllipse(15, 11, 12, 3.5f, pal::greyDark);
                // Pressing lowers the cap by four pixels and shortens the red side under it from 5
                // rows to 1. Pedestal, canvas and pivot stay the same, so the button doesn't jump
                // when the pictures are swapped.
                float top = pressed ? 9.5f : 5.5f;
                c.fillRect(6, static_cast<int>(top), 18, static_cast<int>(11 - top), pal::redDark);
                c.fillEllipse(15, top, 9, 3, pal::red);
                c.fillEllipse(12, top - 1, 3, 1, pal::pinkLight);
                c.outline(pal::ink);
            }};
}

Pic bubbleDot() {
    return {"bubble_dot", 7, 7, armature::kCentre, [](Canvas& c) {
                c.strokeEllipse(3.5f, 3.5f, 3, 3, pal::tealLight);
                c.set(2, 2, pal::white);
            }};
}

// `terrain` should be 0, 1 or 2: another value would get the stars of the night sky on the cream
// ground. The brown fill under the ground shows as a frame three pixels wide.
Pic mapBoard(int terrain) {
    return {"map_" + std::to_string(terrain), 70, 50, armature::kCentre, [terrain](Canvas& c) {
                const int w = c.width(), h = c.height();
                c.fillRect(0, 0, w, h, pal::brown);
                Rgba ground = terrain == 2 ? pal::night : pal::cream;
                c.fillRect(3, 3, w - 6, h - 6, ground);
                if (terrain == 0) {
                    for (int x = 12; x < w - 3; x += 14)
                        c.fillRect(x, 3, 3, h - 6, pal::greyLight);
                    for (int y = 14; y < h - 3; y += 12)
                        c.fillRect(3, y, w - 6, 3, pal::greyLight);
                } else if (terrain == 1) {
                    c.fillRect(3, 3, w - 6, h - 6, pal::blueLight);
                    c.fillEllipse(12, h - 12, 9, 7, pal::cream);
                    c.fillEllipse(w - 12, 12, 8, 6, pal::greenLight);
                    // Short waves of four pixels, scattered by remainders so that they are the
                    // same on each run: i = 2 gives x = 39 to 42 at y = 30.
                    for (int i = 0; i < 8; ++i)
                        c.hline(25 + (i * 7) % 25, 28 + (i * 7) % 25, 8 + (i * 11) % 32, pal::blue);
                } else {
                    // The remainders keep the stars at x = 5 to 64 and y = 5 to 44, clear of the
                    // frame; i = 1 falls on (28, 18).
                    for (int i = 0; i < 14; ++i)
                        c.set(5 + (i * 23) % (w - 10), 5 + (i * 13) % (h - 10), pal::white);
                    c.fillEllipse(12, h - 10, 8, 5, pal::greenDark);
                }
                c.outline(pal::ink);
            }};
}

Pic routeDot() {
    return {"route_dot", 4, 4, armature::kCentre, [](Canvas& c) {
                c.fillRect(0, 0, 4, 4, pal::red);
                c.fillRect(1, 1, 1, 1, pal::pinkLight);
            }};
}

Pic pin() {
    return {"pin", 10, 14, armature::kBottom, [](Canvas& c) {
                c.fillEllipse(5, 4.5f, 4, 4, pal::red);
                // The point ends at the middle of the bottom edge, where the pivot is, so the
                // bone's position is the place the pin marks.
                c.fillPolygon({{1.5f, 6}, {8.5f, 6}, {5, 13.5f}}, pal::red);
                c.fillEllipse(5, 4.5f, 1.5f, 1.5f, pal::white);
                c.outline(pal::ink);
            }};
}

Pic goal(Goal g) {
    // The names stand in the order of the Goal values, which index them; a new goal has to be
    // added at the same position in both.
    const char* names[] = {"goal_toilet", "goal_closed", "goal_moon", "goal_island",
                           "goal_out_of_order"};
    return {names[static_cast<int>(g)], 16, 16, armature::kCentre, [g](Canvas& c) {
                switch (g) {
                    case Goal::Moon:
                        c.fillEllipse(8, 8, 7, 7, pal::yellowLight);
                        // A clear disc set up and to the right bites into the yellow one and
                        // leaves a crescent.
                        c.fillEllipse(11, 6, 6, 6, pal::clear);
                        break;
                    case Goal::Island:
                        c.fillEllipse(8, 11, 7, 3, pal::cream);
                        c.fillRect(8, 3, 1, 8, pal::brown);
                        c.fillEllipse(8, 3, 5, 2, pal::green);
                        break;
                    // The three toilet goals share this bowl, and the closed and out-of-order ones
                    // paint their mark over it.
                    default:
                        c.fillRoundRect(2, 1, 12, 14, 2, pal::white);
                        c.fillEllipse(8, 6, 4, 2, pal::blueLight);
                        c.fillRect(6, 8, 4, 5, pal::greyLight);
                        if (g == Goal::ToiletClosed) {
                            c.line(1, 1, 14, 14, pal::red);
                            c.line(14, 1, 1, 14, pal::red);
                            // The same cross again, one pixel to the right, makes its strokes two
                            // pixels thick.
                            c.line(2, 1, 15, 14, pal::red);
                            c.line(15, 1, 2, 14, pal::red);
                        } else if (g == Goal::OutOfOrder) {
                            c.fillRect(0, 6, 16, 4, pal::yellow);
                            for (int x = 0; x < 16; x += 4)
                                c.fillRect(x, 6, 2, 4, pal::ink);
                        }
                        break;
                }
                c.outline(pal::ink);
            }};
}

Pic lamp(bool lit) {
    return {lit ? "lamp_lit" : "lamp_dark", 30, 34, armature::kTop, [lit](Canvas& c) {
                c.fillRect(14, 0, 2, 14, pal::greyDark);
                if (lit)
                    c.fillEllipse(15, 26, 14, 8, art::withAlpha(pal::yellowLight, 90));
                c.fillPolygon({{8, 22}, {22, 22}, {19, 14}, {11, 14}}, pal::greenDark);
                c.fillEllipse(15, 23, 3, 2.5f, lit ? pal::yellowLight : pal::greyDark);
            }};
}

// At a scale of 4 the 40 x 60 sheet covers 160 x 240, the whole stage, when its bottom pivot is at
// the stage's origin. The colour is not added to the name, so the caller must give different
// sheets different parts.
Pic screenSheet(Rgba colour, const char* part) {
    return {part, 40, 60, armature::kBottom,
            [colour](Canvas& c) { c.fillRect(0, 0, c.width(), c.height(), colour); }};
}

Pic glowingEyes() {
    return {"glowing_eyes", 10, 4, armature::kCentre, [](Canvas& c) {
                c.fillRect(0, 1, 3, 2, pal::yellowLight);
                c.fillRect(7, 1, 3, 2, pal::yellowLight);
            }};
}

// The arrows are painted as part of the writing, so on a mirrored stage they are flipped along
// with the word and still point left on the screen.
Pic rewind(const Stage& s) {
    return s.text("rewind", 56, 34, armature::kCentre, [](Canvas& c) {
        c.fillRoundRect(0, 0, 56, 34, 4, art::withAlpha(pal::black, 170));
        c.fillPolygon({{26, 4}, {26, 22}, {14, 13}}, pal::white);
        c.fillPolygon({{40, 4}, {40, 22}, {28, 13}}, pal::white);
        art::drawText(c, art::FontSize::Small, "REWIND", 12, 25, pal::white);
    });
}

// The pivot is at the edge nearer the middle of the stage: the right edge of the left curtain and
// the left edge of the right one. The gold tie is painted on that same edge.
Pic curtain(bool left) {
    return {left ? "curtain_left" : "curtain_right", 24, 100,
            armature::Pivot{left ? 1.0 : 0.0, 1.0}, [left](Canvas& c) {
                const int w = c.width(), h = c.height();
                for (int x = 0; x < w; ++x) {
                    // The sine shades each column between 0.5 and 1 times the red, with a new fold
                    // about every seven pixels.
                    float fold = 0.75f + 0.25f * std::sin(x * 0.9f);
                    c.vline(x, 0, h - 1, shade(pal::red, fold));
                }
                c.fillRect(left ? w - 3 : 0, h - 30, 3, 4, pal::gold);
                c.outline(pal::ink);
            }};
}

Pic drape() {
    return {"drape", 80, 12, armature::kTop, [](Canvas& c) {
                const int w = c.width();
                c.fillRect(0, 0, w, 7, pal::redDark);
                // Eight scallops, 10 wide and centred at x = 5, 15 and so on to 75, fill the width
                // exactly. They come after the dark band, so their upper halves show on it, below
                // the gold line.
                for (int x = 0; x < w; x += 10)
                    c.fillEllipse(x + 5.0f, 7, 5, 4, pal::red);
                c.hline(0, w - 1, 1, pal::gold);
                c.outline(pal::ink);
            }};
}

Pic puppetString(int length) {
    return {"string_" + std::to_string(length), 1, length, armature::kTop,
            [](Canvas& c) { c.vline(0, 0, c.height() - 1, pal::white); }};
}

Pic puppetBar() {
    return {"puppet_bar", 30, 4, armature::kCentre, [](Canvas& c) {
                c.fillRect(0, 0, 30, 4, pal::brownLight);
                c.fillRect(13, 0, 4, 4, pal::brown);
                c.outline(pal::ink);
            }};
}

Pic spotlight(Rgba colour) {
    return {"spotlight_" + colourName(colour), 40, 90, armature::kTop, [colour](Canvas& c) {
                const int w = c.width(), h = c.height();
                for (int y = 0; y < h; ++y) {
                    // Multiplying before dividing matters in whole numbers, as y / h alone would
                    // be 0 in every row. Row 45 gives half = 3 + 8 = 11 and an alpha of 65; unlike
                    // the saucer's beam, this light grows denser towards the floor.
                    int half = 3 + y * (w / 2 - 3) / h;
                    c.hline(w / 2 - half, w / 2 + half - 1, y,
                            art::withAlpha(colour, static_cast<uint8_t>(40 + 50 * y / h)));
                }
            }};
}

// All the tones are shades of the one colour: darker for the side and foot, lighter for the gleam.
// The top disc is painted after the side to cover its straight upper edge, and both span x = 3 to
// 41 so that they meet without a step.
Pic pedestal(Rgba colour) {
    return {"pedestal_" + colourName(colour), 44, 16, armature::kTop, [colour](Canvas& c) {
                c.fillRect(3, 4, 38, 11, shade(colour, 0.7f));
                c.fillEllipse(22, 15, 19, 1.5f, shade(colour, 0.6f));
                c.fillEllipse(22, 4, 19, 3.5f, colour);
                c.fillEllipse(16, 3, 8, 1.2f, shade(colour, 1.3f));
                c.outline(pal::ink);
            }};
}

}  // namespace cutscenes::props

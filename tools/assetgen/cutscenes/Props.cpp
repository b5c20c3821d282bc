// The props of the toilet itself: doors, the floor hatch, puddles, clouds, splashes and the
// things that fly about when someone goes through the wrong door.
#include "tools/assetgen/cutscenes/Props.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "tools/assetgen/anim/EffectFrames.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/cutscenes/PropNames.h"

namespace cutscenes::props {

namespace {

using art::Canvas;
using art::Rgba;
using art::shade;
namespace pal = art::pal;

// Ten points, 36 degrees apart, alternate between the full radius and 0.45 of it, which gives five
// tips. Starting at -90 degrees puts the first tip at the top, as y grows downward on the canvas.
void star(Canvas& c, float x, float y, float r, Rgba col) {
    std::vector<art::Point> pts;
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i * std::numbers::pi / 5 - std::numbers::pi / 2);
        float rr = i % 2 ? r * 0.45f : r;
        pts.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
    }
    c.fillPolygon(pts, col);
}

}  // namespace

// The name carries both arguments because pictures of the same name are shared on the sheet; a new
// input that changes the drawing must go into the name too. The names must stay in the order of
// DoorState, whose value is the index.
Pic door(bool women, DoorState state) {
    const char* names[] = {"closed", "ajar", "open"};
    std::string part =
        std::string("door_") + (women ? "women_" : "men_") + names[static_cast<int>(state)];
    return {part, 36, 74, armature::kBottom, [women, state](Canvas& c) {
                const Rgba col = women ? pal::pink : pal::blue;
                const int w = c.width(), h = c.height();
                c.fillRect(0, 0, w, h, pal::greyLight);
                c.fillRect(2, 2, w - 4, h - 2, pal::black);
                // The open door is finished in this branch and returns before the leaf, the sign
                // and the outline are drawn.
                if (state == DoorState::Open) {
                    // The room behind, and the door swung inward, seen edge on.
                    for (int y = 2; y < h; ++y)
                        c.hline(2, w - 3, y, art::mix(pal::night, pal::black, y / float(h)));
                    c.fillRect(2, 2, 5, h - 2, art::shade(col, 0.7f));
                    return;
                }
                // Ajar moves the leaf's left edge 5 to the right, and the black behind it shows in
                // the gap. The right edge stays put: 2 + 5 + 27 = 34, as with 2 + 32 when closed.
                // The sign shifts by half the gap, which integer division makes 2.
                int gap = state == DoorState::Ajar ? 5 : 0;
                c.fillRect(2 + gap, 2, w - 4 - gap, h - 2, col);
                c.strokeRect(5 + gap, 8, w - 10 - gap, 24, art::shade(col, 0.8f));
                c.strokeRect(5 + gap, 38, w - 10 - gap, 30, art::shade(col, 0.8f));
                c.fillRect(w - 8, 36, 2, 4, pal::yellow);
                c.fillRoundRect(10 + gap / 2, 10, 16, 20, 3, pal::white);
                art::stamp(c, women ? art::icons::woman() : art::icons::man(), 13 + gap / 2, 13,
                           art::shade(col, 0.75f));
                c.outline(pal::ink);
            }};
}

// The two pictures are the ends of drawFloorDoor's range, 0 for closed and 1 for open.
Pic hatch(bool open) {
    return {open ? "hatch_open" : "hatch_closed", 40, 24, armature::kCentre,
            [open](Canvas& c) { anim::drawFloorDoor(c, open ? 1.0f : 0.0f); }};
}

Pic puddle(Rgba colour, int width) {
    return {"puddle_" + colourName(colour) + "_" + std::to_string(width), width, 9,
            armature::kCentre, [colour](Canvas& c) {
                const float w = c.width();
                // The main ellipse stops one pixel short of each side, at 1 and 49 for a width of
                // 50, which leaves room for the outline. The height is fixed at 9, so x values are
                // fractions of the width while y values are plain numbers.
                c.fillEllipse(w / 2, 4.5f, w / 2 - 1, 3.5f, colour);
                c.fillEllipse(w * 0.25f, 3.5f, w * 0.18f, 2.8f, colour);
                c.fillEllipse(w * 0.7f, 5.5f, w * 0.2f, 2.6f, colour);
                c.fillEllipse(w * 0.4f, 3.5f, w * 0.15f, 1.2f, shade(colour, 1.35f));
                c.outline(shade(colour, 0.6f));
            }};
}

Pic cloud(Rgba colour, int width, int height, int variant) {
    return {"cloud_" + colourName(colour) + "_" + std::to_string(width) + "x" +
                std::to_string(height) + "_" + std::to_string(variant),
            width, height, armature::kCentre, [colour, variant](Canvas& c) {
                const float w = c.width(), h = c.height();
                // Puffs along an arch, biggest in the middle, on a flat-bottomed body.
                const int puffs = 5 + variant % 3;
                // For five puffs t runs from 0.1 to 0.9, and arch goes from about 0.31 at the ends
                // to 1 in the middle, lifting and enlarging the puffs. The remainder term adds 0,
                // 0.05 or 0.1 of the height by index and variant, so they look uneven yet come out
                // the same on each run.
                for (int i = 0; i < puffs; ++i) {
                    float t = (i + 0.5f) / puffs;
                    float arch = std::sin(t * 3.14159f);
                    float r = h * (0.2f + 0.16f * arch + 0.05f * ((i * 7 + variant) % 3));
                    c.fillEllipse(w * (0.14f + 0.72f * t), h * (0.62f - 0.2f * arch), r, r, colour);
                }
                c.fillEllipse(w / 2, h * 0.66f, w * 0.4f, h * 0.26f, colour);
                c.fillEllipse(w * 0.35f, h * 0.35f, w * 0.12f, h * 0.1f, shade(colour, 1.25f));
                c.outline(shade(colour, 0.55f));
            }};
}

Pic dizzy() {
    return {"dizzy", 22, 9, armature::kCentre, [](Canvas& c) {
                // The ring goes down first, partly transparent, so that the stars sit on top of
                // it.
                c.strokeEllipse(11, 4.5f, 10, 3.5f, art::withAlpha(pal::white, 150));
                star(c, 3, 4, 3, pal::yellow);
                star(c, 12, 6.5f, 2.5f, pal::yellowLight);
                star(c, 19, 3, 2.5f, pal::yellow);
            }};
}

Pic splash(Rgba colour) {
    return {"splash_" + colourName(colour), 30, 20, armature::kBottom, [colour](Canvas& c) {
                // The first entry spells out the tuple because the list takes its element type
                // from it; the bare braces after it have no type of their own. The drops get
                // smaller the lower they are, and each is stretched to 1.3 times its width.
                for (auto [x, y, r] : {std::tuple{15.f, 4.f, 3.5f},
                                       {8.f, 9.f, 2.5f},
                                       {22.f, 8.f, 2.5f},
                                       {4.f, 15.f, 1.8f},
                                       {26.f, 14.f, 1.8f},
                                       {15.f, 13.f, 2.f},
                                       {11.f, 18.f, 1.2f},
                                       {19.f, 18.f, 1.2f}})
                    c.fillEllipse(x, y, r, r * 1.3f, colour);
                c.fillEllipse(15, 18, 12, 2, colour);
                c.outline(shade(colour, 0.6f));
            }};
}

Pic drop(Rgba colour) {
    return {"drop_" + colourName(colour), 6, 8, armature::kCentre, [colour](Canvas& c) {
                // The triangle's base, from 0.5 to 5.5, is as wide as the circle of radius 2.5
                // below it, so the two join into one teardrop.
                c.fillPolygon({{3, 0}, {5.5f, 4.5f}, {0.5f, 4.5f}}, colour);
                c.fillEllipse(3, 5, 2.5f, 2.5f, colour);
                c.set(2, 4, pal::white);
                c.outline(shade(colour, 0.6f));
            }};
}

Pic speedLines() {
    return {"speed_lines", 80, 30, armature::kCentre, [](Canvas& c) {
                for (int i = 0; i < 7; ++i) {
                    // The remainders scatter the lines without random numbers, so the picture is
                    // the same on each run. For i = 2 the line starts at 46 % 30 = 16 and is 30 +
                    // 34 = 64 long, which would end at 80; the clamp holds it to 79, the last
                    // column.
                    int y = 2 + i * 4, x0 = (i * 23) % 30, len = 30 + (i * 17) % 40;
                    c.hline(x0, std::min(79, x0 + len), y, art::withAlpha(pal::white, 200));
                }
            }};
}

// The pivot sits at the left end so that a script can unroll the paper by scaling it in x from 0,
// or to the left with a negative scale.
Pic paperTrail(int length) {
    return {"paper_trail_" + std::to_string(length), length, 6, armature::Pivot{0, 0.5},
            [](Canvas& c) {
                const int w = c.width();
                for (int x = 0; x < w; ++x) {
                    // The wave rounds to -1, 0 or 1, so at its extremes the strip covers rows 0 to
                    // 5, just what the height of 6 holds. A larger swing needs a taller picture.
                    int dy = static_cast<int>(std::lround(std::sin(x * 0.25) * 1));
                    c.vline(x, 1 + dy, 4 + dy, pal::white);
                    if (x % 8 == 0)
                        c.vline(x, 1 + dy, 4 + dy, pal::greyLight);
                }
                c.outline(pal::grey);
            }};
}

Pic roll() {
    return {"roll", 12, 10, armature::kCentre, [](Canvas& c) {
                c.fillRect(2, 1, 8, 8, pal::white);
                c.fillEllipse(2, 5, 2, 4, pal::greyLight);
                c.fillEllipse(10, 5, 2, 4, pal::white);
                c.fillEllipse(10, 5, 1, 1.5f, pal::grey);
                c.outline(pal::ink);
            }};
}

Pic lightning() {
    return {"lightning", 14, 32, armature::kTop, [](Canvas& c) {
                c.fillPolygon({{8, 0}, {13, 0}, {8, 12}, {12, 12}, {3, 31}, {5, 17}, {1, 17}},
                              pal::yellow);
                c.outline(pal::yellowDark);
            }};
}

Pic rain() {
    return {"rain", 60, 30, armature::kTop, [](Canvas& c) {
                for (int i = 0; i < 16; ++i) {
                    // Multiplying by 37 and 13 spreads the drops in a fixed pattern: i = 1 gives
                    // (38, 13) and i = 2 gives (17, 4). Since y is at most 21, the strokes end by
                    // row 27 of the 30.
                    int x = (i * 37) % 58 + 1, y = (i * 13) % 22;
                    c.line(x, y, x - 2, y + 6, pal::blueLight);
                }
            }};
}

Pic whirlpool() {
    return {"whirlpool", 64, 20, armature::kCentre, [](Canvas& c) {
                c.fillEllipse(32, 10, 31, 9.5f, pal::blueDark);
                // The rings shrink from 28 by 8.5 to 7 by 2.5. Of every ten steps six are painted,
                // which makes four dashes a ring, and adding ring to the angle turns each one a
                // radian further than the last, so the dashes do not line up as spokes.
                for (int ring = 0; ring < 4; ++ring) {
                    float rx = 28 - ring * 7.0f, ry = 8.5f - ring * 2.0f;
                    for (int i = 0; i < 40; ++i) {
                        float a = i / 40.0f * 6.2832f + ring;
                        if (i % 10 < 6)
                            c.set(static_cast<int>(32 + rx * std::cos(a)),
                                  static_cast<int>(10 + ry * std::sin(a)),
                                  ring % 2 ? pal::blueLight : pal::tealLight);
                    }
                }
                c.fillEllipse(32, 10, 3, 1.2f, pal::black);
                c.outline(pal::ink);
            }};
}

Pic wetSign(const Stage& s) {
    return s.text("wet_sign", 24, 28, armature::kBottom, [](Canvas& c) {
        c.fillPolygon({{12, 0}, {22, 27}, {2, 27}}, pal::yellow);
        c.fillPolygon({{12, 5}, {16, 14}, {8, 14}}, pal::ink);
        c.set(12, 12, pal::yellow);
        c.set(12, 8, pal::yellow);
        c.set(12, 9, pal::yellow);
        art::drawText(c, art::FontSize::Small, "WET", 5, 18, pal::ink);
        c.outline(pal::ink);
    });
}

Pic bucket() {
    return {"bucket", 18, 14, armature::kBottom, [](Canvas& c) {
                c.fillPolygon({{1, 3}, {13, 1}, {14, 12}, {3, 13}}, pal::teal);
                c.fillEllipse(2.5f, 8, 2.5f, 5, pal::tealDark);
                c.fillEllipse(2.5f, 8, 1.5f, 4, pal::blueLight);
                c.outline(pal::ink);
            }};
}

// The pivot is at the foot, so the bowl stands on the point it is placed at and shrinks towards it
// when a script scales it.
Pic toilet() {
    return {"toilet", 20, 24, armature::kBottom, [](Canvas& c) {
                c.fillRoundRect(3, 0, 14, 9, 2, pal::white);
                c.fillRect(5, 2, 10, 1, pal::greyLight);
                c.fillEllipse(10, 13, 9, 3.5f, pal::white);
                c.fillEllipse(10, 13, 6.5f, 2, pal::blueLight);
                c.fillPolygon({{4, 15}, {16, 15}, {13, 23}, {7, 23}}, pal::white);
                c.fillRect(6, 16, 8, 1, pal::greyLight);
                c.outline(pal::ink);
            }};
}

Pic handbag() {
    return {"flying_handbag", 14, 14, armature::kCentre, [](Canvas& c) {
                // Drawn first so that the bag covers the lower part of the ring and the rest shows
                // above it as a strap.
                c.strokeEllipse(7, 5, 3.5f, 3.5f, pal::pinkDark);
                c.fillPolygon({{1, 13}, {13, 13}, {11, 6}, {3, 6}}, pal::redDark);
                c.fillRect(6, 8, 2, 2, pal::gold);
                c.outline(pal::ink);
            }};
}

Pic shoe() {
    return {"flying_shoe", 14, 9, armature::kCentre, [](Canvas& c) {
                c.fillPolygon({{1, 8}, {13, 8}, {13, 5}, {6, 4}, {3, 1}, {1, 1}}, pal::red);
                c.fillRect(2, 7, 2, 2, pal::redDark);
                c.outline(pal::ink);
            }};
}

Pic soul() {
    return {"soul", 14, 16, armature::kCentre, [](Canvas& c) {
                // The body is painted on a canvas of its own so that the fade takes in the fill
                // and its outline together. The eyes and mouth go on afterwards and keep their
                // full strength.
                Canvas g(14, 16);
                g.fillEllipse(7, 6, 5.5f, 5.5f, pal::white);
                g.fillPolygon({{1.5f, 6}, {12.5f, 6}, {10, 15}, {7, 12}, {4, 15}}, pal::white);
                g.outline(pal::blueLight);
                g.fade(0.8f);
                c.blit(g, 0, 0);
                c.fillRect(4, 5, 2, 1, pal::ink);
                c.fillRect(8, 5, 2, 1, pal::ink);
                c.fillEllipse(7, 8.5f, 1, 1, pal::ink);
            }};
}

Pic broom() {
    // The pivot is a tenth of the way along, at half height, about (3, 5), so a turn swings the
    // bristles around the hand.
    return {"broom", 34, 10, armature::Pivot{0.1, 0.5}, [](Canvas& c) {
                c.fillRect(0, 4, 24, 2, pal::brownLight);
                c.fillPolygon({{22, 1}, {26, 2}, {33, 0}, {33, 9}, {26, 7}, {22, 8}}, pal::yellow);
                for (int y = 1; y < 9; y += 2)
                    c.hline(27, 32, y, pal::yellowDark);
                c.outline(pal::ink);
            }};
}

Pic impact(int variant) {
    return {"impact_" + std::to_string(variant), 26, 22, armature::kCentre, [variant](Canvas& c) {
                std::vector<art::Point> pts;
                for (int i = 0; i < 16; ++i) {
                    // Sixteen points, 22.5 degrees apart, alternate between a short radius of 6
                    // and a long one. Variant 1 has tips of 12, is turned by 0.3 radians and is
                    // orange. The 0.8 flattens the burst to fit its 22 rows: 11 + 12 * 0.8 is
                    // 20.6.
                    float a = static_cast<float>(i * std::numbers::pi / 8 + variant * 0.3);
                    float r = i % 2 ? 6.0f : 11.0f + (i * 3 + variant) % 3;
                    pts.push_back({13 + r * std::cos(a), 11 + r * 0.8f * std::sin(a)});
                }
                c.fillPolygon(pts, variant % 2 ? pal::orange : pal::yellow);
                c.fillEllipse(13, 11, 5, 4, pal::white);
                c.outline(pal::ink);
            }};
}

Pic heart() {
    return {"heart", 14, 12, armature::kCentre, [](Canvas& c) {
                // The circles reach out to x = 0.5 and 13.5, the same as the triangle's upper
                // corners, so the sides run on without a step.
                c.fillEllipse(4, 4, 3.5f, 3.5f, pal::red);
                c.fillEllipse(10, 4, 3.5f, 3.5f, pal::red);
                c.fillPolygon({{0.5f, 5}, {13.5f, 5}, {7, 11.5f}}, pal::red);
                c.set(3, 3, pal::pinkLight);
                c.outline(pal::ink);
            }};
}

}  // namespace cutscenes::props

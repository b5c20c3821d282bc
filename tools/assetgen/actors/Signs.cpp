/*
 * Draws an enamel sign with a small figure on it and animates its reactions. sign() registers the
 * pictures, hangs them on bones that lead from plate to figure to body to head and limbs, and
 * gives idle and the six reaction functions a timeline each. The reactions change faces, plate
 * colours and fists by choosing a picture index with display(), and finish by calling rest(),
 * which brings the sign back to neutral on the last frame. Keyed positions are offsets from the
 * place a bone gets in sign(): rest() keys the head at 0, 0, yet it stays 7 above the body.
 */
#include "tools/assetgen/actors/Signs.h"

#include <string>

#include "game/data/MovementNameTables.h"
#include "tools/assetgen/art/Palette.h"

namespace actors {

namespace {

using armature::ArmatureBuilder;
using armature::Pivot;
using armature::Timeline;
using art::Canvas;
using art::Rgba;
namespace pal = art::pal;
namespace ease = armature::ease;

// The values of PlateLook and HeadLook are indexes into the picture lists of the plate and head
// bones in sign(), so the orders have to match. Value 0 is the look rest() goes back to.
enum PlateLook { kPlateWhite, kPlateRed, kPlateGold };
enum HeadLook { kHeadPlain, kHeadHappy, kHeadAngry };
// Chooses the drawing in effect() and is also the index to display on the two effect bones. sign()
// builds their list by counting from kSparkles to kStar, so a new effect goes between those two,
// or the end of that loop has to move.
enum Effect { kSparkles, kHeart, kAnger, kSteam, kStar };

void plate(Canvas& c, Rgba face) {
    const float r = c.width() / 2.0f;
    // Each smaller ellipse covers the middle of the one before and leaves a rim. On the 34-pixel
    // plate r is 17, so the radii are 16, 15 and 12, and the two grey dots sit at x 3.5 and 30.5.
    c.fillEllipse(r, r, r - 1, r - 1, pal::greyDark);
    c.fillEllipse(r, r, r - 2, r - 2, face);
    c.fillEllipse(r, r - 1, r - 5, r - 5, art::shade(face, 0.94f));
    c.fillEllipse(r - 6, r - 7, 2.5f, 1.5f, pal::white);
    for (float a : {-1.0f, 1.0f})
        c.fillEllipse(r + a * (r - 3.5f), r, 1, 1, pal::grey);
    c.outline(pal::ink);
}

void headPicture(Canvas& c, Rgba col, int look) {
    c.fillEllipse(4.5f, 4.5f, 4, 4, col);
    c.outline(pal::ink);
    // Canvas rows count downwards, so mouth corners in row 5 above a line in row 6 make a smile,
    // and brows that drop from row 2 to row 3 towards the middle make a scowl. kHeadPlain gets no
    // face.
    if (look == kHeadHappy) {
        c.set(2, 3, pal::white);
        c.set(6, 3, pal::white);
        c.hline(3, 5, 6, pal::white);
        c.set(2, 5, pal::white);
        c.set(6, 5, pal::white);
    } else if (look == kHeadAngry) {
        c.set(2, 2, pal::white);
        c.set(3, 3, pal::white);
        c.set(6, 2, pal::white);
        c.set(5, 3, pal::white);
        c.hline(3, 5, 6, pal::white);
    }
}

void effect(Canvas& c, int which) {
    switch (which) {
        case kSparkles:
            for (auto [x, y] : {std::pair{3, 3}, {11, 6}, {5, 11}}) {
                c.hline(x - 2, x + 2, y, pal::yellowLight);
                c.vline(x, y - 2, y + 2, pal::yellowLight);
                c.set(x, y, pal::white);
            }
            break;
        case kHeart:
            c.fillEllipse(5, 5, 3, 3, pal::red);
            c.fillEllipse(10, 5, 3, 3, pal::red);
            // The top edge of the triangle, from 2.2 to 12.8, nearly spans the two circles, which
            // reach from 2 to 13, so the outline goes round a single shape.
            c.fillPolygon({{2.2f, 6}, {12.8f, 6}, {7.5f, 12.5f}}, pal::red);
            c.set(4, 4, pal::pinkLight);
            c.outline(pal::ink);
            break;
        case kAnger:
            for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                // Four corners around the middle, each with two strokes leading outwards. For -1,
                // -1 the corner is 5, 5 and both strokes run to 2, so hline and vline get their
                // ends in falling order there.
                int x = 7 + dx * 2, y = 7 + dy * 2;
                c.hline(x, x + dx * 3, y, pal::red);
                c.vline(x, y, y + dy * 3, pal::red);
            }
            c.outline(pal::redDark);
            break;
        case kSteam:
            c.fillEllipse(5, 9, 3.5f, 3, pal::greyLight);
            c.fillEllipse(9, 6, 3.5f, 3.5f, pal::white);
            c.fillEllipse(7, 3.5f, 2.5f, 2.5f, pal::greyLight);
            c.outline(pal::grey);
            break;
        // Draws kStar, and any value that has no case.
        default:
            c.fillPolygon({{7, 1},
                           {9, 6},
                           {14, 6},
                           {10, 9},
                           {12, 14},
                           {7, 11},
                           {2, 14},
                           {4, 9},
                           {0, 6},
                           {5, 6}},
                          pal::yellow);
            c.outline(pal::yellowDark);
            break;
    }
}

// The bone names, shared by sign() and the movement functions, so that a key and the bone it moves
// cannot be spelt differently.
struct SignBones {
    std::string plate = "plate", fig = "figure", body = "body", head = "head", armL = "arm_l",
                armR = "arm_r", legL = "leg_l", legR = "leg_r", fx = "fx", fx2 = "fx2";
};

// Each bone's last key, on frame 119 of 120, repeats its first, so playing it again starts without
// a jump. The body is back at 1 by frame 80 and holds there, a pause between breaths.
void idle(Timeline& tl, const SignBones& s) {
    // A sign swinging gently on its hook, the little figure breathing.
    tl.key(s.plate, 0).turn(-3);
    tl.key(s.plate, 60).turn(3);
    tl.key(s.plate, 119).turn(-3);
    tl.key(s.body, 0).scale(1, 1);
    tl.key(s.body, 40).scale(1, 1.06);
    tl.key(s.body, 80).scale(1, 1);
    tl.key(s.body, 119).scale(1, 1);
}

// Reactions call this last, with fi their final frame. Display 0 brings back the white plate, the
// plain head and the arms without fists. The figure bone is keyed apart from the others because it
// has no picture to display.
void rest(Timeline& tl, const SignBones& s, int fi) {
    tl.key(s.fig, fi).pos(0, 0).turn(0).scale(1);
    for (const std::string* b : {&s.plate, &s.body, &s.head, &s.armL, &s.armR, &s.legL, &s.legR})
        tl.key(*b, fi).pos(0, 0).turn(0).scale(1).display(0);
    tl.key(s.fx, fi).hide();
    tl.key(s.fx2, fi).hide();
}

// The figure rises to 5 by frame 10, slowing with quadOut, and falls until frame 20, gathering
// speed with quadIn. The landing squashes it to 1.1 wide and 0.9 high before it recovers at 26.
// The equal arm keys at 4 and 30 hold the arms up until rest() lowers them.
void jump(Timeline& tl, const SignBones& s) {
    tl.key(s.fig, 0).easing(ease::quadOut);
    tl.key(s.fig, 10).posY(5).scale(1.05, 0.95).easing(ease::quadIn);
    tl.key(s.fig, 20).posY(0).scale(1.1, 0.9).easing(ease::quadOut);
    tl.key(s.fig, 26).scale(1);
    tl.key(s.armL, 4).turn(150);
    tl.key(s.armR, 4).turn(-150);
    tl.key(s.armL, 30).turn(150);
    tl.key(s.armR, 30).turn(-150);
    tl.key(s.head, 2).display(kHeadHappy);
    tl.key(s.plate, 2).display(kPlateGold);
    tl.key(s.fx, 6).display(kSparkles).pos(0, 8).scale(0.4);
    tl.key(s.fx, 20).pos(0, 12).scale(1.2).turn(20);
    tl.key(s.fx, 34).pos(0, 14).scale(1.3).turn(40);
    rest(tl, s, 39);
}

void spin(Timeline& tl, const SignBones& s) {
    tl.key(s.fig, 0).easing(ease::sineInOut);
    // Taking the x scale from 1 to -1 passes through 0 and looks like half a turn of a flat
    // picture. With flips at 12, 24 and 36, and rest() back at 1 on frame 47, the figure makes two
    // full turns.
    tl.key(s.fig, 12).scale(-1, 1).posY(2);
    tl.key(s.fig, 24).scale(1, 1).posY(0);
    tl.key(s.fig, 36).scale(-1, 1).posY(2);
    tl.key(s.armL, 2).turn(90);
    tl.key(s.armR, 2).turn(-90);
    tl.key(s.head, 2).display(kHeadHappy);
    tl.key(s.fx, 14).display(kHeart).pos(6, 8).scale(0.3);
    tl.key(s.fx, 30).pos(9, 16).scale(1.1);
    tl.key(s.fx, 44).pos(10, 19).scale(1.2);
    rest(tl, s, 47);
}

void wave(Timeline& tl, const SignBones& s) {
    tl.key(s.head, 2).display(kHeadHappy);
    tl.key(s.plate, 2).display(kPlateGold);
    // The keys fall on frames 4, 16, 28 and 40. On even steps the arms are at 170 and -120, on odd
    // steps at 120 and -170, so they take turns at being the higher one. The last key has to stay
    // ahead of rest() on frame 59.
    for (int i = 0; i < 4; ++i) {
        int f = 4 + i * 12;
        tl.key(s.armL, f).turn(i % 2 ? 120 : 170).display(1);
        tl.key(s.armR, f).turn(i % 2 ? -170 : -120).display(1);
        tl.key(s.plate, f).posY(i % 2 ? 0 : 1.5);
    }
    tl.key(s.fx, 4).display(kStar).pos(-9, 8).scale(0.5);
    tl.key(s.fx, 50).pos(-11, 12).scale(0.9).turn(180);
    tl.key(s.fx2, 16).display(kSparkles).pos(9, 10).scale(0.6);
    tl.key(s.fx2, 50).pos(10, 14).scale(1.1);
    rest(tl, s, 59);
}

void stomp(Timeline& tl, const SignBones& s) {
    tl.key(s.plate, 0).display(kPlateRed);
    tl.key(s.head, 0).display(kHeadAngry);
    // Three steps of 10 frames, each lifting the figure by 2 halfway through. The left leg turns
    // to -25 on steps 0 and 2 and the right leg to 25 on step 1, while the other goes back to 0.
    for (int i = 0; i < 3; ++i) {
        int f = i * 10;
        tl.key(s.fig, f).posY(0).easing(ease::quadOut);
        tl.key(s.fig, f + 5).posY(2).easing(ease::quadIn);
        tl.key(s.legL, f).turn(i % 2 ? 0 : -25);
        tl.key(s.legR, f).turn(i % 2 ? 25 : 0);
    }
    tl.key(s.armL, 2).turn(-45).display(1);
    tl.key(s.armR, 2).turn(45).display(1);
    tl.key(s.fx, 2).display(kAnger).pos(8, 10).scale(0.6);
    tl.key(s.fx, 10).scale(1.1);
    tl.key(s.fx, 18).scale(0.8);
    tl.key(s.fx, 26).scale(1.1);
    rest(tl, s, 39);
}

void shakeFist(Timeline& tl, const SignBones& s) {
    tl.key(s.plate, 0).display(kPlateRed);
    tl.key(s.head, 0).display(kHeadAngry);
    tl.key(s.armL, 0).turn(-30).display(1);
    // Five keys 8 frames apart, on frames 2 to 34, swing the fist between -170 and -140 and rock
    // the plate 6 each way in time with it.
    for (int i = 0; i < 5; ++i) {
        int f = 2 + i * 8;
        tl.key(s.armR, f).turn(i % 2 ? -140 : -170).display(1);
        tl.key(s.plate, f).turn(i % 2 ? -6 : 6);
    }
    tl.key(s.fx, 4).display(kSteam).pos(-6, 12).scale(0.4);
    tl.key(s.fx, 24).pos(-8, 18).scale(1.1);
    tl.key(s.fx, 40).pos(-9, 22).scale(1.3);
    tl.key(s.fx2, 14).display(kSteam).pos(7, 12).scale(0.4);
    tl.key(s.fx2, 40).pos(9, 20).scale(1.2);
    rest(tl, s, 49);
}

void attack(Timeline& tl, const SignBones& s) {
    // The figure jumps out of its plate and punches at the viewer.
    tl.key(s.plate, 0).display(kPlateRed);
    tl.key(s.head, 0).display(kHeadAngry);
    tl.key(s.fig, 0).easing(ease::quadIn);
    tl.key(s.fig, 8).scale(1.6).posY(3).easing(ease::linear);
    // Same size and height as on frame 8, so the figure stays enlarged for 14 frames while the
    // punches are thrown.
    tl.key(s.fig, 22).scale(1.6).posY(3).easing(ease::quadOut);
    tl.key(s.armR, 6).turn(-60).display(1);
    // The arm picture lies along its y axis from the shoulder, so a y scale of 1.4 makes it reach
    // further without getting thicker. The punches land at 10 and 18, with the arm drawn in at 14,
    // and the plate jolts on the same three frames.
    tl.key(s.armR, 10).turn(-100).scale(1, 1.4).display(1);
    tl.key(s.armR, 14).turn(-60).scale(1).display(1);
    tl.key(s.armR, 18).turn(-100).scale(1, 1.4).display(1);
    tl.key(s.armL, 6).turn(50).display(1);
    tl.key(s.plate, 10).turn(8);
    tl.key(s.plate, 14).turn(-8);
    tl.key(s.plate, 18).turn(6);
    tl.key(s.fx, 10).display(kStar).pos(12, 8).scale(0.5);
    tl.key(s.fx, 20).pos(14, 9).scale(1.3);
    rest(tl, s, 39);
}

}  // namespace

ArmatureBuilder sign(int kind) {
    // Only kind 1 gives the women's sign; any other value gives the men's.
    const bool woman = kind == 1;
    ArmatureBuilder b(woman ? "eve_0_0" : "adam_0_0");
    const Rgba col = woman ? pal::pink : pal::blue;
    const SignBones s;
    // Returns the name under which a bone lists the drawing, so pictures can be written straight
    // into the bone lists below.
    auto pic = [&](const std::string& part, int w, int h, Pivot pivot, armature::Painter draw) {
        return b.picture(part, w, h, pivot, std::move(draw));
    };
    b.bone(
        s.plate, "", {}, 0,
        {pic("plate_white", 34, 34, armature::kCentre, [](Canvas& c) { plate(c, pal::white); }),
         pic("plate_red", 34, 34, armature::kCentre, [](Canvas& c) { plate(c, pal::pinkLight); }),
         pic("plate_gold", 34, 34, armature::kCentre,
             [](Canvas& c) { plate(c, pal::yellowLight); })});
    // Has no picture: through it one key moves, turns or scales the whole pictogram while the
    // plate stays put. The effects hang from the plate instead, so they do not flip or stretch
    // with the figure.
    b.bone(s.fig, s.plate, armature::Transform::at(0, -2), 1, {});
    b.bone(s.body, s.fig, {}, 3,
           {pic("body", 12, 12, Pivot::at(6, 3, 12, 12), [col, woman](Canvas& c) {
               if (woman)
                   c.fillPolygon({{6, 1}, {6, 1}, {10.5f, 10}, {1.5f, 10}}, col);
               else
                   c.fillRoundRect(2, 1, 8, 9, 2, col);
               c.fillRect(4, 0, 4, 2, col);
               c.outline(pal::ink);
           })});
    b.bone(s.head, s.body, armature::Transform::at(0, 7), 4,
           {pic("head", 9, 9, Pivot::at(4.5, 0.5, 9, 9),
                [col](Canvas& c) { headPicture(c, col, kHeadPlain); }),
            pic("head_happy", 9, 9, Pivot::at(4.5, 0.5, 9, 9),
                [col](Canvas& c) { headPicture(c, col, kHeadHappy); }),
            pic("head_angry", 9, 9, Pivot::at(4.5, 0.5, 9, 9),
                [](Canvas& c) { headPicture(c, pal::red, kHeadAngry); })});
    // Pivot heights count from the bottom edge, canvas rows from the top. For len 7 the picture is
    // 5 by 9 with its pivot at height 8, near the top, and the fist is drawn at row 6.5, towards
    // the far end, so a turn swings the limb from its shoulder or hip.
    auto limb = [&](const std::string& part, int len, bool fist) {
        return pic(part, 5, len + 2, Pivot::at(2.5, len + 1, 5, len + 2), [=](Canvas& c) {
            c.fillRect(1, 1, 3, len - 1, col);
            if (fist)
                c.fillEllipse(2.5f, len - 0.5f, 2, 2, col);
            c.outline(pal::ink);
        });
    };
    // The order of the two pictures matters: display(1) in the movements means the fist.
    for (const auto& [name, x] : {std::pair{s.armL, -4.5}, {s.armR, 4.5}})
        b.bone(name, s.body, armature::Transform::at(x, 5.5), 2,
               {limb("arm", 7, false), limb("fist", 7, true)});
    for (const auto& [name, x] : {std::pair{s.legL, -1.8}, {s.legR, 1.8}})
        b.bone(name, s.body, armature::Transform::at(x, -2.5), 2, {limb("leg", 7, false)});
    std::vector<std::string> effects;
    // Each drawing captures e by value, as it needs its own number even if it is run after the
    // loop has moved on.
    for (int e = kSparkles; e <= kStar; ++e)
        effects.push_back(pic("effect_" + std::to_string(e), 16, 16, armature::kCentre,
                              [e](Canvas& c) { effect(c, e); }));
    // Both bones use the same list, so two effects can be on show at once, as the star and the
    // sparkles are in wave(). They start at -1, which is no index in the list, and a movement
    // brings them in with display().
    b.bone(s.fx, s.plate, {}, 6, effects, -1);
    b.bone(s.fx2, s.plate, {}, 6, effects, -1);

    // Reaction numbers: 0 idle, 1..3 cheering, 4 and 5 frowning, 6 the attack.
    idle(b.movement(__satName[0], 120, true), s);
    jump(b.movement(__satName[1], 40, false), s);
    spin(b.movement(__satName[2], 48, false), s);
    wave(b.movement(__satName[3], 60, false), s);
    stomp(b.movement(__satName[4], 40, false), s);
    shakeFist(b.movement(__satName[5], 50, false), s);
    attack(b.movement(__satName[6], 40, false), s);
    return b;
}

}  // namespace actors

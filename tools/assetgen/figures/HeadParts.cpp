// Heads with their hair, and the faces drawn over them. The head is painted from the neck (its
// centre is 7 up); the face from its centre, 6 above the neck, with the eyes 1 up and the mouth
// 2 down.
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/figures/PartPainters.h"
#include "tools/assetgen/figures/Rig.h"

namespace figures::paint {

namespace {

using art::Rgba;
namespace pal = art::pal;
using art::shade;

constexpr Rgba kTear{150, 210, 255, 255};
constexpr Rgba kMouth{150, 40, 52, 255};
constexpr Rgba kBlush{246, 140, 150, 255};

// Runs before the neck and skull are painted, so long hair shows only where it sticks out beside
// them. The other styles put nothing behind the head.
void hairBack(Pen& p, Hair h, Rgba c) {
    if (h == Hair::Long)
        p.rect(-7.5, 0.5, 7.5, 10, shade(c, 0.85f));
}

// Paints the hair that lies over the skull, after head() has laid down skin and beard. Scarf is
// empty here because head() paints the cloth itself and skips this call.
void hairFront(Pen& p, Hair h, Rgba c) {
    const Rgba dark = shade(c, 0.75f);
    // Base shared by several styles, painted first so that a bun or tails land on top. Its crown
    // reaches 10.5 + 3.6 = 14.1, above the skull's top at 7 + 6.2 = 13.2, so no skin shows over
    // the hair.
    auto cap = [&] {
        p.ellipse(0, 10.5, 6.6, 3.6, c);
        p.rect(-6, 8.5, 6, 10, c);
        p.rect(-6.5, 5.5, -5, 9, c);
        p.rect(5, 5.5, 6.5, 9, c);
        p.rect(-3, 8.5, -2, 9.5, dark);
        p.rect(2, 8.5, 3, 9.5, dark);
    };
    switch (h) {
        case Hair::Short:
        case Hair::Long:
            cap();
            break;
        case Hair::Bald:
            // These are the cap's two side strips at the same coordinates, without the crown.
            p.rect(-6.5, 5.5, -5, 9, c);
            p.rect(5, 5.5, 6.5, 9, c);
            break;
        case Hair::Bun:
            cap();
            p.ellipse(0, 14, 2.8, 2.5, c);
            break;
        case Hair::Pigtails:
            cap();
            p.ellipse(-8, 5, 2.2, 3, c);
            p.ellipse(8, 5, 2.2, 3, c);
            p.rect(-7, 7.5, -6, 8.5, pal::pink);
            p.rect(6, 7.5, 7, 8.5, pal::pink);
            break;
        case Hair::Mohawk:
            p.rect(-1.5, 10, 1.5, 16, c);
            p.dot(-2.5, 14, c);
            p.dot(1.5, 15, c);
            break;
        case Hair::Curly:
            // Five curls, at -5, -2.5, 0, 2.5 and 5. These steps are exact in binary, so x == 0
            // does match the middle curl, which is raised to 12.2.
            for (double x = -5; x <= 5.1; x += 2.5)
                p.ellipse(x, 11 + (x == 0 ? 1.2 : 0), 2.2, 2.2, c);
            p.ellipse(-6, 8, 1.6, 1.8, c);
            p.ellipse(6, 8, 1.6, 1.8, c);
            break;
        case Hair::Ponytail:
            cap();
            p.poly({{4, 11}, {7, 10}, {9.5f, 3}, {7.5f, 2.5f}}, c);
            break;
        case Hair::Scarf:
            break;
        case Hair::None:
            break;
    }
}

void glasses(Pen& p) {
    for (double x : {-3.5, 1.5}) {
        p.rect(x, 5.5, x + 2.5, 8.5, pal::ink);
        p.rect(x + 0.5, 6, x + 2, 8, pal::tealLight);
    }
    // The bridge fills the gap between the frames: the left one ends at -3.5 + 2.5 = -1 and the
    // right one starts at 1.5.
    p.rect(-1, 7.5, 1.5, 8, pal::ink);
}

void eyesDots(Pen& p, double y = 0.5) {
    p.rect(-3, y, -2, y + 2, pal::ink);
    p.rect(2, y, 3, y + 2, pal::ink);
}

// y is the bottom of the middle bar; the corners sit one unit higher, which turns the mouth up.
void smile(Pen& p, double y = -2.5) {
    p.rect(-1, y, 1, y + 1, pal::ink);
    p.dot(-2, y + 1, pal::ink);
    p.dot(1, y + 1, pal::ink);
}

// There is no default case, so an expression that isn't listed leaves the face empty. The creature
// faces below fall back to open eyes instead.
void humanFace(Pen& p, int e) {
    const double ex = 2.5;
    switch (e) {
        case kCalm:
            eyesDots(p);
            smile(p);
            break;
        case kBlink:
            p.rect(-ex - 1, 1, -ex + 1, 2, pal::ink);
            p.rect(ex - 1, 1, ex + 1, 2, pal::ink);
            smile(p);
            break;
        case kWorried:
            eyesDots(p);
            // The brows are higher at their inner ends, 3.5 against 3, and that slant is what
            // reads as worry.
            p.dot(-ex - 1, 3, pal::ink);
            p.dot(-ex, 3.5, pal::ink);
            p.dot(ex - 1, 3.5, pal::ink);
            p.dot(ex, 3, pal::ink);
            p.rect(-1.5, -2.5, 1.5, -1.5, pal::ink);
            p.dot(-2, -2.5, pal::ink);
            p.ellipse(ex + 2.5, 1.5, 0.9, 1.3, kTear);
            break;
        case kPanic:
            p.rect(-ex - 1, 0, -ex + 1, 2.5, pal::white);
            p.rect(ex - 1, 0, ex + 1, 2.5, pal::white);
            p.dot(-ex, 0.5, pal::ink);
            p.dot(ex - 1, 0.5, pal::ink);
            p.ellipse(0, -2.3, 1.6, 1.5, kMouth);
            p.ellipse(-ex - 2.5, 2, 0.9, 1.3, kTear);
            p.ellipse(ex + 2.5, 2, 0.9, 1.3, kTear);
            break;
        case kPained:
            p.stroke(-ex - 1, 2, -ex + 0.5, 1, 0.5, pal::ink);
            p.stroke(-ex + 0.5, 1, -ex - 1, 0, 0.5, pal::ink);
            p.stroke(ex + 1, 2, ex - 0.5, 1, 0.5, pal::ink);
            p.stroke(ex - 0.5, 1, ex + 1, 0, 0.5, pal::ink);
            // Visits -2, -1, 0 and 1 and alternates the height between -2.5 and -2, giving a
            // clenched zigzag mouth.
            for (double x = -2; x < 2; x += 1)
                p.dot(x, x == -2 || x == 0 ? -2.5 : -2, pal::ink);
            p.dot(-ex, -1, kTear);
            p.dot(ex - 1, -1, kTear);
            break;
        case kHappy:
            p.dot(-ex - 1, 1, pal::ink);
            p.dot(-ex, 2, pal::ink);
            p.dot(-ex + 1, 1, pal::ink);
            p.dot(ex - 2, 1, pal::ink);
            p.dot(ex - 1, 2, pal::ink);
            p.dot(ex, 1, pal::ink);
            p.ellipse(0, -2.2, 2, 1.4, kMouth);
            p.rect(-2, -1.5, 2, -0.8, pal::ink);
            p.ellipse(-ex - 2, -0.8, 1, 0.7, kBlush);
            p.ellipse(ex + 2, -0.8, 1, 0.7, kBlush);
            break;
    }
}

// Eyes, mouth and tear are chosen in separate steps, so a new expression has to be considered in
// each of them. One that isn't named gets open eyes and the small flat mouth.
void bigEyes(Pen& p, int e) {
    // Creatures: round eyes that say everything.
    auto eye = [&](double x, double r, double px, double py) {
        p.ellipse(x, 1, r, r, pal::white);
        p.ellipse(x + px, 1 + py, r * 0.5, r * 0.5, pal::ink);
    };
    switch (e) {
        case kBlink:
            p.rect(-5, 1, -2, 2, pal::ink);
            p.rect(2, 1, 5, 2, pal::ink);
            break;
        case kPained:
            p.stroke(-5, 2.5, -2, -0.5, 0.5, pal::ink);
            p.stroke(-5, -0.5, -2, 2.5, 0.5, pal::ink);
            p.stroke(2, 2.5, 5, -0.5, 0.5, pal::ink);
            p.stroke(2, -0.5, 5, 2.5, 0.5, pal::ink);
            break;
        case kHappy:
            p.stroke(-5, 1, -3.5, 2.5, 0.5, pal::ink);
            p.stroke(-3.5, 2.5, -2, 1, 0.5, pal::ink);
            p.stroke(2, 1, 3.5, 2.5, 0.5, pal::ink);
            p.stroke(3.5, 2.5, 5, 1, 0.5, pal::ink);
            break;
        default:
            // Arguments are centre, radius and pupil offset. Worry moves the left pupil by 0.4 and
            // the right by -0.4, so both turn inwards. Panic widens the white from 2 to 2.4 and
            // centres the pupil; otherwise it sits 0.3 low.
            eye(-3.5, e == kPanic ? 2.4 : 2, e == kWorried ? 0.4 : 0, e == kPanic ? 0 : -0.3);
            eye(3.5, e == kPanic ? 2.4 : 2, e == kWorried ? -0.4 : 0, e == kPanic ? 0 : -0.3);
            break;
    }
    if (e == kPanic || e == kPained)
        p.ellipse(0, -2.8, 1.8, 1.2, kMouth);
    else if (e == kHappy)
        p.ellipse(0, -2.5, 2.2, 1.2, kMouth);
    else
        p.rect(-1, -3, 1, -2, pal::ink);
    if (e == kWorried || e == kPanic)
        p.ellipse(5.8, 2.5, 0.9, 1.3, kTear);
}

// Blink and happy share the same closed eyes and differ only in the mouth. Unlike the big eyes,
// panic sheds no tear here.
void alienEyes(Pen& p, int e) {
    if (e == kBlink || e == kHappy) {
        p.rect(-4, 1, -1.5, 2, pal::ink);
        p.rect(1.5, 1, 4, 2, pal::ink);
    } else if (e == kPained) {
        p.stroke(-4, 2.5, -1.5, 0, 0.5, pal::black);
        p.stroke(-4, 0, -1.5, 2.5, 0.5, pal::black);
        p.stroke(1.5, 2.5, 4, 0, 0.5, pal::black);
        p.stroke(1.5, 0, 4, 2.5, 0.5, pal::black);
    } else {
        double r = e == kPanic ? 2.2 : 1.8;
        p.ellipse(-2.7, 1, r, r * 1.35, pal::black);
        p.ellipse(2.7, 1, r, r * 1.35, pal::black);
        // Both glints sit half a unit left of their eye's centre (-2.7 and 2.7), as if lit from
        // one side, so they are deliberately not mirrored.
        p.fine(-3.2, 2, pal::white);
        p.fine(2.2, 2, pal::white);
    }
    if (e == kPanic)
        p.ellipse(0, -2.6, 1, 1, kMouth);
    else if (e == kHappy)
        smile(p, -3);
    else
        p.rect(-0.5, -2.5, 0.5, -2, pal::greenDark);
    if (e == kWorried)
        p.ellipse(4.5, 2.5, 0.8, 1.2, kTear);
}

void animalFace(Pen& p, int e, bool cat) {
    // The dog's eyes sit one unit higher than the cat's, which leaves room for its nose and
    // muzzle.
    const double ey = cat ? 1 : 2;
    if (e == kBlink || e == kHappy) {
        p.rect(-3.2, ey, -1.2, ey + 1, pal::ink);
        p.rect(1.2, ey, 3.2, ey + 1, pal::ink);
    } else if (e == kPained) {
        p.stroke(-3.2, ey + 1.5, -1.2, ey - 0.5, 0.5, pal::ink);
        p.stroke(-3.2, ey - 0.5, -1.2, ey + 1.5, 0.5, pal::ink);
        p.stroke(1.2, ey + 1.5, 3.2, ey - 0.5, 0.5, pal::ink);
        p.stroke(1.2, ey - 0.5, 3.2, ey + 1.5, 0.5, pal::ink);
    } else {
        double h = e == kPanic ? 2.5 : 2;
        p.rect(-3, ey - 0.5, -1.5, ey - 0.5 + h, pal::ink);
        p.rect(1.5, ey - 0.5, 3, ey - 0.5 + h, pal::ink);
    }
    if (cat) {
        p.rect(-0.5, -1, 0.5, 0, kBlush);
        p.dot(-1.5, -2, pal::ink);
        p.dot(0.5, -2, pal::ink);
        for (double y : {-0.5, -1.5}) {
            p.rect(-6.5, y, -4, y + 0.5, pal::ink);
            p.rect(4, y, 6.5, y + 0.5, pal::ink);
        }
    } else {
        // In head coordinates the nose is at 6 - 1.2 = 4.8, inside the muzzle that head() paints
        // around 3.5.
        p.ellipse(0, -1.2, 1.3, 0.9, pal::black);
        p.dot(-0.5, -3, pal::ink);
    }
    // The tongue and the open mouth come after the muzzle marks because they are added to them,
    // not drawn in their place.
    if (e == kHappy)
        p.rect(-0.8, -4, 0.8, -2.5, kBlush);
    if (e == kPanic)
        p.ellipse(0, -3.2, 1.2, 0.9, kMouth);
    if (e == kWorried || e == kPanic)
        p.ellipse(5, 2.5, 0.8, 1.2, kTear);
}

}  // namespace

// Paints the head without its face. Display 1 is the alternate version and any other value gives
// the normal one. On a human head the alternate changes the hair; on the others it changes
// colours, and the dog's ears too.
void head(Pen& p, const Look& l, int display) {
    const Hair hair = display == 1 ? l.hairAlt : l.hair;
    // When both displays use the same hairstyle, the colour is lightened by 1.3 so that the
    // alternate hair can still be told apart.
    const Rgba hc = display == 1 && l.hairAlt == l.hair ? shade(l.hairColour, 1.3f) : l.hairColour;
    switch (l.head) {
        case HeadStyle::Human:
            hairBack(p, hair, hc);
            p.rect(-1.5, -1, 1.5, 2, shade(l.skin, 0.88f));
            p.ellipse(-6, 6.5, 1.3, 1.6, l.skin);
            p.ellipse(6, 6.5, 1.3, 1.6, l.skin);
            p.ellipse(0, 7, 6, 6.2, l.skin);
            p.rect(-4, 9, -3, 10, shade(l.skin, 1.15f));
            if (l.beard) {
                // The beard follows the hair colour, including the alternate shade. The face goes
                // on top later: a smile's bar lands at 3.5 to 4.5, directly under the darker strip
                // at 4.5 to 5.5.
                p.ellipse(0, 3.2, 5.2, 3.4, hc);
                p.rect(-2.5, 4.5, 2.5, 5.5, shade(hc, 0.85f));
            }
            if (hair == Hair::Scarf) {
                // The cloth takes the trim colour, not the hair colour. The test is on the hair
                // chosen for this display, so a look with another alternate style takes the scarf
                // off on display 1.
                p.ellipse(0, 10.5, 7, 4.2, l.trim);
                p.rect(-7, 7, -5.5, 10, l.trim);
                p.rect(5.5, 7, 7, 10, l.trim);
                p.ellipse(6, 13, 1.8, 1.4, shade(l.trim, 0.8f));
                // Gives three spots, at -4, -1 and 2; the next step, 5, is past the bound.
                for (double x = -4; x <= 4; x += 3)
                    p.dot(x, 11.5, pal::white);
            } else {
                hairFront(p, hair, hc);
            }
            if (l.glasses)
                glasses(p);
            if (l.face == FaceStyle::Alien)
                p.ellipse(0, 8, 7, 6.5, l.skin);
            break;
        case HeadStyle::Dome: {
            const Rgba c = display == 1 ? l.topAlt : l.top;
            bool wide = l.body == BodyStyle::Sheet;
            // The dome is centred at 4 instead of 7, so it reaches below the neck and merges with
            // the body. With a Sheet body it is 10 wide to each side instead of 8.5.
            p.ellipse(0, 4, wide ? 10 : 8.5, wide ? 7.5 : 8, c);
            p.ellipse(-4, 8, 1.5, 1.2, shade(c, 1.4f));
            break;
        }
        case HeadStyle::Dog: {
            const Rgba c = display == 1 ? l.topAlt : l.top;
            p.ellipse(0, 6, 5.5, 5, c);
            // The alternate ears stand up and the normal ones hang. Both are painted after the
            // skull, so they lie over it.
            if (display == 1) {
                p.poly({{-5, 8}, {-3, 10}, {-6, 13}}, l.trim);
                p.poly({{5, 8}, {3, 10}, {6, 13}}, l.trim);
            } else {
                p.ellipse(-5.5, 5, 2, 4, l.trim);
                p.ellipse(5.5, 5, 2, 4, l.trim);
            }
            // On display 1 the head already has the topAlt colour, so the muzzle switches to white
            // or it would disappear into the head.
            p.ellipse(0, 3.5, 3.2, 2.3, l.topAlt == c ? pal::white : l.topAlt);
            break;
        }
        case HeadStyle::Cat: {
            const Rgba c = display == 1 ? l.topAlt : l.top;
            // The ears go first so that the skull covers their lower edges.
            p.poly({{-6, 8}, {-2.5f, 10.5f}, {-5.5f, 13}}, c);
            p.poly({{6, 8}, {2.5f, 10.5f}, {5.5f, 13}}, c);
            p.ellipse(0, 6, 6.2, 5.4, c);
            p.ellipse(0, 4, 3.5, 2.3, pal::white);
            p.rect(-1, 9, 1, 11, shade(c, 0.8f));
            break;
        }
        case HeadStyle::Glass: {
            p.ellipse(0, 5.5, 4, 4, l.skin);
            p.rect(-0.5, 9, 0.5, 11, l.skin);
            p.ellipse(0, 11.5, 1, 1, pal::yellow);
            art::Rgba glass = display == 1 ? Rgba{255, 220, 160, 90} : Rgba{150, 220, 255, 90};
            p.ellipse(0, 4, 7.5, 7.5, glass);
            // The skull is painted again over the translucent glass so that the face sits on
            // untinted skin. The stalk and its light are not repeated and keep the tint.
            p.ellipse(0, 5.5, 4, 4, l.skin);
            p.rect(-4, 8, -3, 10, Rgba{255, 255, 255, 200});
            p.rect(-8, -1, 8, 0.5, l.trim);
            break;
        }
        case HeadStyle::Egg:
            p.rect(-0.8, -1, 0.8, 2, shade(l.top, 0.8f));
            p.ellipse(0, 7, 5, 6.5, display == 1 ? l.topAlt : l.top);
            break;
    }
}

// The face style is chosen apart from the head style, so one set of eyes can serve several heads:
// Alien is used on both a Human and a Glass head.
void face(Pen& p, const Look& l, int expression) {
    switch (l.face) {
        case FaceStyle::Human:
            humanFace(p, expression);
            break;
        case FaceStyle::Big:
            bigEyes(p, expression);
            break;
        case FaceStyle::Alien:
            alienEyes(p, expression);
            break;
        case FaceStyle::Dog:
            animalFace(p, expression, false);
            break;
        case FaceStyle::Cat:
            animalFace(p, expression, true);
            break;
        case FaceStyle::Blank: {
            // A mannequin has no face; a faint line shows which way it looks, and a mark for
            // the expression the pose asks for.
            const Rgba mark = shade(l.top, 0.8f);
            p.rect(-0.5, -1.5, 0.5, 1, mark);
            // Calm and happy share the wide mark. Blink moves the mark up to eye height, and
            // everything else gets the shorter, lower one.
            if (expression == kHappy || expression == kCalm)
                p.rect(-1.5, -2.5, 1.5, -2, mark);
            else if (expression != kBlink)
                p.rect(-1, -3, 1, -2.5, mark);
            else
                p.rect(-2, 1, 2, 1.5, mark);
            break;
        }
    }
}

}  // namespace figures::paint

// Torsos, legs and arms of the cast. Coordinates are rig pixels from the part's joint: the body
// from the hips (the neck is 12 up), a leg or an arm from its top (the foot is 13 down, the hand
// 11 down).
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/figures/PartPainters.h"
#include "tools/assetgen/figures/Rig.h"

namespace figures::paint {

namespace {

using art::Rgba;
namespace pal = art::pal;
using art::shade;

// Paints a trapezoid from the shoulders down to the waist, with a light and a dark strip. The
// defaults fit a plain upper body; styles with a skirt raise the bottom and paint the skirt over
// that edge.
void torso(Pen& p, Rgba c, double shoulder = 6, double waist = 5, double top = 12.5,
           double bottom = -1) {
    p.poly({{static_cast<float>(-shoulder), static_cast<float>(top)},
            {static_cast<float>(shoulder), static_cast<float>(top)},
            {static_cast<float>(waist), static_cast<float>(bottom)},
            {static_cast<float>(-waist), static_cast<float>(bottom)}},
           c);
    // Light from the upper left.
    p.rect(-shoulder + 1, 7, -shoulder + 2, top - 1, shade(c, 1.18f));
    // Measured from the waist, the narrow end, so the strip stays inside the slanting side all the
    // way up. The light strip above starts at 7 and needs a top above 8 to have any height; the
    // lowest in use is 10.5.
    p.rect(waist - 1, bottom + 1, waist, top - 2, shade(c, 0.82f));
}

// Covers the hem of the top from -1 to 1.5, so it has to come after torso.
void belt(Pen& p, Rgba trousers) {
    p.rect(-5, -1, 5, 1.5, trousers);
    p.rect(-5, 0.5, 5, 1.5, shade(trousers, 0.7f));
    p.rect(-1, 0.5, 1, 1.5, pal::yellowDark);
}

void stars(Pen& p, Rgba c, double x0, double x1, double y0, double y1) {
    // Fractions of the box, not positions. In the robe's box, -7 to 7 by -8 to 11, the spot {0.5,
    // 0.6} lands at (0, 3.4). Being fixed, they give the same stars each time the part is painted.
    static const double kSpots[][2] = {{0.2, 0.3},  {0.7, 0.15}, {0.5, 0.6},
                                       {0.15, 0.8}, {0.85, 0.7}, {0.4, 0.95}};
    for (const auto& s : kSpots)
        p.dot(x0 + (x1 - x0) * s[0], y0 + (y1 - y0) * s[1], c);
}

Rgba skinOrFur(const Look& l) {
    // The body is asked first, so a furry figure gets its second colour whatever arms it has.
    if (l.body == BodyStyle::Furry)
        return l.topAlt;
    if (l.arms == ArmStyle::Claw)
        return pal::grey;
    return l.skin;
}

void handAt(Pen& p, const Look& l, int kind, double y = -11) {
    // Paws take the second colour even when the body isn't furry.
    Rgba c = l.arms == ArmStyle::Paw ? l.topAlt : skinOrFur(l);
    switch (kind) {
        case kFist:
            p.ellipse(0, y, 2.1, 2.1, c);
            p.dot(-1, y, shade(c, 0.75f));
            break;
        case kOpenHand:
            p.ellipse(0, y, 1.9, 1.9, c);
            // The two fingers left of the middle stop half a pixel short of the others: with y at
            // -11 they reach -13.5 and the others -14. The thumb is painted on the right for
            // either arm, since arm is not told which side it is painting.
            for (double fx : {-2.0, -0.8, 0.4, 1.6})
                p.rect(fx, y - 3 + (fx < 0 ? 0.5 : 0), fx + 0.8, y - 1, c);
            p.rect(2, y - 0.5, 3, y + 0.5, c);
            break;
        // Any kind other than a fist or an open hand becomes a plain round one.
        default:
            p.ellipse(0, y, 1.6, 1.6, c);
            break;
    }
}

}  // namespace

void body(Pen& p, const Look& l, int display) {
    // Display 1 swaps in the second colour before anything is painted, while display 2 paints as
    // usual and is striped at the very end.
    const Rgba top = display == 1 ? l.topAlt : l.top;
    const Rgba dark = shade(top, 0.75f);
    switch (l.body) {
        case BodyStyle::Shirt:
            torso(p, top);
            p.dot(-1.5, 11.5, l.trim);
            p.dot(0.5, 11.5, l.trim);
            p.rect(-1, 10.5, 0.5, 11.5, shade(l.skin, 0.9f));
            // The leg style decides what joins on at the hips: bare legs get a skirt flaring out
            // to 7 at -4, all others a belted trouser top. Suit and Cardigan make the same choice.
            if (l.legs != LegStyle::Bare)
                belt(p, l.bottom);
            else
                p.poly({{-5.5f, 1.5f}, {5.5f, 1.5f}, {7, -4}, {-7, -4}}, l.bottom);
            break;
        case BodyStyle::Dress:
            // The bodice stops at 4 and the skirt starts at 4.5, so they overlap, and the sash
            // from 4 to 5.5 hides the join.
            torso(p, top, 5.5, 4.5, 12.5, 4);
            p.poly({{-4.5f, 4.5f}, {4.5f, 4.5f}, {8.5f, -5}, {-8.5f, -5}}, top);
            p.rect(-8, -5, 8, -4, l.trim);
            p.rect(-4.5, 4, 4.5, 5.5, l.bottom);
            p.rect(-1.5, 10.5, 1.5, 12.5, l.skin);
            break;
        case BodyStyle::Suit:
            torso(p, top);
            // Built up in layers: a wedge of shirt, dark lapels that narrow it from both sides,
            // then the tie on top.
            p.poly({{-2.5f, 12.5f}, {2.5f, 12.5f}, {0, 5}}, l.trim);
            p.poly({{-2.5f, 12.5f}, {-1, 12.5f}, {0, 5}, {-1.5f, 6}}, dark);
            p.poly({{2.5f, 12.5f}, {1, 12.5f}, {0, 5}, {1.5f, 6}}, dark);
            if (l.tie) {
                p.rect(-0.5, 6, 0.5, 11.5, pal::red);
                p.rect(-1, 11, 1, 12, pal::redDark);
            }
            p.dot(-0.5, 3, shade(top, 1.4f));
            p.dot(-0.5, 1, shade(top, 1.4f));
            if (l.legs == LegStyle::Bare)
                p.poly({{-5.5f, 1.5f}, {5.5f, 1.5f}, {6, -4}, {-6, -4}}, l.bottom);
            else
                belt(p, l.bottom);
            break;
        case BodyStyle::Tank:
            // A wide torso in skin colour goes first, and a narrower, lower one in the shirt's
            // colour over it. What is left uncovered makes the bare shoulders and neck; two straps
            // then bridge the gap from 10.5 to 12.5.
            torso(p, l.skin, 7.5, 5, 12.5);
            torso(p, top, 5, 4.5, 10.5);
            p.rect(-4, 10.5, -3, 12.5, top);
            p.rect(3, 10.5, 4, 12.5, top);
            p.rect(-3, 8, -0.5, 8.5, dark);
            p.rect(0.5, 8, 3, 8.5, dark);
            belt(p, l.bottom);
            break;
        case BodyStyle::Cardigan:
            torso(p, top);
            p.rect(-1.5, 0, 1.5, 12.5, l.trim);
            for (double y : {3.0, 6.0, 9.0})
                p.dot(1, y, shade(top, 0.6f));
            p.rect(-6, 0, -4.5, 1, dark);
            p.rect(4.5, 0, 6, 1, dark);
            if (l.legs == LegStyle::Bare)
                p.poly({{-5.5f, 1}, {5.5f, 1}, {7, -4}, {-7, -4}}, l.bottom);
            else
                belt(p, l.bottom);
            break;
        case BodyStyle::Overalls:
            torso(p, top);
            p.rect(-4, -1, 4, 8, l.bottom);
            p.rect(-4, 7, -2.5, 12.5, l.bottom);
            p.rect(2.5, 7, 4, 12.5, l.bottom);
            p.rect(-2, 3, 2, 6, shade(l.bottom, 0.8f));
            p.dot(-3.5, 7.5, pal::yellowLight);
            p.dot(2.5, 7.5, pal::yellowLight);
            p.rect(-5, -1, 5, 1.5, l.bottom);
            break;
        case BodyStyle::Robe:
            // A single shape down to -11, so just the shoes, which a leg has at -13 to -11, are
            // left below the hem.
            p.poly({{-6, 12.5f}, {6, 12.5f}, {9, -11}, {-9, -11}}, top);
            p.rect(-9, -11, 9, -9.5, l.trim);
            p.rect(-0.5, -11, 0.5, 12, shade(top, 0.8f));
            stars(p, l.trim, -7, 7, -8, 11);
            break;
        case BodyStyle::Gown:
            torso(p, top, 5, 4, 12.5, 4);
            p.poly({{-4, 4.5f}, {4, 4.5f}, {10, -11}, {-10, -11}}, top);
            p.rect(-4.5, 3.5, 4.5, 5, l.trim);
            // Six dots along the hem, from -9 to 6 in steps of 3; x < 9 leaves out the corner.
            for (double x = -9; x < 9; x += 3)
                p.dot(x, -10.5, pal::greyLight);
            p.rect(-1.5, 10.5, 1.5, 12.5, l.skin);
            break;
        case BodyStyle::Tutu:
            torso(p, top, 4.5, 3.5, 12.5, 1);
            p.ellipse(0, 0.5, 10, 2.6, l.trim);
            // Takes whichever of the two top colours the bodice isn't using, so the inner layer
            // stands out from it in display 1 as well.
            p.ellipse(0, 1, 8.5, 1.8, display == 1 ? l.top : l.topAlt);
            for (double x = -9; x <= 8; x += 2)
                p.dot(x, -1.5, shade(l.trim, 0.85f));
            break;
        case BodyStyle::Scrubs:
            torso(p, top);
            p.poly({{-2, 12.5f}, {2, 12.5f}, {0, 8.5f}}, l.skin);
            p.rect(1.5, 5, 4.5, 8, dark);
            p.dot(2.5, 7, l.trim);
            belt(p, l.bottom);
            break;
        case BodyStyle::Jacket:
            torso(p, top);
            p.rect(-2, 0, 2, 12.5, l.trim);
            p.rect(-1, 4, 1, 9, pal::white);
            for (double x : {-5.0, -3.5, 2.5, 4.0})
                p.dot(x, 11, pal::silver);
            // The flare at the hips is painted without asking about the legs, unlike in Shirt,
            // Suit and Cardigan.
            p.poly({{-5.5f, 0.5f}, {5.5f, 0.5f}, {7, -4}, {-7, -4}}, l.bottom);
            break;
        case BodyStyle::Apron:
            torso(p, top);
            p.rect(-4.5, -4, 4.5, 8.5, l.trim);
            p.rect(-3, 8, -2, 12.5, l.trim);
            p.rect(2, 8, 3, 12.5, l.trim);
            p.rect(-2, 2, 2, 4.5, shade(l.trim, 0.8f));
            break;
        case BodyStyle::Hoodie:
            torso(p, top, 6.5, 5.5);
            p.ellipse(0, 12, 5, 1.8, dark);
            p.rect(-3.5, 1, 3.5, 4.5, dark);
            p.rect(-1.5, 8, -1, 11, pal::white);
            p.rect(1, 8, 1.5, 11, pal::white);
            p.rect(-5.5, -1, 5.5, 1, l.bottom);
            break;
        case BodyStyle::Blob:
            p.ellipse(0, 3, 9, 11, top);
            p.ellipse(0, 1, 5.5, 6.5, shade(top, 1.2f));
            p.ellipse(-5, 7, 1.2, 2, shade(top, 1.45f));
            break;
        case BodyStyle::Sheet: {
            std::vector<art::Point> sheet = {{-9, 14}, {9, 14}, {11, -8}};
            // Walks the hem from right to left in steps of 2.75, from 11 to -11, alternating
            // between -8 and -11. That gives four points hanging down, and both ends finish at -8,
            // where the sides come in.
            for (int i = 0; i <= 8; ++i)
                sheet.push_back(
                    {static_cast<float>(11 - i * 2.75), static_cast<float>(i % 2 ? -11 : -8)});
            p.poly(sheet, top);
            p.ellipse(-6, 6, 1.5, 3, shade(top, 1.3f));
            break;
        }
        case BodyStyle::Saucer:
            p.ellipse(0, 6.5, 8, 6, shade(top, 0.9f));
            // The disc is painted over the lower half of the dome, so the dome seems to rise out
            // of it. The seven lights, from -12 to 12, then go on the dark rim.
            p.ellipse(0, 1.5, 15, 4.2, top);
            p.rect(-15, 0.5, 15, 1.5, shade(top, 0.7f));
            for (double x = -12; x <= 12; x += 4)
                p.dot(x, 0.5, pal::yellow);
            p.ellipse(0, -2.5, 6, 1.8, l.trim);
            break;
        case BodyStyle::Furry:
            p.ellipse(0, 6, 6.5, 8, top);
            // If the second colour equals the fur, the belly turns white so it still shows. That
            // also happens in display 1, where top is itself the second colour.
            p.ellipse(0, 5, 4, 5.5, l.topAlt == top ? pal::white : l.topAlt);
            // The tail belongs to the body picture: two strokes joined at (9.5, 4), with a darker
            // tip over the end.
            if (l.head == HeadStyle::Cat) {
                p.stroke(5, 1, 9.5, 4, 1.2, top);
                p.stroke(9.5, 4, 10, 10, 1.2, top);
                p.ellipse(10, 10.5, 1.2, 1.2, shade(top, 0.8f));
            }
            break;
        case BodyStyle::Wooden:
            p.ellipse(0, 8.5, 5, 4.5, top);
            p.rect(-1.5, 2, 1.5, 5, shade(top, 0.85f));
            p.ellipse(0, 1, 4.5, 2.8, top);
            p.rect(-0.5, 4, 0.5, 12, shade(top, 0.75f));
            break;
    }
    if (display == 2) {
        // Stripes across whatever the top is painted in.
        art::Canvas& c = p.canvas();
        // A band is 3 rig pixels, scaled to the canvas. At a detail of 2 it is 6 rows: rows 0 to 5
        // change colour, 6 to 11 stay, and so on.
        int band = 3 * p.detail();
        // Must come after all the painting, because it finds the cloth by exact colour. Shaded
        // strips, trim and skin of another colour keep theirs. If the trim equals the top, stripes
        // in it would be invisible, so a darker tone is used.
        c.recolorIf(l.trim == top ? shade(top, 0.7f) : l.trim,
                    [&](int x, int y) { return c.get(x, y) == top && (y / band) % 2 == 0; });
    }
}

void leg(Pen& p, const Look& l, int display, bool left) {
    const Rgba cloth = display == 1 ? l.bottomAlt : l.bottom;
    const Rgba shoe = display == 1 ? shade(l.shoes, 1.35f) : l.shoes;
    // The sign of the outward side, used to push feet, paws and struts away from the body.
    const double out = left ? -1 : 1;
    auto shoes = [&] {
        // The shoe sticks out 3 on the outer side and 2 on the inner, so the feet point apart. It
        // starts at -11, where the legs that use it end.
        p.rect(left ? -3 : -2, -13, left ? 2 : 3, -11, shoe);
        p.rect(left ? -3 : 1, -12, left ? -2 : 2, -11, shade(shoe, 1.3f));
    };
    switch (l.legs) {
        case LegStyle::Trousers:
            p.rect(-2, -11, 2, 1, cloth);
            // The left leg gets a light outer edge and the right a dark one, in keeping with the
            // torso's light from the upper left.
            p.rect(left ? -2 : 1, -10, left ? -1 : 2, 0, shade(cloth, left ? 1.15f : 0.82f));
            shoes();
            break;
        case LegStyle::Bare:
            p.rect(-1.5, -11, 1.5, 0, l.skin);
            // A strip in the colour of the clothes just above the shoe, which reads as a sock.
            p.rect(-1.5, -11, 1.5, -10, cloth);
            shoes();
            break;
        case LegStyle::Shorts:
            p.rect(-1.5, -11, 1.5, -4, l.skin);
            // Comes after the skin and overlaps it by half a pixel, so no gap opens at the knee.
            p.rect(-2.2, -4.5, 2.2, 1, cloth);
            p.rect(-1.5, -11, 1.5, -10, pal::white);
            shoes();
            break;
        case LegStyle::Hidden:
            // Just a short dark stretch above the shoe, enough to join it to a hem that comes down
            // as far as -11.
            p.rect(-1.5, -11, 1.5, -7, shade(l.top, 0.5f));
            shoes();
            break;
        case LegStyle::Feet:
            p.rect(-1.5, -11, 1.5, -8, l.top);
            p.ellipse(out * 0.8, -12, 2.8, 1.6, display == 1 ? l.topAlt : l.top);
            break;
        case LegStyle::Wisps:
            // Tapers to a point swept 2.5 outward, with no foot at all.
            p.poly({{-2, -6}, {2, -6}, {static_cast<float>(out * 2.5), -12}}, l.top);
            break;
        case LegStyle::Paws:
            p.ellipse(0, -5, 2.6, 5.5, display == 1 ? l.topAlt : l.top);
            // The same white fallback as for the furry belly, so the paws show when both colours
            // are equal.
            p.ellipse(out * 0.8, -11.8, 2.6, 1.6, l.topAlt == l.top ? pal::white : l.topAlt);
            break;
        case LegStyle::Struts:
            p.stroke(0, 0, out * 3, -11, 0.6, l.bottom);
            // The pad is centred on the end of the strut, 3 out, and display 1 lights it up in the
            // trim colour.
            p.rect(out * 3 - 2, -13, out * 3 + 2, -12, display == 1 ? l.trim : l.shoes);
            break;
        case LegStyle::Wooden:
            p.rect(-0.8, -11, 0.8, 0, l.top);
            p.ellipse(0, -5.5, 1.5, 1.5, shade(l.top, 0.85f));
            p.ellipse(out * 0.5, -12, 2.2, 1.2, l.top);
            break;
    }
}

// Paints the limb down to about -10, then the hand over its end. Soft limbs and claws return early
// with tips of their own; the remaining styles share handAt.
void arm(Pen& p, const Look& l, int hand) {
    const Rgba top = l.top;
    switch (l.arms) {
        case ArmStyle::Short:
            p.rect(-1, -10, 1, -3, l.skin);
            p.rect(-1.6, -4, 1.6, 1, top);
            break;
        case ArmStyle::Long:
            p.rect(-1, -10, 1, -8, l.skin);
            p.rect(-1.6, -9, 1.6, 1, top);
            // The cuff: a robe shows its trim here, other long sleeves a darker tone of
            // themselves.
            p.rect(-1.6, -9, 1.6, -8, l.body == BodyStyle::Robe ? l.trim : shade(top, 0.8f));
            break;
        case ArmStyle::Bare:
            p.rect(-1.3, -10, 1.3, 0, l.skin);
            // The ellipse is wider than the arm, 2.3 against 1.3, and bulges as muscle, with a
            // shaded patch on the right.
            p.ellipse(0, -3, 2.3, 2.8, l.skin);
            p.rect(0.5, -5, 1.5, -2, shade(l.skin, 0.85f));
            break;
        case ArmStyle::Nub:
            p.ellipse(0, -5, 1.8, 4.5, top);
            break;
        case ArmStyle::Flap:
            p.poly({{-2, 1}, {2, 1}, {1.5f, -9}, {-2.5f, -10}}, top);
            break;
        case ArmStyle::Paw:
            p.ellipse(0, -4.5, 2, 5.5, top);
            break;
        case ArmStyle::Claw:
            p.rect(-0.6, -10, 0.6, 0, pal::grey);
            p.ellipse(0, -5, 1.2, 1.2, pal::greyDark);
            break;
        case ArmStyle::Wooden:
            p.rect(-0.8, -10, 0.8, 0, top);
            p.ellipse(0, -5, 1.4, 1.4, shade(top, 0.85f));
            break;
    }
    if (l.arms == ArmStyle::Nub || l.arms == ArmStyle::Flap) {
        // Soft creatures: the tip of the limb swells or splits instead of a hand.
        double r = hand == kFist ? 2.2 : 1.5;
        p.ellipse(0, -9.5, r, r, top);
        if (hand == kOpenHand)
            for (double fx : {-1.8, 0.0, 1.8})
                p.ellipse(fx, -11.5, 0.9, 1.1, top);
        return;
    }
    if (l.arms == ArmStyle::Claw) {
        p.rect(-2, -12, -1, -10, pal::greyDark);
        p.rect(1, -12, 2, -10, pal::greyDark);
        // The two pincers are there for any hand. A hanging claw stays empty between them, a fist
        // closes the gap with a dark bar, and other hands get the bar in the trim colour.
        if (hand != kHanging)
            p.rect(-2, -10.5, 2, -9.5, hand == kFist ? pal::greyDark : l.trim);
        return;
    }
    // Uses the default height of -11. The smallest hand has a radius of 1.6 and reaches up to
    // -9.4, so it overlaps the wrist at -10 and no gap shows.
    handAt(p, l, hand);
}

}  // namespace figures::paint

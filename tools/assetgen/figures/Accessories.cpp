// What the cast wears on top of the head and holds in the right hand. A hat is painted from its
// joint on the crown (the top of the head is 2 up); a held thing from the middle of the hand.
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/figures/PartPainters.h"

namespace figures::paint {

namespace {

using art::Rgba;
namespace pal = art::pal;
using art::shade;

// Paints a dome and cuts away what falls below `floor`.
void dome(Pen& p, double cy, double rx, double ry, double floor, Rgba c) {
    // The cut is a rectangle of clear paint, so it wipes whatever was already in that box, not
    // just the dome. Anything that must show there is painted afterwards. For the cap the ellipse
    // runs from -2.1 to 5.1 and the box wipes from -3.1 up to 1, leaving a flat-bottomed crown.
    p.ellipse(0, cy, rx, ry, c);
    p.rect(-rx - 1, cy - ry - 1, rx + 1, floor, pal::clear);
}

}  // namespace

// Within a case, later shapes cover earlier ones, so the order of the calls is the stacking order.
// There is no default: a value without a case paints nothing.
void hat(Pen& p, const Look& l, Hat h) {
    switch (h) {
        case Hat::Tuft:
            // A head without hair takes a darker tone of the top's colour instead, as its hair
            // colour would not match anything on show.
            p.poly({{-2.5f, 1}, {-0.5f, 5}, {0.5f, 2}, {3, 4.5f}, {2, 1}},
                   l.hair == Hair::None ? shade(l.top, 0.8f) : l.hairColour);
            break;
        case Hat::Cap:
            // A white trim is swapped for red, or the white dot on the front would vanish. The
            // peak below repeats the same choice, so both have to change together.
            dome(p, 1.5, 6.4, 3.6, 1, l.trim == pal::white ? pal::red : l.trim);
            p.ellipse(0, 1, 7.5, 1.3, shade(l.trim == pal::white ? pal::red : l.trim, 0.7f));
            p.dot(-0.5, 3, pal::white);
            break;
        case Hat::PartyHat:
            p.poly({{-3.5f, 1}, {3.5f, 1}, {0.5f, 10}}, pal::yellow);
            p.rect(-3, 3, 3, 4, pal::pink);
            p.rect(-2, 6, 2, 7, pal::blueLight);
            // Centred half a pixel above the tip at 10, so it covers the point of the cone.
            p.ellipse(0.5, 10.5, 1.4, 1.4, pal::white);
            break;
        case Hat::Bow:
            // Both loops share the corner (3, 2), and the knot is painted last, on top of that
            // meeting point.
            p.poly({{3, 2}, {-0.5f, 5}, {-0.5f, -0.5f}}, pal::pink);
            p.poly({{3, 2}, {6.5f, 5}, {6.5f, -0.5f}}, pal::pink);
            p.ellipse(3, 2, 1.2, 1.2, pal::pinkDark);
            break;
        case Hat::Flower:
            // Four petals 1.6 out from the centre (4.5, 1), with the yellow middle painted over
            // their inner edges. The first pair is spelled out because the type of the list is
            // deduced from it; the bare braces after it could not supply one.
            for (auto [dx, dy] : {std::pair{0.0, 1.6}, {1.6, 0.0}, {0.0, -1.6}, {-1.6, 0.0}})
                p.ellipse(4.5 + dx, 1 + dy, 1.3, 1.3, pal::pinkLight);
            p.ellipse(4.5, 1, 1, 1, pal::yellow);
            break;
        case Hat::SunHat:
            p.ellipse(0, 1, 10.5, 2.2, pal::cream);
            dome(p, 2, 5.5, 3.5, 1.5, pal::cream);
            // The band starts at 1.5, the height at which the dome is cut, so it hides the
            // straight edge.
            p.rect(-5.5, 1.5, 5.5, 3, pal::pink);
            break;
        case Hat::Crown:
            // Runs along the base, then back over three peaks, at 6, 6.5 and 6, with dips to 3.5
            // between them. The jewels sit at 1.5, below the dips, where the gold is unbroken.
            p.poly({{-4.5f, 0},
                    {4.5f, 0},
                    {4.5f, 6},
                    {2.2f, 3.5f},
                    {0, 6.5f},
                    {-2.2f, 3.5f},
                    {-4.5f, 6}},
                   pal::gold);
            p.dot(-0.5, 1.5, pal::red);
            p.dot(-3.5, 1.5, pal::blueLight);
            p.dot(2.5, 1.5, pal::green);
            break;
        case Hat::ChefHat:
            // The puffs come first because the band has to cover their undersides: the outer two
            // reach down to 3.2 and the band up to 4. Puffs and band are both white, so the grey
            // strip is what separates them.
            p.ellipse(-3, 6.5, 3.3, 3.3, pal::white);
            p.ellipse(3, 6.5, 3.3, 3.3, pal::white);
            p.ellipse(0, 8, 3.6, 3.6, pal::white);
            p.rect(-5, 0, 5, 4, pal::white);
            p.rect(-5, 3, 5, 4, pal::greyLight);
            break;
        case Hat::NurseCap:
            p.poly({{-4.5f, 0}, {4.5f, 0}, {3.5f, 3.5f}, {-3.5f, 3.5f}}, pal::white);
            p.rect(-0.5, 0.5, 0.5, 3, pal::red);
            p.rect(-1.5, 1.5, 1.5, 2, pal::red);
            break;
        case Hat::Veil: {
            // Alpha 170 out of 255 keeps the veil partly see-through. The case has its own braces
            // because a jump to a later case may not skip over an initialised local.
            const Rgba veil{246, 246, 255, 170};
            p.poly({{-5, 2}, {-8, -4}, {-6.5f, -5}}, veil);
            p.poly({{5, 2}, {8, -4}, {6.5f, -5}}, veil);
            p.ellipse(0, 2, 6, 1.8, veil);
            p.rect(-3, 2, 3, 3, pal::gold);
            p.dot(-0.5, 3, pal::pinkLight);
            break;
        }
        case Hat::Beanie:
            dome(p, 1, 6.5, 4, 0, pal::teal);
            // Starts at 0, where the dome was cut, so the knitted edge covers the cut.
            p.rect(-6.5, 0, 6.5, 2, pal::tealDark);
            p.ellipse(0, 5.8, 1.6, 1.6, pal::white);
            break;
        case Hat::Headphones:
            // The band goes over the head in steps: short uprights at each side from 0 to 2, then
            // a bar from 2 to 3, resting just on top of the crown. The cups hang beside the head
            // down to -5.
            p.rect(-7, 0, -6, 2, pal::greyDark);
            p.rect(6, 0, 7, 2, pal::greyDark);
            p.rect(-6, 2, 6, 3, pal::greyDark);
            p.rect(-8.5, -5, -6, 0.5, pal::red);
            p.rect(6, -5, 8.5, 0.5, pal::red);
            break;
        case Hat::Antenna:
            // Darkened skin colour makes the stalks look grown rather than worn. The tips are
            // centred just beyond the stroke ends and hide them.
            p.stroke(-1.5, 0, -3.5, 5.5, 0.5, shade(l.skin, 0.8f));
            p.stroke(1.5, 0, 3.5, 5.5, 0.5, shade(l.skin, 0.8f));
            p.ellipse(-3.5, 6, 1.3, 1.3, pal::yellow);
            p.ellipse(3.5, 6, 1.3, 1.3, pal::yellow);
            break;
        case Hat::WizardHat:
            p.ellipse(0, 1, 8, 1.6, l.top);
            p.poly({{-5, 1}, {5, 1}, {1.5f, 13}}, l.top);
            // A white disc with two bars from its centre, the longer going up and the shorter to
            // the right, which reads as a clock at three.
            p.ellipse(0, 5, 2.2, 2.2, pal::white);
            p.rect(-0.25, 5, 0.25, 6.8, pal::ink);
            p.rect(0, 4.75, 1.5, 5.25, pal::ink);
            p.dot(-3.5, 2.5, l.trim);
            p.dot(2, 9, l.trim);
            break;
        case Hat::Tiara:
            p.poly({{-3, 0}, {3, 0}, {3, 2}, {1.5f, 1.5f}, {0, 3.5f}, {-1.5f, 1.5f}, {-3, 2}},
                   pal::gold);
            p.dot(-0.5, 1, pal::pink);
            break;
        case Hat::Halo:
            p.ellipse(0, 5, 5, 1.6, pal::yellow);
            // Punches the middle out with clear paint to leave a ring. Its lowest point is 5 - 1.6
            // = 3.4, so it floats above the top of the head at 2.
            p.ellipse(0, 5, 3.5, 0.6, pal::clear);
            break;
        case Hat::Ears:
            // One ear is described and s mirrors it. The casts are needed because a computed
            // double can't be narrowed to float inside braces. The smaller pink triangle must
            // follow the outer one, or it would be covered.
            for (double s : {-1.0, 1.0}) {
                p.poly({{static_cast<float>(s * 6), -2},
                        {static_cast<float>(s * 2), 0.5f},
                        {static_cast<float>(s * 6), 5}},
                       l.top);
                p.poly({{static_cast<float>(s * 5.3), -1},
                        {static_cast<float>(s * 3), 0.5f},
                        {static_cast<float>(s * 5.3), 3}},
                       pal::pinkLight);
            }
            break;
        case Hat::Light:
            p.rect(-0.5, 0, 0.5, 4.5, pal::greyDark);
            p.ellipse(0, 5.5, 1.7, 1.7, pal::red);
            p.dot(-0.5, 5.5, pal::pinkLight);
            break;
        case Hat::Propeller:
            dome(p, 1, 5.5, 3, 0, pal::blue);
            p.rect(-0.5, 3.5, 0.5, 5.5, pal::greyDark);
            // The blades meet over the shaft at x = 0 and differ in colour, so that they read as
            // two.
            p.ellipse(-2.5, 6, 2.5, 0.8, pal::red);
            p.ellipse(2.5, 6, 2.5, 0.8, pal::yellow);
            break;
        case Hat::Helmet:
            dome(p, 1.5, 6.8, 4.2, 0.5, pal::yellow);
            // Covers the cut edge of the dome at 0.5 and sticks out past it on both sides, 8
            // against 6.8.
            p.rect(-8, 0, 8, 1.2, pal::yellowDark);
            p.rect(-0.5, 2, 0.5, 5.5, pal::yellowLight);
            break;
        case Hat::Leaf:
            p.rect(-0.25, 0, 0.25, 2.5, pal::greenDark);
            p.poly({{0, 2}, {3, 3.5f}, {5, 6}, {2, 5.5f}}, pal::green);
            break;
    }
}

// The origin is the middle of the hand: what is painted below 0 hangs from the grip, what is above
// stands up out of it. As with the hats, a value without a case paints nothing.
void item(Pen& p, Item it) {
    switch (it) {
        case Item::Newspaper:
            p.rect(-0.5, -6, 6, 3, pal::greyLight);
            p.rect(0.5, 1, 5, 2, pal::greyDark);
            // Four lines of print, at -5, -3.5, -2 and -0.5, the top one ending at 0 and so clear
            // of the headline at 1.
            for (double y = -5; y < 0; y += 1.5)
                p.rect(0.5, y, 5, y + 0.5, pal::grey);
            break;
        case Item::Roll:
            p.rect(-2.5, -3, 2.5, 2.5, pal::white);
            p.ellipse(0, 2.5, 2.5, 1, pal::greyLight);
            p.ellipse(0, 2.5, 0.8, 0.5, pal::grey);
            // The loose end hangs from the right edge of the roll, starting where its bottom is.
            p.rect(1.5, -6, 2.5, -3, pal::white);
            break;
        case Item::Phone:
            p.rect(-1.5, -1, 1.5, 4.5, pal::ink);
            p.rect(-1, 0, 1, 4, pal::blueLight);
            break;
        case Item::Handbag:
            // The two halves of the strap meet at (0, 0.5), in the hand, and end at the top edge
            // of the bag.
            p.stroke(-1.5, -2.5, 0, 0.5, 0.4, pal::pinkDark);
            p.stroke(0, 0.5, 1.5, -2.5, 0.4, pal::pinkDark);
            p.poly({{-3.5f, -8}, {3.5f, -8}, {2.5f, -2.5f}, {-2.5f, -2.5f}}, pal::redDark);
            p.rect(-0.5, -4.5, 0.5, -3.5, pal::gold);
            break;
        case Item::Cane:
            p.rect(-0.4, -9, 0.4, 1, pal::brown);
            // Two short strokes bend the top of the stick over into a crook.
            p.stroke(0, 1, 2, 2, 0.5, pal::brown);
            p.stroke(2, 2, 3, 0.5, 0.5, pal::brown);
            break;
        case Item::Briefcase:
            p.rect(-4, -8, 4, -2.5, pal::brown);
            p.rect(-1.5, -2.5, 1.5, -1.5, pal::brownDark);
            p.rect(-0.5, -4, 0.5, -3, pal::gold);
            p.rect(-4, -5.5, 4, -5, pal::brownDark);
            break;
        case Item::Balloon:
            // The string ends at 4, inside the balloon, whose underside is at 6.3 - 2.7 = 3.6, so
            // no gap shows between them.
            p.stroke(0, 0, 1.5, 4, 0.3, pal::white);
            p.ellipse(1.5, 6.3, 2.5, 2.7, pal::red);
            p.dot(0.5, 7, pal::pinkLight);
            break;
        case Item::Mop:
            p.rect(-0.4, -6, 0.4, 6, pal::brownLight);
            p.rect(-3, -9, 3, -6, pal::cream);
            // Four strands, at -2.5, -1, 0.5 and 2, the last ending at 2.5, still inside the mop
            // head.
            for (double x = -2.5; x < 3; x += 1.5)
                p.rect(x, -9, x + 0.5, -7, pal::creamDark);
            break;
        case Item::Bouquet:
            // The stems run down to -4, one further than the wrapper, so their ends show beneath
            // it.
            p.stroke(0, 0, 0, -4, 0.6, pal::greenDark);
            p.ellipse(-1.8, 2, 1.5, 1.5, pal::pinkLight);
            p.ellipse(1.8, 2.4, 1.5, 1.5, pal::white);
            p.ellipse(0, 4, 1.5, 1.5, pal::yellow);
            p.poly({{-2, 0.5f}, {2, 0.5f}, {0.5f, -3}, {-0.5f, -3}}, pal::pink);
            break;
        case Item::Plunger:
            p.rect(-0.5, -5, 0.5, 5, pal::brownLight);
            p.ellipse(0, -7, 3.3, 2, pal::red);
            p.rect(-3.5, -6.5, 3.5, -5, pal::clear);
            p.rect(-2.5, -6, 2.5, -5.5, pal::redDark);
            break;
        case Item::Hourglass:
            p.rect(-2.5, 3, 2.5, 4, pal::brown);
            p.rect(-2.5, -4, 2.5, -3, pal::brown);
            // The two glass triangles meet at the origin, so the waist is where the hand grips.
            // The sand is a smaller triangle at the bottom, with one grain still falling in the
            // upper half.
            p.poly({{-2, 3}, {2, 3}, {0, 0}}, pal::tealLight);
            p.poly({{-2, -3}, {2, -3}, {0, 0}}, pal::tealLight);
            p.poly({{-1.5f, -3}, {1.5f, -3}, {0, -1}}, pal::yellow);
            p.dot(-0.5, 1.5, pal::yellow);
            break;
        case Item::Fish:
            p.ellipse(3.5, 0, 3.5, 1.8, pal::blueLight);
            // The tail is the part around the origin, so the fish is held by it and the body
            // sticks out to 7.
            p.poly({{0.5f, 0}, {-1.5f, 1.8f}, {-1.5f, -1.8f}}, pal::blue);
            p.dot(5, 0.5, pal::ink);
            break;
        case Item::RayGun:
            p.rect(-0.5, -1, 4, 1.5, pal::silver);
            p.rect(4, -0.5, 6.5, 1, pal::greyDark);
            p.rect(-0.5, -3.5, 1.5, -1, pal::grey);
            p.dot(6.5, -0.5, pal::green);
            p.dot(1, 1.5, pal::red);
            break;
        case Item::Clipboard:
            p.rect(-3, -4, 3, 4, pal::brown);
            p.rect(-2.5, -3.5, 2.5, 3, pal::white);
            p.rect(-1, 3, 1, 4.5, pal::silver);
            // Four lines, at -2.5, -1.3, -0.1 and 1.1; the limit of 2 keeps them below the clip.
            for (double y = -2.5; y < 2; y += 1.2)
                p.rect(-1.5, y, 1.5, y + 0.4, pal::grey);
            break;
        case Item::Dumbbell:
            p.rect(-4, -0.5, 4, 0.5, pal::grey);
            p.rect(-5.5, -2, -3.5, 2, pal::greyDark);
            p.rect(3.5, -2, 5.5, 2, pal::greyDark);
            break;
        case Item::Ladle:
            p.rect(-0.4, -4, 0.4, 4, pal::silver);
            p.ellipse(0, -5.5, 2.5, 1.8, pal::silver);
            p.rect(-2, -5, 2, -4.5, pal::grey);
            break;
        case Item::Bone:
            p.rect(-3, -0.6, 3, 0.6, pal::white);
            // The two loops give four knobs, one above and one below the shaft at each end.
            for (double x : {-3.5, 3.5})
                for (double y : {-0.9, 0.9})
                    p.ellipse(x, y, 1, 1, pal::white);
            break;
        case Item::Book:
            p.rect(-3, -3, 3, 3, pal::red);
            p.rect(2, -2.5, 3, 2.5, pal::white);
            p.rect(-2, 1, 1, 1.5, pal::yellow);
            break;
        case Item::Yarn:
            // Centre and radius are both 3, so the top of the ball just touches the hand.
            p.ellipse(0, -3, 3, 3, pal::red);
            p.stroke(-2, -4, 2, -1.5, 0.3, pal::pinkLight);
            p.stroke(-2, -1.5, 1.5, -5, 0.3, pal::pinkLight);
            p.stroke(0, 0, 0, -0.5, 0.3, pal::red);
            break;
        case Item::Candy:
            p.rect(-0.3, 0, 0.3, 4, pal::white);
            p.ellipse(0, 5.5, 2.5, 2.5, pal::pink);
            p.ellipse(0, 5.5, 1.2, 1.2, pal::white);
            p.dot(-0.5, 5, pal::pink);
            break;
        case Item::Umbrella:
            p.rect(-0.3, -9, 0.3, 3, pal::greyDark);
            // Rolled up: it narrows from 1.5 at the top to 0.4 at -8, and the shaft shows as a
            // spike down to -9.
            p.poly({{-1.5f, 1}, {1.5f, 1}, {0.4f, -8}, {-0.4f, -8}}, pal::purple);
            p.stroke(0, 3, 1.5, 4, 0.4, pal::greyDark);
            break;
        case Item::Ball:
            // With radius 2.8 the top edge is at -0.2, so the ball sits right under the hand.
            p.ellipse(0, -3, 2.8, 2.8, pal::red);
            p.rect(-2.8, -3.5, 2.8, -2.5, pal::white);
            break;
        case Item::Watch:
            p.stroke(0, 0, 0, -1, 0.3, pal::gold);
            p.ellipse(0, -3.5, 2.6, 2.6, pal::gold);
            p.ellipse(0, -3.5, 1.8, 1.8, pal::white);
            // Both hands start at the centre of the dial, -3.5, one going up to -2 and the other
            // right to 1.2.
            p.rect(-0.2, -3.5, 0.2, -2, pal::ink);
            p.rect(0, -3.7, 1.2, -3.3, pal::ink);
            break;
        case Item::Bucket:
            p.stroke(-3, -2, 0, 0.5, 0.3, pal::greyDark);
            p.stroke(0, 0.5, 3, -2, 0.3, pal::greyDark);
            p.poly({{-3.5f, -2}, {3.5f, -2}, {2.8f, -8}, {-2.8f, -8}}, pal::teal);
            // Painted last so that the rim covers the ends of the handle as well as the top of the
            // pail.
            p.rect(-3.5, -3, 3.5, -2, pal::tealDark);
            break;
    }
}

}  // namespace figures::paint

/*
 * Turns a part and a display number into a picture: a pen is set on the part's joint, one painter
 * is chosen, and the finished shape gets an ink outline.
 */
#include "tools/assetgen/figures/PartPainter.h"

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/figures/PartPainters.h"

namespace figures {

void paintPart(art::Canvas& canvas, const Look& look, Part part, int display, int detail) {
    const PartBox& box = partBox(part);
    Pen pen(canvas, box.pivotX, box.pivotY, detail);
    switch (part) {
        case Part::Body:
            paint::body(pen, look, display);
            break;
        case Part::LegL:
        case Part::LegR:
            paint::leg(pen, look, display, part == Part::LegL);
            break;
        case Part::ArmL:
        case Part::ArmR:
            paint::arm(pen, look, display);
            break;
        case Part::Head:
            paint::head(pen, look, display);
            break;
        case Part::Face:
            // Features sit on the head's skin: no outline of their own.
            paint::face(pen, look, display);
            return;
        case Part::Hat:
            // Display numbers wrap round the look's three hats, so display 4 picks hats[1].
            paint::hat(pen, look, look.hats[static_cast<size_t>(display) % look.hats.size()]);
            break;
        case Part::Item:
            paint::item(pen, look.items[static_cast<size_t>(display) % look.items.size()]);
            break;
    }
    // Has to come after the painter, since it outlines what is already on the canvas.
    canvas.outline(art::pal::ink);
}

}  // namespace figures

/*
 * Makes the pictures with words in them. Each routine measures its text first, sizes the picture
 * around it, and gives the stage a painter that captures the words and sizes by value, so the
 * painter does not depend on the caller's variables.
 */
#include "tools/assetgen/cutscenes/Captions.h"

#include "tools/assetgen/art/PixelFont.h"

namespace cutscenes {

using art::Canvas;
using art::FontSize;
namespace pal = art::pal;

Pic caption(const Stage& s, const std::string& part, const std::string& words, art::Rgba fill,
            int scale) {
    // Leaves 3 pixels on each side for the outline and the shadow. At scale 2 the 7-pixel letters
    // need a height of 20; they are centred one pixel high because the shadow falls below.
    const int w = art::textWidth(FontSize::Large, words) * scale + 6;
    const int h = art::fontHeight(FontSize::Large) * scale + 6;
    return s.text(part, w, h, armature::kCentre, [=](Canvas& c) {
        art::drawLabel(c, FontSize::Large, words, w / 2, h / 2 - 1, fill, pal::ink, pal::ink,
                       scale);
    });
}

// The bone name is fixed, so a stage has room for one headline, and a movement shows it by keying
// "caption".
void addHeadline(Stage& s, const std::string& words, art::Rgba colour, double y) {
    s.prop("caption", armature::Transform::at(0, y), 80, {caption(s, "caption", words, colour, 2)},
           true);
}

Pic bubble(const Stage& s, const std::string& part, const std::string& words, bool tailRight) {
    const int tw = art::textWidth(FontSize::Small, words);
    const int w = tw + 10, h = 17;
    const double tipX = tailRight ? w - 4 : 3;
    // The pivot counts y from the bottom while the canvas counts rows from the top, so 0 here is
    // the row where the tail ends.
    return s.text(part, w, h, armature::Pivot::at(tipX, 0, w, h), [=](Canvas& c) {
        // Body and tail are joined on a canvas of their own, so that the outline runs round both
        // as one shape. The words go on afterwards and stay without an outline.
        Canvas b(w, h);
        b.fillRoundRect(1, 1, w - 2, h - 6, 3, pal::white);
        float tx = static_cast<float>(tailRight ? w - 4 : 3);
        float base = static_cast<float>(tailRight ? w - 10 : 7);
        b.fillPolygon({{base, h - 6.0f}, {base + 4, h - 6.0f}, {tx, h - 0.5f}}, pal::white);
        b.outline(pal::ink);
        c.blit(b, 0, 0);
        art::drawText(c, FontSize::Small, words, 5, 4, pal::ink);
    });
}

Pic banner(const Stage& s, const std::string& part, const std::string& words, art::Rgba colour) {
    const int tw = art::textWidth(FontSize::Small, words);
    const int w = tw + 26, h = 15;
    return s.text(part, w, h, armature::kCentre, [=](Canvas& c) {
        Canvas b(w, h);
        const art::Rgba dark = art::shade(colour, 0.6f);
        // The dark ends are painted first and the ribbon covers their inner 3 pixels, which makes
        // them look folded behind it. The fifth point cuts the notch.
        b.fillPolygon({{0, 3}, {9, 3}, {9, h - 1.0f}, {0, h - 1.0f}, {4, h / 2.0f + 1}}, dark);
        b.fillPolygon({{w + 0.0f, 3},
                       {w - 9.0f, 3},
                       {w - 9.0f, h - 1.0f},
                       {w + 0.0f, h - 1.0f},
                       {w - 4.0f, h / 2.0f + 1}},
                      dark);
        b.fillRect(6, 1, w - 12, h - 4, colour);
        b.hline(6, w - 7, 1, art::shade(colour, 1.3f));
        b.outline(pal::ink);
        c.blit(b, 0, 0);
        art::drawText(c, FontSize::Small, words, 13, 4, pal::white);
    });
}

Pic plaque(const Stage& s, const std::string& part, const std::string& words, art::Rgba plate) {
    const int w = art::textWidth(FontSize::Small, words) + 6, h = 10;
    return s.text(part, w, h, armature::kCentre, [=](Canvas& c) {
        c.fillRoundRect(0, 0, w, h, 2, pal::ink);
        c.fillRoundRect(1, 1, w - 2, h - 2, 1, plate);
        art::drawText(c, FontSize::Small, words, 3, 3, pal::ink);
    });
}

}  // namespace cutscenes

/*
 * Paints buttons and panels as rounded rectangles laid over one another from the outline inwards,
 * with one-pixel light and dark lines for relief. The face factories only capture what to draw;
 * the drawing happens when button calls the painter with the face centre, after the face itself is
 * finished.
 */
#include "tools/assetgen/art/Widgets.h"

#include <string>

#include "tools/assetgen/art/Palette.h"

namespace art {

namespace {

constexpr int kLip = 2;

}  // namespace

Canvas button(int w, int h, Rgba face, bool pressed, const FacePainter& content, int radius) {
    Canvas c(w, h);
    int top = pressed ? kLip : 0;
    Rgba base = pressed ? shade(face, 0.78f) : face;
    Rgba lip = shade(face, 0.55f);
    c.fillRoundRect(0, top, w, h - top, radius + 1, pal::ink);
    // The lip shows below the face only while the button is up.
    if (!pressed)
        c.fillRoundRect(1, 1, w - 2, h - 2, radius, lip);
    // The face has the same height in both states and only moves. With h = 20 it is 16 rows:
    // raised it covers rows 1 to 16 above a lip in rows 17 and 18, pressed it covers rows 3 to 18.
    int faceH = h - 2 - kLip;
    c.fillRoundRect(1, top + 1, w - 2, faceH, radius, base);
    // Light along the top edge, shadow along the bottom of the face.
    c.hline(1 + radius, w - 2 - radius, top + 1, shade(base, 1.35f));
    c.vline(1, top + 1 + radius, top + faceH - radius, shade(base, 1.18f));
    c.hline(1 + radius, w - 2 - radius, top + faceH, shade(base, 0.86f));
    if (content)
        content(c, w / 2, top + 1 + faceH / 2);
    return c;
}

FacePainter wordFace(std::string_view word, Rgba ink) {
    // Copied, because the characters behind the view may be gone when the painter runs.
    std::string text(word);
    return [text, ink](Canvas& c, int cx, int cy) {
        drawLabel(c, FontSize::Small, text, cx, cy, ink, pal::ink);
    };
}

FacePainter iconFace(const Mask& icon, Rgba ink, int scale) {
    // Only the address is kept, so the mask must outlive the painter.
    const Mask* m = &icon;
    return [m, ink, scale](Canvas& c, int cx, int cy) {
        stampOutlined(c, *m, cx, cy, ink, pal::ink, scale);
    };
}

FacePainter iconWordFace(const Mask& icon, std::string_view word, Rgba ink) {
    const Mask* m = &icon;
    std::string text(word);
    return [m, text, ink](Canvas& c, int cx, int cy) {
        int iw = m->width(), tw = textWidth(FontSize::Small, text);
        // Icon, gap and word are centred as one block: a 9-pixel icon and a 20-pixel word make 31,
        // so with cx = 30 the block starts at 15.
        int total = iw + 2 + tw;
        int left = cx - total / 2;
        stampOutlined(c, *m, left + iw / 2, cy, ink, pal::ink);
        drawLabel(c, FontSize::Small, text, left + iw + 2 + tw / 2, cy, ink, pal::ink);
    };
}

FacePainter twoLineFace(std::string_view top, std::string_view bottom, Rgba ink) {
    std::string a(top), b(bottom);
    return [a, b, ink](Canvas& c, int cx, int cy) {
        drawLabel(c, FontSize::Small, a, cx, cy - 3, ink, pal::ink);
        drawLabel(c, FontSize::Small, b, cx, cy + 3, ink, pal::ink);
    };
}

void panel(Canvas& canvas, int x, int y, int w, int h, Rgba fill, Rgba frame, int border,
           int radius) {
    canvas.fillRoundRect(x, y, w, h, radius + 1, pal::ink);
    canvas.fillRoundRect(x + 1, y + 1, w - 2, h - 2, radius, frame);
    // Bevel: light top-left, dark bottom-right.
    canvas.hline(x + 1 + radius, x + w - 2 - radius, y + 1, shade(frame, 1.4f));
    canvas.vline(x + 1, y + 1 + radius, y + h - 2 - radius, shade(frame, 1.25f));
    canvas.hline(x + 1 + radius, x + w - 2 - radius, y + h - 2, shade(frame, 0.7f));
    canvas.vline(x + w - 2, y + 1 + radius, y + h - 2 - radius, shade(frame, 0.78f));
    int ix = x + border, iy = y + border, iw = w - 2 * border, ih = h - 2 * border;
    // A dark ring one pixel wider than the fill, which then covers all but its rim.
    canvas.fillRoundRect(ix - 1, iy - 1, iw + 2, ih + 2, 1, shade(frame, 0.6f));
    canvas.fillRect(ix, iy, iw, ih, fill);
    canvas.hline(ix, ix + iw - 1, iy, shade(fill, 0.88f));
}

void rivet(Canvas& canvas, int x, int y, Rgba metal) {
    canvas.set(x, y, shade(metal, 1.5f));
    canvas.set(x, y + 1, shade(metal, 0.6f));
}

}  // namespace art

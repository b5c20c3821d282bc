// The reward service's pieces on the play scene: the balance bar and the login bubble.
#include "tools/assetgen/pictures/DonPush.h"

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"

using namespace art;

namespace pictures {

void drawDot(Canvas& c) {
    c.fill(pal::white);
}

void drawCoinBar(Canvas& c) {
    // The piggy button covers the left end; the balance is printed right-aligned at x = w - 7
    // in the dark well.
    const int w = c.width(), h = c.height();
    c.fillRoundRect(0, 0, w, h, 3, pal::ink);
    c.fillRoundRect(1, 1, w - 2, h - 2, 2, pal::gold);
    c.hline(3, w - 4, 1, pal::yellowLight);
    c.hline(3, w - 4, h - 2, pal::yellowDark);
    c.fillRoundRect(6, 2, w - 9, h - 4, 1, pal::ink);
    c.fillRect(7, 3, w - 11, h - 6, shade(pal::brownDark, 0.7f));
    c.hline(7, w - 5, h - 4, pal::brownDark);
}

void drawLoginBubble(Canvas& c) {
    // Anchored at its lower right corner, next to the piggy.
    const int w = c.width(), h = c.height();
    c.fillRoundRect(0, 0, w - 2, h - 4, 4, pal::ink);
    c.fillPolygon({{w - 14.0f, h - 5.0f}, {w - 5.0f, h - 5.0f}, {w - 0.0f, h - 0.0f}}, pal::ink);
    c.fillRoundRect(1, 1, w - 4, h - 6, 3, pal::white);
    c.fillPolygon({{w - 13.0f, h - 6.0f}, {w - 6.0f, h - 6.0f}, {w - 2.0f, h - 2.0f}}, pal::white);
    c.hline(4, w - 7, h - 6, pal::greyLight);
    drawTextCentred(c, FontSize::Small, "LOG IN FOR", (w - 2) / 2, 6, pal::pinkDark);
    drawTextCentred(c, FontSize::Small, "REWARDS!", (w - 2) / 2, 12, pal::red);
}

}  // namespace pictures

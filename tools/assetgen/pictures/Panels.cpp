// Boards behind the screens: pause, results, continue offer, message box, weekly ranking.
#include "tools/assetgen/pictures/Panels.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/art/Widgets.h"

using namespace art;

namespace pictures {

namespace {

// A ribbon across the top of a board carrying its title.
void headerRibbon(Canvas& c, int y, int h, const char* title, Rgba colour) {
    const int w = c.width();
    c.fillRect(6, y, w - 12, h, pal::ink);
    c.fillRect(7, y + 1, w - 14, h - 2, colour);
    c.hline(7, w - 8, y + 1, shade(colour, 1.3f));
    c.hline(7, w - 8, y + h - 2, shade(colour, 0.7f));
    drawLabel(c, FontSize::Large, title, w / 2, y + h / 2, pal::white, pal::ink,
              shade(colour, 0.5f));
}

// A dark rounded well where the game prints a number.
void numberWell(Canvas& c, int x, int y, int w, int h) {
    c.fillRoundRect(x, y, w, h, 2, pal::ink);
    c.fillRect(x + 1, y + 1, w - 2, h - 2, shade(pal::night, 1.2f));
    c.hline(x + 1, x + w - 2, y + h - 2, shade(pal::night, 1.6f));
}

}  // namespace

void drawPauseBase(Canvas& c) {
    const int w = c.width(), h = c.height();
    panel(c, 0, 0, w, h, shade(pal::blueDark, 1.1f), pal::blue, 4, 4);
    for (int y = 6; y < h - 6; y += 6)
        c.hline(6, w - 7, y, shade(pal::blueDark, 1.05f));
    headerRibbon(c, 8, 15, "PAUSED", pal::red);
    for (int x : {5, w - 6})
        for (int y : {5, h - 7})
            rivet(c, x, y, pal::blue);
    // A sleepy queue under the title: the game waits.
    stampOutlined(c, icons::man(), w / 2 - 14, 42, pal::blueLight, pal::ink);
    stampOutlined(c, icons::woman(), w / 2 + 14, 42, pal::pinkLight, pal::ink);
    drawLabel(c, FontSize::Small, "Z z", w / 2, 30, pal::white, pal::ink);
}

void drawResultBase(Canvas& c) {
    const int w = c.width(), h = c.height();
    panel(c, 0, 0, w, h, pal::cream, pal::brown, 4, 4);
    // Score at the top (the game prints it 65 pixels above the centre), the weekly best on the
    // right below it, the home button under the middle.
    drawLabel(c, FontSize::Small, "SCORE", w / 2, 8, pal::brownDark, shade(pal::cream, 1.2f));
    numberWell(c, 14, 12, w - 28, 17);
    drawLabel(c, FontSize::Small, "WEEKLY BEST", 30, 50, pal::brownDark, shade(pal::cream, 1.2f));
    numberWell(c, 58, 43, 48, 14);
    c.hline(10, w - 11, 64, pal::creamDark);
    c.hline(10, w - 11, 65, shade(pal::cream, 1.2f));
    // The queue of the day along the bottom.
    for (int i = 0; i < 6; ++i) {
        int cx = 16 + i * 18;
        bool man = (i % 2) == 0;
        stampOutlined(c, man ? icons::man() : icons::woman(), cx, h - 24,
                      man ? pal::blueLight : pal::pinkLight, pal::ink);
    }
    c.fillRect(6, h - 14, w - 12, 2, pal::creamDark);
    for (int x : {6, w - 7})
        for (int y : {6, h - 8})
            rivet(c, x, y, pal::brown);
}

void drawResultNew(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRoundRect(0, 0, w, h, 3, pal::ink);
    c.fillRoundRect(1, 1, w - 2, h - 2, 2, pal::red);
    c.strokeRect(2, 2, w - 4, h - 4, pal::yellowLight);
    drawLabel(c, FontSize::Large, "NEW!", w / 2 + 1, h / 2, pal::yellowLight, pal::ink);
}

void drawContinueBanner(Canvas& c) {
    const int w = c.width(), h = c.height();
    panel(c, 0, 0, w, h, pal::purpleDark, pal::purple, 3, 4);
    drawLabel(c, FontSize::Large, "CONTINUE?", w / 2, 12, pal::yellow, pal::ink, pal::redDark, 2);
    drawLabel(c, FontSize::Small, "KEEP YOUR SCORE!", w / 2, h - 9, pal::white, pal::ink);
    for (int x : {4, w - 5})
        rivet(c, x, h / 2, pal::purple);
}

void drawPopupChest(Canvas& c) {
    const int w = c.width(), h = c.height();
    // A treasure-chest frame around parchment; the game writes the message inside.
    panel(c, 0, 4, w, h - 4, pal::cream, pal::brown, 6, 3);
    for (int y = 12; y < h - 8; y += 5)
        c.hline(8, w - 9, y, shade(pal::cream, 0.97f));
    // Iron corners.
    for (int x : {1, w - 9}) {
        for (int y : {5, h - 9}) {
            c.fillRect(x, y, 8, 8, pal::ink);
            c.fillRect(x + 1, y + 1, 6, 6, pal::greyDark);
            c.hline(x + 1, x + 6, y + 1, pal::grey);
            rivet(c, x + 3, y + 3, pal::grey);
        }
    }
    // The lock plate on the top edge.
    c.fillRoundRect(w / 2 - 8, 0, 16, 12, 2, pal::ink);
    c.fillRoundRect(w / 2 - 7, 1, 14, 10, 2, pal::gold);
    c.hline(w / 2 - 5, w / 2 + 4, 1, pal::yellowLight);
    c.fillRect(w / 2 - 1, 4, 2, 3, pal::ink);
    c.set(w / 2 - 1, 7, pal::ink);
    c.set(w / 2, 7, pal::ink);
}

void drawWeekRankBase(Canvas& c) {
    const int w = c.width(), h = c.height();
    // The list shows through a window: x 6..141, rows 27..160 (the game's table view).
    const int wx = 6, wy = 27, ww = w - 12, wh = 134;
    panel(c, 0, 0, w, h, pal::night, pal::purple, 4, 4);
    headerRibbon(c, 5, 17, "WEEKLY RANKING", pal::red);
    c.fillRect(wx - 1, wy - 1, ww + 2, wh + 2, pal::ink);
    c.fillRect(wx, wy, ww, wh, pal::clear);
    // Captions and wells of the three numbers under the list.
    drawText(c, FontSize::Small, "RANK", 8, 169, pal::yellowLight);
    numberWell(c, 42, 165, 25, 12);
    drawText(c, FontSize::Small, "BEST", 68, 169, pal::yellowLight);
    numberWell(c, 83, 165, 48, 12);
    drawText(c, FontSize::Small, "SCORE", 8, 192, pal::yellowLight);
    numberWell(c, 62, 188, 50, 11);
    for (int x : {4, w - 5})
        rivet(c, x, 24, pal::purple);
}

void drawFontMeter(Canvas& c) {
    // The unit after scores: points.
    drawLabel(c, FontSize::Small, "PT", c.width() / 2, c.height() / 2, pal::yellow, pal::ink);
}

}  // namespace pictures

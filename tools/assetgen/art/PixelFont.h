#pragma once

#include <string_view>

#include "tools/assetgen/art/Canvas.h"

namespace art {

// Bitmap fonts for the words painted on buttons and panels. Glyphs have their own widths;
// letters are upper case (lower-case input is drawn upper case), one pixel apart.
enum class FontSize {
    Small,  // 5 pixels tall
    Large,  // 7 pixels tall
};

int fontHeight(FontSize size);
int textWidth(FontSize size, std::string_view text);
// Draws the text with its top-left corner at (x, y); `scale` repeats every glyph pixel.
void drawText(Canvas& canvas, FontSize size, std::string_view text, int x, int y, Rgba c,
              int scale = 1);
// The same, centred on the point (cx, cy) (its pixel box's centre, rounded down).
void drawTextCentred(Canvas& canvas, FontSize size, std::string_view text, int cx, int cy, Rgba c,
                     int scale = 1);

// Text in `fill` with an `edge` outline (and a shadow one pixel lower when `shadow` is not
// clear), centred on (cx, cy). The usual look of words on buttons and titles.
void drawLabel(Canvas& canvas, FontSize size, std::string_view text, int cx, int cy, Rgba fill,
               Rgba edge, Rgba shadow = {}, int scale = 1);

}  // namespace art

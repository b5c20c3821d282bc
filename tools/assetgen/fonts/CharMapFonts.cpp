// The three character-map fonts: one row of equal cells, glyphs in character-code order from
// the font's first character.
#include <string>
#include <vector>

#include "tools/assetgen/AssetPack.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/art/PngEncoder.h"

using namespace art;

namespace {

enum class Look {
    Outlined,  // yellow to orange, dark outline and shadow: the HUD's score and counters
    Shadowed,  // white, blue shadow: numbers on the ranking board
    Gold,      // gold, dark shadow: reward amounts and the balance
};

struct CharMapFont {
    const char* file;
    int cellW, cellH;
    char first, last;
    FontSize master;  // glyphs are the pack's bitmap font enlarged twice
    Look look;
};

const CharMapFont kFonts[] = {
    {"toilet_font.png", 8, 13, '0', '9', FontSize::Small, Look::Outlined},
    {"font_score.png", 11, 15, '0', '9', FontSize::Large, Look::Shadowed},
    {"font_donpush.png", 7, 11, '+', '9', FontSize::Small, Look::Gold},
};

Canvas glyph(const CharMapFont& font, char ch) {
    Canvas cell(font.cellW, font.cellH);
    std::string text(1, ch);
    int gw = textWidth(font.master, text) * 2, gh = fontHeight(font.master) * 2;
    Canvas g(font.cellW, font.cellH);
    // Centred across the cell, standing on a common baseline.
    int x = (font.cellW - gw) / 2, y = 0;
    switch (font.look) {
        case Look::Outlined:
            x = (font.cellW - gw) / 2;
            y = 1;
            drawText(g, font.master, text, x, y, pal::yellow, 2);
            g.recolorIf(pal::orange, [&](int, int py) { return py >= y + gh / 2 + 1; });
            g.recolorIf(pal::yellowLight, [&](int, int py) { return py < y + 2; });
            g.outline(pal::ink);
            g.dropShadow(pal::ink, 0, 1);
            break;
        case Look::Shadowed:
            x = (font.cellW - 1 - gw) / 2;
            drawText(g, font.master, text, x, y, pal::white, 2);
            g.recolorIf(pal::blueLight, [&](int, int py) { return py >= y + gh - 4; });
            g.dropShadow(pal::blueDark, 1, 1);
            break;
        case Look::Gold:
            x = (font.cellW - 1 - gw) / 2;
            drawText(g, font.master, text, x, y, pal::gold, 2);
            g.recolorIf(pal::yellowLight, [&](int, int py) { return py < y + 2; });
            g.dropShadow(pal::ink, 1, 1);
            break;
    }
    cell.blit(g, 0, 0);
    return cell;
}

bool writeCharMapFonts(const AssetPack& pack) {
    bool ok = true;
    for (const CharMapFont& font : kFonts) {
        int count = font.last - font.first + 1;
        Canvas sheet(font.cellW * count, font.cellH);
        for (int i = 0; i < count; ++i)
            sheet.blit(glyph(font, static_cast<char>(font.first + i)), i * font.cellW, 0);
        ok = pack.writeBytes(font.file, encodePng(sheet)) && ok;
    }
    return ok;
}

const RegisterAssetWriter registration("character-map fonts", &writeCharMapFonts);

}  // namespace

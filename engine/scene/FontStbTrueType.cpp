// The web page's font backend: stb_truetype, with the metrics SDL_ttf gives on the desktop (an em
// of `pixelSize` pixels, lines as tall as ascent to descent, advances rounded per glyph).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/data/Files.h"
#include "engine/scene/Font.h"

namespace eng {

// stb_truetype keeps a pointer to the font data inside `info`, so `bytes` must stay unchanged for
// as long as the face is used. Ascent and descent are in pixels from the baseline, with descent
// normally negative.
struct FontFace {
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
    float scale = 1;
    int ascent = 0, descent = 0, lineSkip = 0;
};

namespace {

// The code points of UTF-8 text; a broken sequence becomes U+FFFD.
std::vector<int> codePoints(std::string_view s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 that leaves 3, and (3 << 6) | 0x29 gives 0xE9.
        int cp = n == 1 ? c : c & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            ok = ok && (d >> 6) == 2;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only one byte is skipped, so valid text behind it survives: E2
        // 82 41 gives U+FFFD twice, then "A".
        i += ok ? n : 1;
    }
    return out;
}

// Both width() and the pen in render() add up these rounded advances, so the measured width and
// the drawn positions agree.
int advanceOf(const FontFace& f, int glyph) {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f.info, glyph, &advance, &bearing);
    return int(std::lround(advance * f.scale));
}

}  // namespace

FontFace* openFontFace(const std::string& path, int pixelSize, std::string& error) {
    FileBytes file = Files::readBytesAt(path);
    if (!file) {
        error = file.error;
        return nullptr;
    }
    auto face = std::make_unique<FontFace>();
    // The bytes move into the face before stbtt_InitFont, which records their address.
    face->bytes = std::move(file.bytes);
    const unsigned char* data = face->bytes.data();
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (face->bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&face->info, data, offset)) {
        error = "not a TrueType font";
        return nullptr;
    }
    face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, float(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->ascent = int(std::ceil(ascent * face->scale));
    // Rounding up moves a negative descent towards zero: -4.3 becomes -4, and with an ascent of 15
    // a run is 19 rows high.
    face->descent = int(std::ceil(descent * face->scale));
    face->lineSkip = int(std::ceil((ascent - descent + gap) * face->scale));
    // Until here the unique_ptr frees the face on failure; from here the caller owns it, and the
    // Font built around it deletes it.
    return face.release();
}

Font::~Font() {
    delete face_;
}

int Font::lineHeight() const {
    return face_->lineSkip;
}

int Font::width(std::string_view utf8) const {
    int w = 0;
    for (int cp : codePoints(utf8))
        w += advanceOf(*face_, stbtt_FindGlyphIndex(&face_->info, cp));
    return w;
}

GlyphRun Font::render(std::string_view utf8) const {
    GlyphRun run;
    if (utf8.empty())
        return run;
    const FontFace& f = *face_;
    run.width = width(utf8);
    run.height = f.ascent - f.descent;
    if (run.width <= 0 || run.height <= 0)
        return GlyphRun{};
    run.coverage.assign(size_t(run.width) * run.height, 0);
    int penX = 0;
    for (int cp : codePoints(utf8)) {
        const int glyph = stbtt_FindGlyphIndex(&f.info, cp);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&f.info, glyph, f.scale, f.scale, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<uint8_t> glyphPixels(size_t(gw) * gh);
            stbtt_MakeGlyphBitmap(&f.info, glyphPixels.data(), gw, gh, gw, f.scale, f.scale, glyph);
            for (int y = 0; y < gh; ++y) {
                // The baseline lies `ascent` rows below the top, and y0 is negative above it: with
                // ascent 15 and y0 -10 the glyph starts at row 5.
                const int ty = f.ascent + y0 + y;
                if (ty < 0 || ty >= run.height)
                    continue;
                for (int x = 0; x < gw; ++x) {
                    // A glyph may reach outside its advance box: x0 = -1 at pen 0 gives column -1,
                    // which is cut off because the run has no margin.
                    const int tx = penX + x0 + x;
                    if (tx < 0 || tx >= run.width)
                        continue;
                    uint8_t& out = run.coverage[size_t(ty) * run.width + tx];
                    // Boxes of neighbouring glyphs can overlap; taking the maximum keeps the empty
                    // pixels of one from erasing the ink of the other.
                    out = std::max(out, glyphPixels[size_t(y) * gw + x]);
                }
            }
        }
        penX += advanceOf(f, glyph);
    }
    return run;
}

}  // namespace eng

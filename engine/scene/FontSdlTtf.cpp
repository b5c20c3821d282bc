// The desktop's font backend: SDL_ttf (FreeType).
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/scene/Font.h"

namespace eng {
namespace {

// The static initialiser runs the start-up once and keeps its result, so a failed start is logged
// once and later calls return false without another attempt.
bool ensureTtf() {
    static bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        log("Font: cannot start the font engine (%s)", TTF_GetError());
        return false;
    }();
    return ready;
}

// This backend gives FontFace no definition: the pointer is a TTF_Font under another type, and
// must be cast back before SDL_ttf uses it.
TTF_Font* ttf(FontFace* face) {
    return reinterpret_cast<TTF_Font*>(face);
}

}  // namespace

FontFace* openFontFace(const std::string& path, int pixelSize, std::string& error) {
    if (!ensureTtf())
        return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    return reinterpret_cast<FontFace*>(font);
}

Font::~Font() {
    TTF_CloseFont(ttf(face_));
}

int Font::lineHeight() const {
    return TTF_FontLineSkip(ttf(face_));
}

int Font::width(std::string_view utf8) const {
    if (utf8.empty())
        return 0;
    // A string_view need not end in a zero byte, which SDL_ttf expects, hence the temporary
    // string.
    int w = 0, h = 0;
    if (TTF_SizeUTF8(ttf(face_), std::string(utf8).c_str(), &w, &h) != 0)
        return 0;
    return w;
}

GlyphRun Font::render(std::string_view utf8) const {
    GlyphRun run;
    if (utf8.empty())
        return run;
    // With opaque white as the text colour, the alpha of each pixel is the glyph coverage itself.
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(ttf(face_), std::string(utf8).c_str(), {255, 255, 255, 255});
    if (!line)
        return run;
    // RGBA32 names a byte order, R, G, B, A on any platform, so alpha is at byte x * 4 + 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(line);
    if (!rgba)
        return run;
    run.width = rgba->w;
    run.height = rgba->h;
    run.coverage.resize(size_t(run.width) * run.height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < run.height; ++y) {
        // Rows are stepped by pitch, since a surface row may be padded beyond width * 4 bytes; the
        // coverage array is packed.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < run.width; ++x)
            run.coverage[size_t(y) * run.width + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return run;
}

}  // namespace eng

/*
 * Opens TrueType fonts through SDL_ttf and measures or rasterizes single lines with them. open
 * resolves the name to a path and looks for a Font already open at that path and size; failing
 * that, it starts SDL_ttf, opens the file and stores the new Font. The map's own reference keeps a
 * Font alive when its last label is gone.
 */
#include "engine/scene/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace eng {
namespace {

bool ensureTtf() {
    // The first outcome is kept for the whole process, so a failed start is not tried again.
    static bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        log("Font: cannot start the font engine (%s)", TTF_GetError());
        return false;
    }();
    return ready;
}

// Fonts stay open for the whole process: labels are rebuilt often and a font file is large.
std::map<std::pair<std::string, int>, Ref<Font>>& openFonts() {
    static std::map<std::pair<std::string, int>, Ref<Font>> fonts;
    return fonts;
}

}  // namespace

std::string Font::fileNameFor(const std::string& name) {
    constexpr std::string_view ext = ".ttf";
    if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        return name;
    return name + std::string(ext);
}

Ref<Font> Font::open(const std::string& name, int pixelSize) {
    if (pixelSize < 1)
        pixelSize = 1;
    std::string file = fileNameFor(name);
    std::string path = Files::shared().fullPathFor(file);
    if (path.empty()) {
        log("Font not found: %s", file.c_str());
        return nullptr;
    }
    // Keyed by resolved path rather than by name, so a name given with and without ".ttf" shares
    // one Font.
    auto key = std::make_pair(path, pixelSize);
    auto& fonts = openFonts();
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    if (!ensureTtf())
        return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // A failure is not stored, so a later call tries the file again.
    if (!font) {
        log("Font cannot be read: %s (%s)", file.c_str(), TTF_GetError());
        return nullptr;
    }
    // The Font now owns the handle and closes it in its destructor.
    Ref<Font> result = makeRef<Font>(font, pixelSize);
    fonts.emplace(key, result);
    return result;
}

Font::~Font() {
    TTF_CloseFont(font_);
}

int Font::lineHeight() const {
    return TTF_FontLineSkip(font_);
}

int Font::width(std::string_view utf8) const {
    if (utf8.empty())
        return 0;
    int w = 0, h = 0;
    // The copy into a std::string supplies the terminating zero that a string_view need not have.
    if (TTF_SizeUTF8(font_, std::string(utf8).c_str(), &w, &h) != 0)
        return 0;
    return w;
}

GlyphRun Font::render(std::string_view utf8) const {
    GlyphRun run;
    if (utf8.empty())
        return run;
    // The text is drawn in opaque white on a transparent ground, so the alpha channel alone holds
    // the coverage.
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(font_, std::string(utf8).c_str(), {255, 255, 255, 255});
    if (!line)
        return run;
    // RGBA32 fixes the byte order as R, G, B, A on every platform, which is why alpha can be read
    // at x * 4 + 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(line);
    if (!rgba)
        return run;
    run.width = rgba->w;
    run.height = rgba->h;
    run.coverage.resize(size_t(run.width) * run.height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < run.height; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes; the
        // coverage array has no padding.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < run.width; ++x)
            run.coverage[size_t(y) * run.width + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return run;
}

}  // namespace eng

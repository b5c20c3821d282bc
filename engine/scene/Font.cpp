/*
 * Opens fonts by name and pixel size and shares them: the name becomes a file name, the asset
 * search turns that into a path, and path and size together select an entry in a process-wide
 * table. A miss goes to the font backend, and only a successful opening is stored, so a failed one
 * is tried again on the next call.
 */
#include "engine/scene/Font.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace eng {
namespace {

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
    // The key holds the resolved path and the clamped size, so "Arial" and "Arial.ttf" share one
    // font, as do sizes 0 and 1.
    auto key = std::make_pair(path, pixelSize);
    auto& fonts = openFonts();
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    std::string error;
    FontFace* face = openFontFace(path, pixelSize, error);
    if (!face) {
        // The SDL_ttf backend returns null with an empty error when its library could not start;
        // it has logged that already.
        if (!error.empty())
            log("Font cannot be read: %s (%s)", file.c_str(), error.c_str());
        return nullptr;
    }
    Ref<Font> result = makeRef<Font>(face, pixelSize);
    fonts.emplace(key, result);
    return result;
}

}  // namespace eng

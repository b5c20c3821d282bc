/*
 * Copies an SDL renderer's whole output into memory and, if asked, on to a PNG file. Size and
 * pixels are set only after the read succeeds, so a failure yields an object that tests false.
 */
#include "engine/render/RendererPicture.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/PngFile.h"

namespace eng {

RendererPixels readRendererPixels(SDL_Renderer* renderer) {
    RendererPixels out;
    if (!renderer) {
        log("Picture: no renderer to read");
        return out;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log("Picture: renderer has no output: %s", SDL_GetError());
        return out;
    }
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness, as the PNG encoder
    // expects; rows are packed, w * 4 bytes each.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        log("Picture: cannot read the renderer's pixels: %s", SDL_GetError());
        return out;
    }
    out.width = w;
    out.height = h;
    out.rgba = std::move(rgba);
    return out;
}

bool saveRendererPicture(SDL_Renderer* renderer, const std::string& path) {
    RendererPixels pixels = readRendererPixels(renderer);
    if (!pixels)
        return false;
    return writePng(path, pixels.width, pixels.height, pixels.rgba);
}

}  // namespace eng

/*
 * Flattens the canvas's pixels into one byte vector for the engine's PNG encoder. A canvas without
 * width or height gives an empty string, so the encoder isn't called.
 */
#include "tools/assetgen/art/PngEncoder.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/PngFile.h"

namespace art {

std::string encodePng(const Canvas& canvas) {
    if (canvas.width() == 0 || canvas.height() == 0)
        return {};
    static_assert(sizeof(Rgba) == 4, "pixels are packed RGBA bytes");
    const std::vector<Rgba>& pixels = canvas.pixels();
    std::vector<uint8_t> rgba(pixels.size() * 4);
    std::memcpy(rgba.data(), pixels.data(), rgba.size());
    return eng::encodePng(canvas.width(), canvas.height(), rgba);
}

}  // namespace art

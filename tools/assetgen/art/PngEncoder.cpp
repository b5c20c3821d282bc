/*
 * Turns a canvas into PNG bytes in memory: stb_image_write hands its output to a callback, which
 * appends it to the string.
 */
#include "tools/assetgen/art/PngEncoder.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace art {

namespace {

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

}  // namespace

std::string encodePng(const Canvas& canvas) {
    std::string out;
    // A canvas without pixels gives an empty string instead of a PNG.
    if (canvas.width() == 0 || canvas.height() == 0)
        return out;
    static_assert(sizeof(Rgba) == 4, "pixels are packed RGBA bytes");
    stbi_write_png_to_func(&appendBytes, &out, canvas.width(), canvas.height(), 4,
                           canvas.pixels().data(), canvas.width() * 4);
    return out;
}

}  // namespace art

#include "engine/render/PngFile.h"

#include <stb/stb_image_write.h>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace eng {

std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4)
        return {};
    std::string out;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    // Screenshots and share pictures are written while the game runs: the quickest settings
    // (stb's lowest level, rows stored unfiltered) take a fraction of the default's time for
    // a file about a fifth larger.
    stbi_write_png_compression_level = 5;
    stbi_write_force_png_filter = 0;
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4))
        return {};
    return out;
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::string png = encodePng(width, height, rgba);
    if (png.empty()) {
        log("PNG: cannot encode %d x %d pixels for %s", width, height, path.c_str());
        return false;
    }
    return Files::writeAtomic(path, png);
}

}  // namespace eng

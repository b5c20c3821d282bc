#pragma once

#include <ostream>

#include "engine/base/Geometry.h"
#include "engine/render/RendererPicture.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& os, const Color4& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a)
              << ")";
}
}  // namespace eng

// The pixel at (x, y) of a read-back picture, rows from the top.
inline eng::Color4 pixelAt(const eng::RendererPixels& p, int x, int y) {
    const uint8_t* px = p.rgba.data() + (size_t(y) * size_t(p.width) + size_t(x)) * 4;
    return {px[0], px[1], px[2], px[3]};
}

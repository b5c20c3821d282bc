#pragma once

#include "engine/anim/FrameQuad.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace eng {

// A texture region in normalised coordinates: (u0, v0) the top-left corner of the picture part,
// (u1, v1) its bottom-right corner.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    constexpr bool operator==(const UvRect&) const = default;
};

inline Color4 vertexColor(Color3 color, uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

// The quad of `local` (a rectangle in node space, y up) showing the texture region `uv`, its
// corners in the renderer's order.
inline FrameQuad rectQuad(const Rect& local, const UvRect& uv) {
    return {{{local.minX(), local.minY()},
             {local.maxX(), local.minY()},
             {local.maxX(), local.maxY()},
             {local.minX(), local.maxY()}},
            {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}}};
}

// Writes the four vertices of `quad` mapped by `world` to out[0..3]: every textured quad of the
// scene is built here.
inline void writeQuad(Vertex* out, const Affine& world, const FrameQuad& quad, Color4 color) {
    for (int i = 0; i < 4; ++i)
        out[i] = {world.apply(quad.corners[i]), quad.uvs[i], color};
}

}  // namespace eng

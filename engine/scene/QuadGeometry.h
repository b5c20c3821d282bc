#pragma once

#include <vector>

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

// Appends the four corners of `local` (a rectangle in node space, y up) mapped by `world`, in the
// renderer's corner order, with the matching corners of `uv`.
inline void appendQuad(std::vector<Vertex>& out, const Affine& world, const Rect& local,
                       const UvRect& uv, Color4 color) {
    out.push_back({world.apply({local.minX(), local.minY()}), {uv.u0, uv.v1}, color});
    out.push_back({world.apply({local.maxX(), local.minY()}), {uv.u1, uv.v1}, color});
    out.push_back({world.apply({local.maxX(), local.maxY()}), {uv.u1, uv.v0}, color});
    out.push_back({world.apply({local.minX(), local.maxY()}), {uv.u0, uv.v0}, color});
}

}  // namespace eng

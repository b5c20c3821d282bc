/*
 * Brings a textured quad into the rectangle form that SDL's software renderer copies exactly,
 * working in place on its four corners. arrangeForSoftware comes first and classifies the quad.
 * For a Turned one, texelRegionOf finds the texels shown, transposedPixels copies them, and
 * mapIntoTransposedCopy redirects the coordinates into that copy. The last two need the same
 * region, or the coordinates no longer match the copied pixels.
 */
#include "engine/render/SoftwareQuads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Texture.h"

namespace eng {
namespace {

// Measured in output pixels for positions and in texels for texture edges, which are scaled by the
// texture size before they are tested.
constexpr float kEpsilon = 1e-3f;

bool nearlyZero(float v) {
    return std::fabs(v) < kEpsilon;
}
// An edge of no length is neither horizontal nor vertical, so a collapsed quad ends up Slanted.
bool horizontal(float dx, float dy) {
    return nearlyZero(dy) && !nearlyZero(dx);
}
bool vertical(float dx, float dy) {
    return nearlyZero(dx) && !nearlyZero(dy);
}

}  // namespace

QuadShape arrangeForSoftware(SDL_Vertex q[4], int tw, int th) {
    const SDL_FPoint p0 = q[0].position, p1 = q[1].position, p2 = q[2].position, p3 = q[3].position;
    const float ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p3.x - p0.x, by = p3.y - p0.y;
    const bool firstHorizontal = horizontal(ax, ay) && vertical(bx, by);
    const bool firstVertical = vertical(ax, ay) && horizontal(bx, by);
    // The fourth corner must close the rectangle: with p0 (0, 0), p1 (0, 10) and p3 (20, 0), p2
    // has to be (20, 10). A Slanted result leaves the corners untouched.
    if (!(firstHorizontal || firstVertical) || !nearlyZero(p2.x - (p1.x + bx)) ||
        !nearlyZero(p2.y - (p1.y + by)))
        return QuadShape::Slanted;

    // The picture is turned when the screen's horizontal edge runs along the texture's y.
    const float ux = (q[1].tex_coord.x - q[0].tex_coord.x) * float(tw);
    const float uy = (q[1].tex_coord.y - q[0].tex_coord.y) * float(th);
    const bool texelHorizontal = horizontal(ux, uy);
    const bool texelVertical = vertical(ux, uy);
    if (!texelHorizontal && !texelVertical)
        return QuadShape::Slanted;

    // Transforms leave crumbs (cos 180 degrees is not exactly -1); the rectangle path truncates
    // its edges, so corners a hair off a pixel edge are put on it.
    for (int i = 0; i < 4; ++i) {
        for (float* c : {&q[i].position.x, &q[i].position.y}) {
            float whole = std::round(*c);
            if (std::fabs(*c - whole) < kEpsilon)
                *c = whole;
        }
    }
    // With y pointing down, the top-left corner of an upright rectangle has the smallest x + y.
    int topLeft = 0;
    for (int i = 1; i < 4; ++i) {
        if (q[i].position.x + q[i].position.y < q[topLeft].position.x + q[topLeft].position.y)
            topLeft = i;
    }
    if (topLeft != 3) {
        SDL_Vertex copy[4] = {q[0], q[1], q[2], q[3]};
        // Shifting cyclically keeps the outline: with topLeft 1 the order becomes 2, 3, 0, 1.
        for (int j = 0; j < 4; ++j)
            q[j] = copy[(topLeft + 1 + j) % 4];
    }
    // The flags predate the shift, but a shift by one corner would flip both, so comparing them
    // still holds.
    return firstHorizontal == texelHorizontal ? QuadShape::Upright : QuadShape::Turned;
}

TexelRegion texelRegionOf(const SDL_Vertex q[4], int tw, int th) {
    // Taking minima and maxima keeps the size positive for mirrored quads: u running from 0.5 to
    // 0.25 on a 256-texel width gives x 64, width 64.
    float minU = q[0].tex_coord.x, maxU = minU, minV = q[0].tex_coord.y, maxV = minV;
    for (int i = 1; i < 4; ++i) {
        minU = std::min(minU, q[i].tex_coord.x);
        maxU = std::max(maxU, q[i].tex_coord.x);
        minV = std::min(minV, q[i].tex_coord.y);
        maxV = std::max(maxV, q[i].tex_coord.y);
    }
    auto texel = [](float t, int size) {
        return std::clamp(int(std::lround(t * float(size))), 0, size);
    };
    TexelRegion r;
    r.x = texel(minU, tw);
    r.y = texel(minV, th);
    r.width = texel(maxU, tw) - r.x;
    r.height = texel(maxV, th) - r.y;
    return r;
}

std::vector<uint8_t> transposedPixels(const Texture& texture, TexelRegion r) {
    // Four bytes per pixel; the region must lie inside the texture. A region 2 wide and 3 tall
    // gives a copy 3 wide and 2 tall.
    std::vector<uint8_t> out(size_t(r.width) * size_t(r.height) * 4);
    const uint8_t* src = texture.pixels().data();
    const size_t stride = size_t(texture.width()) * 4;
    // The copy is r.height wide and r.width tall: copy (cx, cy) = sheet (x + cy, y + cx).
    for (int cy = 0; cy < r.width; ++cy) {
        for (int cx = 0; cx < r.height; ++cx) {
            const uint8_t* s = src + size_t(r.y + cx) * stride + size_t(r.x + cy) * 4;
            std::copy(s, s + 4, out.data() + (size_t(cy) * size_t(r.height) + size_t(cx)) * 4);
        }
    }
    return out;
}

// The region must not be empty, as both its sizes are divisors. For region x 64, y 0, width 32,
// height 16, a corner at texel (96, 0) maps to (0, 1).
void mapIntoTransposedCopy(SDL_Vertex q[4], TexelRegion r, int tw, int th) {
    for (int i = 0; i < 4; ++i) {
        const float sx = q[i].tex_coord.x * float(tw), sy = q[i].tex_coord.y * float(th);
        q[i].tex_coord = {(sy - float(r.y)) / float(r.height), (sx - float(r.x)) / float(r.width)};
    }
}

}  // namespace eng

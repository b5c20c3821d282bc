/*
 * Computes the corner positions and texture coordinates for drawing one trimmed sheet frame. Flips
 * change only the positions and rotation changes only the texture coordinates, so the two combine
 * freely.
 */
#include "engine/anim/FrameQuad.h"

#include <utility>

namespace eng {

FrameQuad makeFrameQuad(const FrameGeometry& frame, Size textureSize, bool flipX, bool flipY) {
    FrameQuad q;
    const float w = frame.rect.size.width, h = frame.rect.size.height;
    const float W = frame.originalSize.width, H = frame.originalSize.height;
    float left = frame.offset.x + (W - w) / 2, bottom = frame.offset.y + (H - h) / 2;
    float right = left + w, top = bottom + h;
    if (flipX) {
        // Afterwards left is greater than right, which is what mirrors the picture. With W = 100,
        // w = 40 and offset 10, the edges 40 and 80 become 60 and 20.
        left = W - left;
        right = W - right;
    }
    if (flipY) {
        bottom = H - bottom;
        top = H - top;
    }
    q.corners[0] = {left, bottom};
    q.corners[1] = {right, bottom};
    q.corners[2] = {right, top};
    q.corners[3] = {left, top};

    // A texture without a size divides by 1 instead of 0, keeping the coordinates finite.
    const float tw = textureSize.width > 0 ? textureSize.width : 1;
    const float th = textureSize.height > 0 ? textureSize.height : 1;
    const float x = frame.rect.origin.x, y = frame.rect.origin.y;
    auto uv = [&](float px, float py) { return Vec2(px / tw, py / th); };
    if (frame.rotated) {
        // The sheet region is h wide and w tall; the upright top-left sits at its top-right.
        q.uvs[0] = uv(x, y);
        q.uvs[1] = uv(x, y + w);
        q.uvs[2] = uv(x + h, y + w);
        q.uvs[3] = uv(x + h, y);
    } else {
        q.uvs[0] = uv(x, y + h);
        q.uvs[1] = uv(x + w, y + h);
        q.uvs[2] = uv(x + w, y);
        q.uvs[3] = uv(x, y);
    }
    return q;
}

}  // namespace eng

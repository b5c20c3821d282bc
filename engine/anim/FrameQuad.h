#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// Where a picture from a sheet goes inside its node and which texels it shows.
struct FrameQuad {
    // Corners in the node's space (y up), in the order bottom-left, bottom-right, top-right,
    // top-left of the upright picture.
    Vec2 corners[4];
    // Texture coordinates (0..1, origin at the texture's top left) of the same corners.
    Vec2 uvs[4];
};

// The geometry of one frame of a sheet.
struct FrameGeometry {
    Rect rect;             // in the sheet's pixels, y down; its size is the upright trimmed size
    bool rotated = false;  // stored turned 90 degrees clockwise in the sheet
    Vec2 offset;           // trimmed centre minus untrimmed centre, y up
    Size originalSize;     // the untrimmed picture's size; the node's content size
};

// Places the trimmed picture inside the untrimmed box (bottom-left at
// offset + (original - trimmed) / 2) and maps its corners onto the sheet; a rotated frame is
// turned back upright. Flipping mirrors the picture inside the untrimmed box, offset included.
FrameQuad makeFrameQuad(const FrameGeometry& frame, Size textureSize, bool flipX, bool flipY);

}  // namespace eng

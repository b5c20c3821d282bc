#pragma once

#include <cstdint>
#include <vector>

struct SDL_Vertex;

namespace eng {

class Texture;

// SDL's software renderer draws a textured quad exactly only when it can take it for a plain
// rectangle copy: the quad must be upright on the screen with its top-left corner first, and
// the picture must not be turned a quarter. Its general triangle path samples the texture a
// texel short, and pictures stored turned in a sheet come out transposed by its rectangle
// path. These helpers bring quads into the form that path draws right.

enum class QuadShape {
    Slanted,  // not an upright rectangle on the screen: drawn as triangles
    Upright,  // an upright rectangle showing an upright picture (possibly mirrored)
    Turned,   // an upright rectangle showing a picture turned a quarter
};

// A rectangle of texels.
struct TexelRegion {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TexelRegion&) const = default;
};

// Classifies the quad (four corners in drawing order, positions in output pixels) and, when it
// is an upright rectangle, puts corners lying a hair off a pixel edge on it and rotates the
// corner order so that the top-left corner comes last
// (the index pattern starts both triangles there).
QuadShape arrangeForSoftware(SDL_Vertex quad[4], int textureWidth, int textureHeight);

// The texels a quad shows.
TexelRegion texelRegionOf(const SDL_Vertex quad[4], int textureWidth, int textureHeight);

// The region's pixels transposed (x and y swapped): a picture turned a quarter in the sheet
// becomes upright, possibly mirrored.
std::vector<uint8_t> transposedPixels(const Texture& texture, TexelRegion region);

// Points the quad's texture coordinates into the transposed copy of `region`.
void mapIntoTransposedCopy(SDL_Vertex quad[4], TexelRegion region, int textureWidth,
                           int textureHeight);

}  // namespace eng

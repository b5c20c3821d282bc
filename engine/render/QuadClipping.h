#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace eng {

// Keeps quads of absurd size out of the backends: a renderer draws a quad by walking (or, in
// SDL's software renderer, allocating) every pixel of its extent, so a transform a million times
// too large costs seconds and gigabytes though the target shows only a sliver of it.
enum class QuadReach {
    Near,     // within the target grown by its own size on every side: drawn as it is
    Off,      // wholly off the target (or not finite): shows nothing
    Distant,  // shows on the target but reaches far past it: cut to it first
};

QuadReach quadReach(const Vertex quad[4], const Rect& target);

// The most quads clipQuad makes of one: a quad cut by four sides has eight corners at most.
constexpr int kMaxClippedQuads = 6;

// Cuts a quad (bottom-left, bottom-right, top-right, top-left, as drawQuads takes them) to
// `target` and writes the part inside as up to kMaxClippedQuads triangles to `out`, each a quad
// repeating its last corner; returns how many. Texture coordinates and colours follow the quad's
// own affine mapping, so the part drawn looks as it did (SDL's software renderer takes texture
// coordinates at corners to whole texels, so there a cut picture magnified past its texels
// shows its texels a little shifted).
int clipQuad(const Vertex quad[4], const Rect& target, Vertex out[kMaxClippedQuads * 4]);

}  // namespace eng

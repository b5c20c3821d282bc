#pragma once

namespace eng {
class Sprite;
}

// Gives the sprite's texture nearest-neighbour sampling: the art is pixel art shown at whole
// multiples of its size. A null sprite or one without a texture is left alone.
void g_alise(eng::Sprite* sprite);

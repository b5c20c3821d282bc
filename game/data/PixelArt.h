#pragma once

#include <string>

#include "engine/base/Object.h"

namespace eng {
class Sprite;
}

// Gives the sprite's texture nearest-neighbour sampling: the art is pixel art shown at whole
// multiples of its size. A null sprite or one without a texture is left alone.
void g_alise(eng::Sprite* sprite);

// The same for a picture by file name (an armature's sheet, say), through the texture cache.
// A picture that cannot be found is logged by the cache and left alone.
void setNearestTexture(const std::string& file);

// A sprite of the picture with nearest-neighbour sampling, at `scale`; null (and logged by the
// cache) when the picture cannot be found.
eng::Ref<eng::Sprite> pixelSprite(const std::string& file, float scale = 1);

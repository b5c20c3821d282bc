#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Geometry.h"

namespace eng {

// Interpolation that is exact at both ends: lerp(a, b, 0) == a and lerp(a, b, 1) == b, so an
// action that completes leaves precisely the value it was asked for.
inline float lerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// A channel value (opacity, colour) rounded and clamped to 0..255.
inline uint8_t toChannel(float v) {
    if (!(v > 0))
        return 0;
    return static_cast<uint8_t>(std::lround(std::min(v, 255.0f)));
}

}  // namespace eng

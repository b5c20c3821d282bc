#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The collision outline of one physics body part, checked before the physics engine sees it:
// the engine takes only convex polygons of 3 to 8 points, counter-clockwise, none of them
// doubled, and misbehaves on anything else.
struct BodyContour {
    static constexpr size_t kMinVertices = 3;
    static constexpr size_t kMaxVertices = 8;
    // Points closer than this (metres) would be merged by the physics engine.
    static constexpr float kWeldDistance = 0.0025f;
    // Smaller polygons (square metres) have no usable centroid.
    static constexpr float kMinArea = 1e-6f;

    // The points, counter-clockwise, when `points` make a usable polygon in either winding;
    // otherwise empty, with the reason in `why`.
    static std::vector<eng::Vec2> checked(std::vector<eng::Vec2> points, std::string& why);
};

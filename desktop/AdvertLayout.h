#pragma once

#include "engine/base/Geometry.h"

// Where the simulated advertisement puts its parts, in design points of the 640 x 960 screen,
// origin top left: the same for the desktop's drawing of it and for any platform's touches.
struct AdvertBox {
    float x, y, w, h;
};
constexpr AdvertBox kAdvertPanel{60, 200, 520, 560};
constexpr AdvertBox kAdvertSkip{470, 40, 140, 60};

// Whether a point in the picture's pixels (origin top left) falls on the "skip" button.
bool isOnAdvertSkip(eng::Vec2 pixel, eng::Size pictureSize);

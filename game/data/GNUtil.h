#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

// Small helpers shared by the game's subsystems.
class GNUtil {
  public:
    // Splits `text` at every character of `delimiters` (a zero-terminated set). Runs of
    // delimiters count as one separator and no piece is ever empty. Only the first 1023
    // characters take part (the work buffer holds 1024 with its terminating zero), and a zero
    // byte ends the text.
    static std::vector<std::string> StringToArray(std::string_view text, const char* delimiters);
};

// The clockwise rotation in degrees that turns a picture pointing along +x so that it points
// from `from` to `to`: 0 to the right, 90 below, 180 to the left, -90 above (y grows upwards).
float GetAngleFrom(eng::Vec2 from, eng::Vec2 to);

#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace eng {

// The string forms of sheet property lists: point "{x,y}", size "{w,h}", rect "{{x,y},{w,h}}".
// Spaces are allowed between tokens; numbers may be signed, fractional or have an exponent.
// Anything else (a missing brace, a stray character, trailing text) is malformed: no value.
std::optional<Vec2> parsePointString(std::string_view text);
std::optional<Size> parseSizeString(std::string_view text);
std::optional<Rect> parseRectString(std::string_view text);

}  // namespace eng

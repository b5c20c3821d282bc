#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace eng {

// The string forms of sheet property lists: point "{x,y}", size "{w,h}", rect "{{x,y},{w,h}}".
// Spaces are allowed between tokens; numbers may be signed, fractional or have an exponent.
// Anything else (a missing brace, a stray character, trailing text) is malformed: no value.
// A number that is not finite as a float ("nan", "inf", "1e39") gives no value either; when the
// text is otherwise well formed, `nonFinite` (if given) is set to tell the two apart.
std::optional<Vec2> parsePointString(std::string_view text, bool* nonFinite = nullptr);
std::optional<Size> parseSizeString(std::string_view text, bool* nonFinite = nullptr);
std::optional<Rect> parseRectString(std::string_view text, bool* nonFinite = nullptr);

}  // namespace eng

#pragma once

#include "engine/base/Geometry.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// A dark copy of the text drawn under it. The offset is in points with y up (so (1.5, -1) sits
// right of and below the text); opacity 0..255; blur is the spread of the soft edge in points
// (0 for a hard copy).
struct TextShadow {
    bool enabled = false;
    Vec2 offset;
    float opacity = 0;
    float blur = 0;
};

}  // namespace eng

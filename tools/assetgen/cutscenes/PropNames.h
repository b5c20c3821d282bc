#pragma once

#include <string>

#include "tools/assetgen/art/Canvas.h"

namespace cutscenes::props {

// A colour as part of a picture's name, so that each colour of a prop is a picture of its own.
inline std::string colourName(art::Rgba c) {
    return std::to_string(c.r) + "_" + std::to_string(c.g) + "_" + std::to_string(c.b);
}

}  // namespace cutscenes::props

#pragma once

#include <string>

#include "tools/assetgen/art/Canvas.h"

namespace art {

// The canvas as the bytes of an 8-bit RGBA PNG file; the same canvas always gives the same bytes.
std::string encodePng(const Canvas& canvas);

}  // namespace art

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Encodes RGBA pixels (rows from the top, 4 bytes a pixel) as PNG; empty when the size does not
// match the pixels.
std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba);
// Writes the pixels as a PNG file, atomically (the old file stays whole when writing fails).
// False with a log line on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace eng

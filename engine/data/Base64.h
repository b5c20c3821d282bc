#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Standard base64 with padding, no line breaks.
std::string encodeBase64(const std::vector<uint8_t>& bytes);

// Decodes base64, skipping every character outside the alphabet (whitespace, line breaks, stray
// marks); decoding stops at the first "=".
std::vector<uint8_t> decodeBase64(std::string_view text);

}  // namespace eng

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Width in points of a piece of UTF-8 text set in one font.
using TextMeasure = std::function<float(std::string_view utf8)>;

// Splits UTF-8 text into the lines a label shows: a line ends at each "\n", and, when maxWidth is
// positive, a line wider than maxWidth is wrapped. A wrap happens at the last space that still
// lets the line fit (the spaces at the break are dropped); a line with no such space, such as
// Korean or Chinese text without spaces, is broken between two characters instead. A single
// character wider than maxWidth still gets a line of its own. Byte sequences that are not valid
// UTF-8 count as one character per byte and are never split.
std::vector<std::string> breakTextLines(std::string_view utf8, float maxWidth,
                                        const TextMeasure& measure);

// Byte length of the UTF-8 character that starts at `text[pos]` (1 for a malformed sequence).
size_t utf8CharLength(std::string_view text, size_t pos);

}  // namespace eng

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/TextStyle.h"

namespace eng {

class Font;

struct TextImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows from the top
};

// Sets already broken lines into a picture: white text over its black shadow, so that a node
// colour tints the text and leaves the shadow dark.
// With a box (width and height positive) the picture is the box and the text block is placed
// inside it by the alignments, cut at the box edges. A box side of 0 takes the size of the text
// there, and so does a label without a box; the picture then also holds the shadow.
struct TextRasterizer {
    const Font& font;
    Size box;
    TextAlignment align = TextAlignment::Left;
    VerticalTextAlignment verticalAlign = VerticalTextAlignment::Top;
    TextShadow shadow;

    TextImage render(const std::vector<std::string>& lines) const;
};

}  // namespace eng

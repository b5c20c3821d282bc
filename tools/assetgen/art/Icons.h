#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/assetgen/art/Canvas.h"

namespace art {

// A small one-colour picture written as rows of '#' (set) and '.' (clear).
struct Mask {
    std::vector<const char*> rows;
    int width() const;
    int height() const { return static_cast<int>(rows.size()); }
};

// Draws the set pixels of a mask with its top-left corner at (x, y).
void stamp(Canvas& canvas, const Mask& mask, int x, int y, Rgba c, int scale = 1);
// The same, centred on (cx, cy), in `fill` with an outline.
void stampOutlined(Canvas& canvas, const Mask& mask, int cx, int cy, Rgba fill, Rgba edge,
                   int scale = 1);

// A many-coloured picture: rows of characters, each character looked up in `colours` ('.' and
// characters not listed stay clear).
void paint(Canvas& canvas, std::initializer_list<const char*> rows,
           std::initializer_list<std::pair<char, Rgba>> colours, int x, int y, int scale = 1);

namespace icons {

const Mask& man();    // 9 x 14 pictogram of the men's door
const Mask& woman();  // 9 x 14 pictogram of the women's door
const Mask& manSmall();
const Mask& womanSmall();
const Mask& house();
const Mask& share();
const Mask& play();
const Mask& pause();
const Mask& speaker();
const Mask& note();
const Mask& slash();
const Mask& trophy();
const Mask& star();
const Mask& heart();
const Mask& cross();
const Mask& check();
const Mask& backArrow();
const Mask& retry();
const Mask& shuffle();
const Mask& grid();
const Mask& exclamation();

}  // namespace icons

}  // namespace art

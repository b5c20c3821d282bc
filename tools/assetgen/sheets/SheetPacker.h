#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/art/Canvas.h"

namespace sheets {

// One picture to put into a sheet, at its full (untrimmed) size.
struct SheetInput {
    std::string name;
    art::Canvas image;
};

// Where a frame ended up, in the terms of a format-2 sheet property list.
struct PackedFrame {
    std::string name;
    art::PixelRect frame;      // place in the sheet, y down; w, h are the upright trimmed size
    bool rotated = false;      // stored turned 90 degrees clockwise (h wide, w tall)
    art::PixelRect colorRect;  // the trimmed rectangle inside the source image, y down
    int sourceW = 0, sourceH = 0;
    // Centre of the trimmed rectangle minus centre of the source box, y up.
    double offsetX() const;
    double offsetY() const;
};

struct PackedSheet {
    art::Canvas image;
    std::vector<PackedFrame> frames;  // in the order of the inputs
};

// Packs frames the way sprite-sheet packers do: transparent borders are trimmed, frames taller
// than wide are stored turned clockwise, and the pieces are placed on shelves with a gap so that
// sampling never bleeds. The same inputs always give the same sheet.
PackedSheet packSheet(const std::vector<SheetInput>& inputs);

}  // namespace sheets

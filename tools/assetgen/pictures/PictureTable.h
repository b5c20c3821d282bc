#pragma once

#include <vector>

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

// One picture of the pack: its file name, native pixel size, what it shows, and the routine
// that paints it on a clear canvas of that size.
struct PictureEntry {
    const char* name;
    int width;
    int height;
    const char* what;
    void (*draw)(art::Canvas& canvas);
};

// Every stand-alone picture the game loads by file name, in one table so that a missing name
// is easy to see. (Frames of the animation sheets are listed by the animation catalogue.)
const std::vector<PictureEntry>& pictureTable();

}  // namespace pictures

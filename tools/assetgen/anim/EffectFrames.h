#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace anim {

// The floor door, `open` from 0 (closed) to 1 (wide open).
void drawFloorDoor(art::Canvas& c, float open);
// The push hint pointing left; phase 0 rests, 1..5 burst.
void drawPushHint(art::Canvas& c, int phase);
// The results drawer at the canvas's width; `open` turns the handle's arrow.
void drawDrawer(art::Canvas& c, bool open);

}  // namespace anim

#pragma once

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/figures/Look.h"
#include "tools/assetgen/figures/Rig.h"

namespace figures {

// Paints display `display` of a part of the person on a clear canvas of the part's box
// (`partBox` times `detail`), with the pivot on the part's joint.
void paintPart(art::Canvas& canvas, const Look& look, Part part, int display, int detail);

}  // namespace figures

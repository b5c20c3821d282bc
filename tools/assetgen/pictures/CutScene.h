#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

void drawFailShadow(art::Canvas& c);
// The zapped character of the UFO cut-scene, variant 0..3: man, woman, a short one, a tall one.
void drawZapShadow(art::Canvas& c, int variant);
void drawZapBones(art::Canvas& c, int variant);
void drawMorseShort(art::Canvas& c);
void drawMorseLong(art::Canvas& c);
void drawPaperCut(art::Canvas& c);

template <int Variant>
void zapShadow(art::Canvas& c) {
    drawZapShadow(c, Variant);
}

template <int Variant>
void zapBones(art::Canvas& c) {
    drawZapBones(c, Variant);
}

}  // namespace pictures

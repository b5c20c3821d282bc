/*
 * Declares the title overlay's painters, each drawing onto the caller's canvas.
 */
#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

void drawFadeout(art::Canvas& c);
void drawTitle(art::Canvas& c);
void drawStartTap(art::Canvas& c);
void drawHowto(art::Canvas& c);

}  // namespace pictures

/*
 * Paints the play HUD: the toilet, diaper and snail are fixed pixel maps, while the bars follow
 * the canvas size.
 */
#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

void drawToiletCounter(art::Canvas& c);
void drawTimeBase(art::Canvas& c);
void drawTimeBar(art::Canvas& c);
void drawUrgentBase(art::Canvas& c);
void drawUrgentBaseCat(art::Canvas& c);
void drawUrgentBar(art::Canvas& c);
void drawDiaperIcon(art::Canvas& c);
void drawTimeSlow(art::Canvas& c);
void drawUfoBeam(art::Canvas& c);

}  // namespace pictures

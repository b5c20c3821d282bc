/*
 * Paints the screens' boards, leaving blank wells and a clear window for what the game adds.
 */
#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

void drawPauseBase(art::Canvas& c);
void drawResultBase(art::Canvas& c);
void drawResultNew(art::Canvas& c);
void drawContinueBanner(art::Canvas& c);
void drawPopupChest(art::Canvas& c);
void drawWeekRankBase(art::Canvas& c);
void drawFontMeter(art::Canvas& c);

}  // namespace pictures

#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace anim {

void drawCoinPop(art::Canvas& c, int step);     // step 0..3
void drawCoinTurn(art::Canvas& c, int step);    // step 0..5, a full turn
void drawPiggyRise(art::Canvas& c, int step);   // step 0..3
void drawPiggyBling(art::Canvas& c, int step);  // step 0..2
// Row background of the weekly ranking for rank 0 (any) or 1..3; shine 0 is the resting frame.
void drawRankRow(art::Canvas& c, int rank, int shine);
// Country flag 0..3, 4 for any other.
void drawFlag(art::Canvas& c, int country);

}  // namespace anim

/*
 * Paints the balance bar, login bubble and white dot pictures.
 */
#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

void drawDot(art::Canvas& c);
void drawCoinBar(art::Canvas& c);
void drawLoginBubble(art::Canvas& c);

}  // namespace pictures

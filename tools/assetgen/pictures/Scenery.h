/*
 * Declares painters for the background pieces, each drawing straight onto the canvas the caller
 * passes in.
 */
#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

void drawBackWall(art::Canvas& c);
void drawFrontWall(art::Canvas& c);
void drawDoorLight(art::Canvas& c);
void drawAdPlaceholder(art::Canvas& c);
void drawCharacterShadow(art::Canvas& c);
void drawSignPanel(art::Canvas& c);

}  // namespace pictures

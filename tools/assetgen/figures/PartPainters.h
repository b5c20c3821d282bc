#pragma once

#include "tools/assetgen/figures/Look.h"
#include "tools/assetgen/figures/Pen.h"

// The painters of each part, drawn with the pen at the part's joint. Shared by the part painter
// and nowhere else.
namespace figures::paint {

void body(Pen& p, const Look& l, int display);
void leg(Pen& p, const Look& l, int display, bool left);
void arm(Pen& p, const Look& l, int hand);
void head(Pen& p, const Look& l, int display);
void face(Pen& p, const Look& l, int expression);
void hat(Pen& p, const Look& l, Hat hat);
void item(Pen& p, Item item);

}  // namespace figures::paint

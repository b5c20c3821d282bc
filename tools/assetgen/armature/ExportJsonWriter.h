#pragma once

#include <string>

#include "tools/assetgen/armature/ArmatureData.h"

namespace armature {

// The editor's file (data version 1.6) for one armature whose pictures are in the sheet
// "<sheetBase>.plist" / "<sheetBase>.png" beside it. Every value is written explicitly, keys in
// the editor's order, rotations as the skew pair (kX = angle, kY = -angle, radians).
std::string exportJson(const ArmatureFile& file, const std::string& sheetBase);

}  // namespace armature

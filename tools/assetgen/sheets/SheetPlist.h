#pragma once

#include <string>

#include "engine/data/Value.h"
#include "tools/assetgen/sheets/SheetPacker.h"

namespace sheets {

// The format-2 property list of a packed sheet whose image file is `textureFileName`.
eng::Value sheetPlist(const PackedSheet& sheet, const std::string& textureFileName);

// Numbers as the sheet strings write them: integral values without a decimal point.
std::string sheetNumber(double v);

}  // namespace sheets

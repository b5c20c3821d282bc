#pragma once

#include <string_view>
#include <vector>

#include "engine/armature/ExportJsonReader.h"

namespace eng {

// The sprite sheets an ExportJson text names, found by a quick look at the text before it is
// parsed, so they can be read meanwhile. Only a guess: a name spelled in any unusual way
// (escapes, back-slashes) gives nothing, and the parsed text decides what is loaded.
std::vector<ExportJsonSheet> sheetNamesAhead(std::string_view text);

}  // namespace eng

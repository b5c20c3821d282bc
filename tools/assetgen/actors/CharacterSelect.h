#pragma once

#include "tools/assetgen/armature/ArmatureBuilder.h"

namespace actors {

// "quorvel_sel": the stage of the character-select screen, drawn behind the two characters. Its
// "Run" opens the curtains and lights the two places, the men's line on the left and the women's
// on the right.
armature::ArmatureBuilder characterSelect();

}  // namespace actors

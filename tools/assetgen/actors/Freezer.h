#pragma once

#include "tools/assetgen/armature/ArmatureBuilder.h"

namespace actors {

// "Freezer": the hidden pose library. It has the characters' bones and holds, as one-frame
// movements, the poses the queue copies in step ("Step<pose>_<phase>"), the freeze poses
// ("Freeze_<n>"), the neutral "Step_Reset" and the cut-scene poses ("CS_<n>").
armature::ArmatureBuilder freezer();

}  // namespace actors

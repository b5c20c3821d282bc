#pragma once

#include "tools/assetgen/armature/ArmatureBuilder.h"

namespace actors {

// "adam_0_0" (kind 0, the men's door) and "eve_0_0" (kind 1, the women's door): an enamel plate
// with the door's pictogram that idles, cheers ("Happy_0" to "Happy_2"), frowns ("Angry_0",
// "Angry_1") and lashes out ("Attack"). Shown at scale 2; the game mirrors the women's sign, so
// nothing on it is writing.
armature::ArmatureBuilder sign(int kind);

}  // namespace actors

#pragma once

#include "tools/assetgen/armature/ArmatureBuilder.h"

namespace actors {

// "char_<kind>_<subKind>": a queue character (kind 0 the man, 1 the woman, 2 the special
// characters 0..16), drawn at the queue's scale 4.
armature::ArmatureBuilder queueCharacter(int kind, int subKind);
// "player_<type>": the player's character; types 1 to 3 are shown at scale 2 and so are drawn
// at twice the detail.
armature::ArmatureBuilder playerCharacter(int type);

}  // namespace actors

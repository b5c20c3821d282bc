#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/armature/ArmatureBuilder.h"

namespace armature {

// One armature file of the pack and the routine that builds it.
struct ArmatureRecipe {
    std::string name;
    std::function<ArmatureBuilder()> make;
};

// Every armature the game loads by name: queue and player characters, door signs, the pose
// armature, the character-select stage, every fail event the selection can produce and the
// body description of the physics scene.
const std::vector<ArmatureRecipe>& armatureCatalogue();

}  // namespace armature

#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/armature/ArmatureBuilder.h"

// The physics scene of one themed fail event: a shelf of crates, rolls and a duck that gets
// kicked twice from below and then loses its shelf. Its bodies are the bones of the description
// "fes_6_0_2"; the event's own armature draws the shelf, whose body the game keeps invisible.
namespace physics {

// Positions are in the cut-scene's screen pixels (x from the middle, y up, 4 design points each);
// the description file stores twice these numbers.
struct SceneBody {
    // "s..." static, "d..." dynamic; the game takes a static bone with "r" third for the shelf it
    // switches off and a dynamic one with "b" third for the body it kicks, so no other bone
    // may be named so.
    std::string bone;
    std::string part;  // picture name
    int width, height;
    double x, y;
    std::vector<std::vector<armature::Vertex>> contours;  // pixels from the picture's middle
};

const std::vector<SceneBody>& sceneBodies();
// The shelf that is switched off, for the event armature that draws it.
const SceneBody& shelfBody();

// "fes_6_0_2": one bone per body, its picture with the body's collision contours.
armature::ArmatureBuilder bodyDescription();

}  // namespace physics

#pragma once

#include <string>

#include "tools/assetgen/armature/ArmatureBuilder.h"
#include "tools/assetgen/figures/Rig.h"

namespace figures {

struct Look;

// The bones of one person inside an armature.
struct FigureBones {
    std::string prefix;  // "" for a character armature, e.g. "a_" for a cut-scene actor
    int detail = 1;      // pixels per rig pixel: 2 for the finely drawn characters
    std::string bone(Part p) const { return prefix + partName(p); }
};

// Adds a person's pictures and bones to the armature. With a non-empty `root` the body hangs on
// that bone and the parts' draw orders start at `zBase`.
FigureBones addFigure(armature::ArmatureBuilder& b, const Look& look, const std::string& prefix,
                      const std::string& root = "", int detail = 1, int zBase = 0);

}  // namespace figures

#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// The six values that place a bone, a key or a skin, as the editor writes them: a position
// (armature space, y up), two scales and two skew angles in radians. The local x axis becomes
// scaleX * (cos skewY, sin skewY) and the local y axis scaleY * (sin skewX, cos skewX), so a pure
// clockwise turn by r is skewX = r, skewY = -r.
struct BoneValues {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float skewX = 0, skewY = 0;
    constexpr bool operator==(const BoneValues&) const = default;
};

// The map x' = a*x + c*y + tx, y' = b*x + d*y + ty of the values: a = scaleX cos skewY,
// b = scaleX sin skewY, c = scaleY sin skewX, d = scaleY cos skewX, (tx, ty) = (x, y).
Affine boneMatrix(const BoneValues& v);

// A bone's values in armature space from its local values and its parent's armature-space
// values (whose matrix is `parentMatrix`). The position goes through the parent's matrix,
// scales multiply and angles add; a skewed or unevenly scaled parent therefore moves its
// children but does not shear them.
BoneValues composeWithParent(const BoneValues& local, const BoneValues& parent,
                             const Affine& parentMatrix);

// Values whose boneMatrix is `m` (scales come out non-negative; a mirrored axis turns into an
// angle half a turn away).
BoneValues decomposeBoneMatrix(const Affine& m);

// A bone's local values from its setup values and the animation's values for it: positions and
// angles add, scales add less one (setup 2 with key 1.5 gives 2.5), so a key of
// (0, 0, 1, 1, 0, 0) leaves the setup pose.
BoneValues combineWithSetup(const BoneValues& setup, const BoneValues& key);

}  // namespace eng

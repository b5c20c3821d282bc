/*
 * Combines the six placing values of bones and converts them to and from matrices, keeping no
 * state. A bone's values go from combineWithSetup() through composeWithParent() to boneMatrix();
 * decomposeBoneMatrix() goes the other way, for a matrix that was set directly.
 */
#include "engine/armature/BoneTransform.h"

#include <cmath>

namespace eng {

Affine boneMatrix(const BoneValues& v) {
    float cosY, sinY, cosX, sinX;
    if (v.skewX == -v.skewY) {
        // A plain turn, what the editor writes unless the bone is skewed: one sine and cosine.
        cosX = std::cos(v.skewX);
        sinX = std::sin(v.skewX);
        // Cosine is even and sine is odd, so the negated angle needs no further calls.
        cosY = cosX;
        sinY = -sinX;
    } else {
        cosY = std::cos(v.skewY);
        sinY = std::sin(v.skewY);
        cosX = std::cos(v.skewX);
        sinX = std::sin(v.skewX);
    }
    return {v.scaleX * cosY, v.scaleX * sinY, v.scaleY * sinX, v.scaleY * cosX, v.x, v.y};
}

BoneValues composeWithParent(const BoneValues& local, const BoneValues& parent,
                             const Affine& parentMatrix) {
    // With a parent at (10, 0) turned 90 degrees clockwise, a child at (5, 0) lands at (10, -5).
    Vec2 at = parentMatrix.apply({local.x, local.y});
    return {at.x,
            at.y,
            local.scaleX * parent.scaleX,
            local.scaleY * parent.scaleY,
            local.skewX + parent.skewX,
            local.skewY + parent.skewY};
}

// An axis scaled to zero comes back with scale 0, and its former angle cannot be recovered.
BoneValues decomposeBoneMatrix(const Affine& m) {
    return {m.tx,
            m.ty,
            std::hypot(m.a, m.b),
            std::hypot(m.c, m.d),
            std::atan2(m.c, m.d),
            std::atan2(m.b, m.a)};
}

BoneValues combineWithSetup(const BoneValues& setup, const BoneValues& key) {
    return {setup.x + key.x,
            setup.y + key.y,
            setup.scaleX + key.scaleX - 1,
            setup.scaleY + key.scaleY - 1,
            setup.skewX + key.skewX,
            setup.skewY + key.skewY};
}

}  // namespace eng

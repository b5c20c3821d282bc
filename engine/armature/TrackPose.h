#pragma once

#include "engine/armature/BoneTransform.h"
#include "engine/armature/MovementData.h"
#include "engine/base/Geometry.h"

namespace eng {

// What a track gives its bone at one moment: the animated values and the tint (white when
// untinted).
struct TrackPose {
    BoneValues values;
    Color4 color;
};

// The last key at or before key time t (in frames); -1 when t is before the first key.
int keyAt(const MovementBoneData& track, float t);

// The pose of a non-empty track at key time t, where `key` is the key starting the segment
// that holds t (keyAt, or 0 before the first key). Between two keys the values follow the
// segment's easing (the key's own, or `movementEasing` when that is 0); a key that does not
// tween holds, the last key holds, and nothing moves toward or away from a hidden key.
TrackPose trackPoseAt(const MovementBoneData& track, int key, float t, int movementEasing);

// Blends two poses by w (0 gives `from`); angles go the short way round.
TrackPose blendPoses(const TrackPose& from, const TrackPose& to, float w);

}  // namespace eng

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/BoneTransform.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Renderer.h"

namespace eng {

// One key of a bone's track.
struct FrameData {
    int frameIndex = 0;    // where the key sits on the movement's timeline, in frames
    int displayIndex = 0;  // the bone's display from this key on; -1 hides the bone
    // Offsets from the setup pose (scales combine as setup + value - 1); absolute values in
    // data versions below 0.3.
    BoneValues values;
    int z = 0;            // added to the setup draw order from this key on
    int tweenEasing = 0;  // easing of the segment starting here; 0 takes the movement's
    std::vector<float> easingParams;
    bool tween = true;  // false: the segment holds this key's values
    // Tint of the display, interpolated like the values; none means untinted.
    std::optional<Color4> color;
    std::string event;  // a frame event raised when the key is reached
    // Blend factors as GL numbers (1 one, 771 one minus source alpha, ...).
    int blendSrc = 1, blendDst = 771;

    // Additive when the destination factor is one, normal otherwise.
    BlendMode blendMode() const { return blendDst == 1 ? BlendMode::Additive : BlendMode::Normal; }
};

// One bone's keys in a movement, in increasing frame order.
struct MovementBoneData {
    std::string name;
    // A looping track lags by this fraction of a pass (0 <= delay < 1).
    float delay = 0;
    std::vector<FrameData> frames;
};

// A named timeline of an armature.
struct MovementData {
    std::string name;
    int duration = 0;       // timeline length in frames; keys sit at 0 .. duration - 1; 0: a pose
    bool loop = true;       // plays again and again
    int durationTo = 0;     // frames of blending in from the current pose
    int durationTween = 0;  // frames one pass takes; 0: the duration
    int tweenEasing = 0;    // easing of keys whose own easing is 0
    float scale = 1;        // speed factor of this movement
    std::vector<MovementBoneData> tracks;

    // Null when the movement does not move the bone.
    const MovementBoneData* track(std::string_view boneName) const;
    // Frames one pass takes at speed 1.
    int passFrames() const { return durationTween > 0 ? durationTween : duration; }
};

class ArmatureData;

// Which track of a set of movements moves each bone of one skeleton: the bones are matched to
// the tracks by name once, and every armature of that skeleton playing those movements shares
// the table.
class BoneTracks : public Object {
  public:
    BoneTracks(const std::vector<MovementData>& movements, const ArmatureData& skeleton);

    // The track of each bone (by bone index) in movement m; null where the movement does not
    // move the bone.
    const MovementBoneData* const* ofMovement(size_t m) const {
        return tracks_.data() + m * boneCount_;
    }

  private:
    size_t boneCount_;
    std::vector<const MovementBoneData*> tracks_;  // movement by movement
};

// All movements of one armature, in the file's order (a movement's position is its index).
// Once an armature has been made of it, its movements are not changed any more.
class AnimationData : public Object {
  public:
    std::string name;
    std::vector<MovementData> movements;

    // -1 / null when there is no movement of that name.
    int movementIndex(std::string_view name) const;
    const MovementData* movement(std::string_view name) const;

    // The movements' tracks matched to the skeleton's bones, made on first use for that
    // skeleton and kept while it lives. Called on the thread that makes armatures.
    Ref<BoneTracks> tracksFor(const ArmatureData& skeleton) const;

  private:
    struct TracksOfSkeleton {
        WeakRef<const ArmatureData> skeleton;
        Ref<BoneTracks> tracks;
    };
    mutable std::vector<TracksOfSkeleton> tracksBySkeleton_;
};

}  // namespace eng

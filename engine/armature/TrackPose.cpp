/*
 * Samples a bone's keyframe track and mixes the results. keyAt finds the segment by binary search,
 * so the keys must be sorted by frameIndex. trackPoseAt takes that index, turns the time into
 * progress through the segment, bends it with tweenEase and interpolates values and tint.
 * blendPoses mixes two finished poses. Nothing here keeps state.
 */
#include "engine/armature/TrackPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/armature/TweenEasing.h"

namespace eng {
namespace {

constexpr Color4 kUntinted{255, 255, 255, 255};

float lerp(float a, float b, float u) {
    return a + u * (b - a);
}

uint8_t lerpChannel(uint8_t a, uint8_t b, float u) {
    // Back and elastic easings can push u outside 0..1: lerp(200, 255, 1.1) gives 260.5, which
    // would wrap in a byte without the clamp.
    return uint8_t(std::clamp(std::lround(lerp(a, b, u)), 0L, 255L));
}

Color4 lerpColor(Color4 a, Color4 b, float u) {
    return {lerpChannel(a.r, b.r, u), lerpChannel(a.g, b.g, u), lerpChannel(a.b, b.b, u),
            lerpChannel(a.a, b.a, u)};
}

BoneValues lerpValues(const BoneValues& a, const BoneValues& b, float u) {
    return {lerp(a.x, b.x, u),           lerp(a.y, b.y, u),         lerp(a.scaleX, b.scaleX, u),
            lerp(a.scaleY, b.scaleY, u), lerp(a.skewX, b.skewX, u), lerp(a.skewY, b.skewY, u)};
}

TrackPose keyPose(const FrameData& k) {
    return {k.values, k.color.value_or(kUntinted)};
}

// The difference b - a of two angles, wrapped into [-pi, pi].
float shortTurn(float a, float b) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    // From 3 to -3 the plain difference is -6; the remainder is about 0.283, so the turn crosses
    // pi instead of sweeping back through 0.
    double d = std::remainder(double(b) - a, kTwoPi);
    return float(d);
}

}  // namespace

int keyAt(const MovementBoneData& track, float t) {
    const std::vector<FrameData>& keys = track.frames;
    // Finds the first key strictly after t, so among keys at 0, 10 and 10, t = 10 yields index 2,
    // the later duplicate.
    auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const FrameData& k) {
        return time < k.frameIndex;
    });
    return int(after - keys.begin()) - 1;
}

TrackPose trackPoseAt(const MovementBoneData& track, int key, float t, int movementEasing) {
    const std::vector<FrameData>& keys = track.frames;
    size_t a = size_t(std::clamp(key, 0, int(keys.size()) - 1));
    const FrameData& A = keys[a];
    if (a + 1 >= keys.size() || !A.tween || A.tweenEasing == easing::kNoTween)
        return keyPose(A);
    const FrameData& B = keys[a + 1];
    if (A.displayIndex < 0 && B.displayIndex >= 0)
        return keyPose(B);
    if (B.displayIndex < 0)
        return keyPose(A);
    float span = float(B.frameIndex - A.frameIndex);
    if (span <= 0)
        return keyPose(A);
    float u = std::clamp((t - float(A.frameIndex)) / span, 0.0f, 1.0f);
    // A key's 0 defers to the movement, so a key cannot ask for linear when the movement has
    // another easing.
    int code = A.tweenEasing != 0 ? A.tweenEasing : movementEasing;
    u = tweenEase(code, u, A.easingParams);
    TrackPose pose{lerpValues(A.values, B.values, u), kUntinted};
    if (A.color || B.color)
        pose.color = lerpColor(A.color.value_or(kUntinted), B.color.value_or(kUntinted), u);
    return pose;
}

TrackPose blendPoses(const TrackPose& from, const TrackPose& to, float w) {
    TrackPose out;
    out.values = lerpValues(from.values, to.values, w);
    // Replaces the plain interpolation from lerpValues, which would take the long way round.
    out.values.skewX = from.values.skewX + w * shortTurn(from.values.skewX, to.values.skewX);
    out.values.skewY = from.values.skewY + w * shortTurn(from.values.skewY, to.values.skewY);
    out.color = lerpColor(from.color, to.color, w);
    return out;
}

}  // namespace eng

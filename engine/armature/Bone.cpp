/*
 * Keeps a bone's display choice, draw order and pose, and marks the owning armature's bounds, draw
 * order or pose dirty when they change, so that the recomputing can wait until a result is needed.
 * The animation writes through setAnimatedPose() and enterKey(), callers adjust rotation and scale
 * on top, and updateArmatureTransform() merges both with the setup pose and the parent. It reads
 * the parent's results as they stand, so parents must be updated before their children. The public
 * getters of armature-space values call ensurePose() first.
 */
#include "engine/armature/Bone.h"

#include <numbers>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace eng {

Bone::Bone(Armature* armature, const BoneData& data, int index)
    : armature_(armature), data_(&data), index_(index), z_(data.z) {}

void Bone::changeDisplayWithIndex(int index, bool force) {
    // A refused index changes nothing, not even whether the display is forced.
    if (index < -1 || index >= int(displays_.size())) {
        log("Bone %s: no display %d (it has %zu)", name().c_str(), index, displays_.size());
        return;
    }
    displayForced_ = force;
    setDisplay(index);
}

void Bone::setDisplay(int index) {
    // Indices from keys arrive here without the check above; one out of range hides the bone
    // instead of reading past the list.
    if (index < 0 || index >= int(displays_.size()))
        index = -1;
    if (index != displayIndex_) {
        displayIndex_ = index;
        armature_->markBoundsDirty();
    }
}

void Bone::showAnimatedDisplay(int index) {
    // A key's display is dropped while forced, not remembered: after an unforced change, the
    // chosen display stays until the next key is entered.
    if (!displayForced_)
        setDisplay(index);
}

void Bone::setVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        armature_->markBoundsDirty();
    }
}

bool Bone::isShowingDisplay() const {
    return visible_ && displayIndex_ >= 0 && displays_[size_t(displayIndex_)].draws();
}

Sprite* Bone::displaySprite() const {
    return displayIndex_ < 0 ? nullptr : displays_[size_t(displayIndex_)].sprite.get();
}

Armature* Bone::childArmature() const {
    return displayIndex_ < 0 ? nullptr : displays_[size_t(displayIndex_)].armature.get();
}

void Bone::setLocalZOrder(int z) {
    if (z != z_) {
        z_ = z;
        armature_->markDrawOrderDirty();
    }
}

const BoneValues& Bone::armatureValues() const {
    armature_->ensurePose();
    return armatureValues_;
}

const Affine& Bone::boneToArmatureTransform() const {
    armature_->ensurePose();
    return transform_;
}

void Bone::setBoneToArmatureTransform(const Affine& transform) {
    // Whatever the animation had pending for this bone is overridden.
    armature_->ensurePose();
    transform_ = transform;
    // Children take scales and angles from these values but their position from the matrix, so the
    // two have to agree.
    armatureValues_ = decomposeBoneMatrix(transform);
    localDirty_ = false;
    armature_->markBoundsDirty();
}

void Bone::setRotation(float degrees) {
    rotation_ = degrees;
    markPoseDirty();
}

void Bone::setScale(float s) {
    scaleX_ = scaleY_ = s;
    markPoseDirty();
}

void Bone::setScaleX(float s) {
    scaleX_ = s;
    markPoseDirty();
}

void Bone::setScaleY(float s) {
    scaleY_ = s;
    markPoseDirty();
}

void Bone::markPoseDirty() {
    localDirty_ = true;
    armature_->markPoseDirty();
}

void Bone::setAnimatedPose(const TrackPose& pose) {
    // A bone whose values do not change keeps its transform, even a written one.
    if (!(pose.values == animated_)) {
        animated_ = pose.values;
        markPoseDirty();
    }
    // The colour has no part in the transform, so it is stored without marking the pose dirty.
    color_ = pose.color;
}

void Bone::enterKey(const FrameData& key, bool absolute) {
    showAnimatedDisplay(key.displayIndex);
    // With relative keys, a setup z of 3 and a key z of 2 give 5; an absolute key gives 2.
    setLocalZOrder(absolute ? key.z : data_->z + key.z);
    blend_ = key.blendMode();
}

void Bone::updateArmatureTransform() {
    const bool absolute = armature_->armatureData()->keysAreAbsolute();
    BoneValues local = absolute ? animated_ : combineWithSetup(data_->setup, animated_);
    if (rotation_ != 0) {
        // A clockwise turn: the x axis turns by -r and the y axis by +r.
        float r = rotation_ * std::numbers::pi_v<float> / 180;
        local.skewX += r;
        local.skewY -= r;
    }
    // The adjustments go in before the parent is applied, so this bone's children inherit them
    // through armatureValues_ and transform_.
    local.scaleX *= scaleX_;
    local.scaleY *= scaleY_;
    armatureValues_ =
        parent_ ? composeWithParent(local, parent_->armatureValues_, parent_->transform_) : local;
    transform_ = boneMatrix(armatureValues_);
    localDirty_ = false;
}

}  // namespace eng

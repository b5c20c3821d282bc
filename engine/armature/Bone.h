#pragma once

#include <span>
#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/BoneDisplay.h"
#include "engine/armature/BoneTransform.h"
#include "engine/armature/TrackPose.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Renderer.h"

namespace eng {

class Armature;
struct FrameData;

// One bone of an armature: its setup values, the displays it can show, and its pose. The
// armature owns its bones and their displays; a bone knows its armature and its parent bone by
// plain pointers.
//
// The pose: the animation sets the bone's values (relative to the setup pose), the armature
// turns them into the bone-to-armature transform, parents first. That transform may also be
// written directly (to copy another armature's pose); it then stays until the animation moves
// the bone or its parent again, or until the bone's rotation or scale is set, which makes the
// bone take its animated pose again.
class Bone : public Object {
  public:
    Bone(Armature* armature, const BoneData& data, int index);

    const std::string& name() const { return data_->name; }
    const BoneData& boneData() const { return *data_; }
    // Position in the armature's data (file order).
    int index() const { return index_; }
    Armature* armature() const { return armature_; }
    Bone* parentBone() const { return parent_; }

    // Displays.
    std::span<const BoneDisplay> displays() const { return displays_; }
    size_t displayCount() const { return displays_.size(); }
    // The display shown, -1 when hidden.
    int displayIndex() const { return displayIndex_; }
    // Shows display `index` (-1 hides the bone). With `force` the choice stays: keys no longer
    // change this bone's display until it is changed again without force. An index past the
    // last display is logged and ignored.
    void changeDisplayWithIndex(int index, bool force);
    bool isDisplayForced() const { return displayForced_; }
    // The bone can be hidden without changing its display.
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Something is drawn for the bone: it is visible and shows a display that draws.
    bool isShowingDisplay() const;
    // The sprite or nested armature shown now; null when none.
    Sprite* displaySprite() const;
    Armature* childArmature() const;

    // Draw order within the armature: higher is drawn later; ties keep the file's order. Keys
    // set it to the setup z plus the key's z when they are reached.
    int localZOrder() const { return z_; }
    void setLocalZOrder(int z);
    BlendMode blendMode() const { return blend_; }
    // The animated tint of the display (white when untinted).
    Color4 color() const { return color_; }

    // The animated values: offsets from the setup pose (absolute values in data versions below
    // 0.3).
    const BoneValues& animatedValues() const { return animated_; }
    // The bone's values and transform in armature space.
    const BoneValues& armatureValues() const;
    const Affine& boneToArmatureTransform() const;
    void setBoneToArmatureTransform(const Affine& transform);

    // Adjustments on top of the animation: a clockwise turn in degrees and scales. Setting
    // them, even to the values they have, makes the bone take its animated pose again.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

  private:
    friend class Armature;
    friend class ArmatureAnimation;

    void setParent(Bone* parent) { parent_ = parent; }
    // The bone's displays, in the armature's list of all displays.
    void setDisplays(std::span<BoneDisplay> displays) { displays_ = displays; }
    // The animation's writers.
    void setAnimatedPose(const TrackPose& pose);
    void enterKey(const FrameData& key, bool absolute);
    void showAnimatedDisplay(int index);
    void setDisplay(int index);
    void markPoseDirty();
    // Recomputes the armature-space values from the local pose and the parent.
    void updateArmatureTransform();

    Armature* armature_;
    const BoneData* data_;
    int index_;
    Bone* parent_ = nullptr;

    std::span<BoneDisplay> displays_;
    int displayIndex_ = -1;
    bool displayForced_ = false;
    bool visible_ = true;
    int z_ = 0;
    BlendMode blend_ = BlendMode::Normal;
    Color4 color_;

    BoneValues animated_;
    float rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    BoneValues armatureValues_;
    Affine transform_;
    bool localDirty_ = true;
    bool movedThisPass_ = false;
};

}  // namespace eng

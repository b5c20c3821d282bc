#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/scene/Node.h"

namespace eng {

class QuadBatch;

// A skeleton from the armature data cache, shown as a node: its bones' displays are drawn in
// the bones' draw order, each moved by its bone, all tinted by the node's colour and opacity.
// Its animation advances with the node's per-frame update while the node is in the running
// scene.
//
// Armature space (x right, y up, the bones' coordinates) has its origin on the node's
// position: the content size is the size of the displays' bounding box, and the anchor point
// is kept where armature-space (0, 0) lies in that box, so the node scales and turns about
// that origin.
class Armature : public Node {
  public:
    Armature();

    // Null, with a log line, when no loaded file defines the armature.
    static Ref<Armature> create(const std::string& name);
    bool initWithName(const std::string& name);

    // Empty when the armature was never initialised.
    const std::string& armatureName() const;
    ArmatureData* armatureData() const { return data_.get(); }
    // Null only when the armature was never initialised.
    ArmatureAnimation* getAnimation() const { return animation_.get(); }

    // Null when there is no such bone.
    Bone* getBone(std::string_view name) const;
    // In the file's order.
    const std::vector<Ref<Bone>>& bones() const { return bones_; }
    // Lowest draw order first; ties in the file's order.
    const std::vector<Bone*>& bonesInDrawOrder() const;

    // The box around every display shown, in armature space.
    Rect displayBounds() const;

    void update(float dt) override;
    void onEnter() override;
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity,
              Color3 color) const override;

  private:
    friend class Bone;
    friend class ArmatureAnimation;

    // One frame of the animation: keys, pose, content box, then the events.
    void step(float dt);
    // Brings the bones' armature-space transforms up to date, parents first.
    void ensurePose() const;
    void markPoseDirty() const { poseDirty_ = boundsDirty_ = true; }
    void markBoundsDirty() const { boundsDirty_ = true; }
    void markDrawOrderDirty() const { drawOrderDirty_ = true; }
    // Sets the content size and anchor point from the displays' bounds.
    void refreshContentBox();
    void appendQuads(QuadBatch& batch, const Affine& armatureToWorld, Color4 tint) const;
    Rect computeBounds() const;

    Ref<ArmatureData> data_;
    Ref<ArmatureAnimation> animation_;
    std::vector<Ref<Bone>> bones_;
    // Every bone's displays, bone after bone, in the file's order.
    std::vector<BoneDisplay> displays_;
    // Armatures the bones show (owned by the bones' displays).
    std::vector<Armature*> nested_;
    // The box the node's content currently stands for, in armature space.
    Rect contentBox_;

    mutable std::vector<Bone*> drawOrder_;
    mutable bool drawOrderDirty_ = true;
    mutable bool poseDirty_ = true;
    mutable bool boundsDirty_ = true;
    mutable Rect bounds_;
    mutable std::vector<Vertex> vertices_;  // drawing scratch, reused every frame
};

}  // namespace eng

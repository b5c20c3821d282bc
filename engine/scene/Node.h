#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

class Renderer;

// The base of everything in a scene: a transform, children drawn in z order, actions and
// schedules.
//
// Ownership: a parent holds references to its children; a child knows its parent by a plain
// pointer. A call-back that must reach another node later (a delayed call, a delegate) holds a
// WeakRef to it, or a Ref if it must keep it alive. Removing a child "with clean-up" stops its
// actions and schedules recursively, so no call-back runs on a node that left the scene.
//
// Running and paused state belong to the node; the scheduler and the action manager read them:
// - isRunning() is true exactly while the node is in the running scene. A node outside it
//   never runs its schedules or actions; ones started meanwhile wait until it enters.
// - pause() suspends the node's own per-frame update, timed selectors and actions (not its
//   children's); resume() lets them go on, without catching up. The explicit pause survives
//   leaving and re-entering the scene. A countdown shown over a paused scene must therefore
//   resume its own labels before it animates them.
//
// Re-entry: call-backs (onEnter, onExit, actions, schedules, touches) may add, remove or move
// any node, their own included. Entering and leaving re-check after every child call that the
// child still belongs here and the walk is still wanted; children() hands out a snapshot, so
// walking it while removing is safe.
class Node : public Object {
  public:
    static constexpr int kInvalidTag = -1;

    static Ref<Node> create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Transform. Rotation and skew are in degrees, positive clockwise; y grows upwards.
    void setPosition(Vec2 p) { position_ = p, transformDirty_ = true; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a, transformDirty_ = true; }
    Vec2 anchorPoint() const { return anchor_; }
    Vec2 anchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    // When set, the position places the node's bottom-left corner instead of its anchor point
    // (layers and scenes); scaling and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) {
        ignoreAnchor_ = ignore, transformDirty_ = true;
    }
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s, transformDirty_ = true; }
    Size contentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s, transformDirty_ = true; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy, transformDirty_ = true; }
    void setScaleX(float s) { scaleX_ = s, transformDirty_ = true; }
    void setScaleY(float s) { scaleY_ = s, transformDirty_ = true; }
    // The uniform scale; meaningful when x and y scales are equal.
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees, transformDirty_ = true; }
    float rotation() const { return rotation_; }
    void setSkewX(float degrees) { skewX_ = degrees, transformDirty_ = true; }
    void setSkewY(float degrees) { skewY_ = degrees, transformDirty_ = true; }
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }

    // Appearance. Opacity and colour affect only this node unless cascading is enabled on it,
    // in which case its children are multiplied by its displayed values.
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    virtual void setColor(Color3 c) { color_ = c; }
    Color3 color() const { return color_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Opacity and colour after the cascades of the ancestors.
    uint8_t displayedOpacity() const;
    Color3 displayedColor() const;

    // Tree.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int localZOrder);
    void addChild(Ref<Node> child, int localZOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    // Removes every child, also those a child's exit adds meanwhile.
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    // A snapshot of the children in drawing order (by local z order, then by order of
    // arrival); changing the tree while walking it is safe.
    std::vector<Ref<Node>> children() const;
    size_t childrenCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    int localZOrder() const { return localZ_; }
    unsigned arrivalOrder() const { return arrival_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Geometry.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // Actions. run hands the action back; the Ref stays valid after the action ends, and
    // stopping an action that ended, or one that runs on another node, does nothing.
    template <class A>
    Ref<A> run(Ref<A> action) {
        runAction(action);
        return action;
    }
    void runAction(const Ref<Action>& action);
    void stopAllActions();
    void stopAction(const Action* action);
    void stopAction(const Ref<Action>& action) { stopAction(action.get()); }
    void stopActionByTag(int tag);
    Ref<Action> getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // Schedules. The per-frame update calls update(dt).
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                  unsigned repeat = ~0u, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();

    // Suspends and resumes the node's own schedules and actions (not its children's).
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Scene hooks; overrides must call the base. onEnter and onExit may change the tree.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and all its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // When set, the node and its children draw only inside its content rectangle (as an upright
    // box around it on screen); used by scrolling views.
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
    bool clipsToBounds() const { return clipsToBounds_; }

    // Drawing: visit draws this node and its children in order; draw is the node's own picture.
    void visit(Renderer& renderer, const Affine& parentTransform, uint8_t parentOpacity,
               Color3 parentColor) const;
    virtual void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3 color) const;

  protected:
    // Every addChild asks this first; a subclass may refuse a child (and log why) or note it.
    virtual bool acceptsChild(const Node& child) const {
        (void)child;
        return true;
    }

  private:
    // This node's opacity and colour given its parent's displayed ones.
    uint8_t cascadedOpacity(uint8_t parentOpacity) const;
    Color3 cascadedColor(Color3 parentColor) const;
    void insertChild(Ref<Node> child, int z, int tag);
    void detachChild(Node* child, bool cleanup);
    void sortChildren() const;
    // After a call-back that may have moved it: running exactly when its parent runs.
    static void settle(Node& node);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3 color_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    bool clipsToBounds_ = false;

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenDirty_ = false;
    int localZ_ = 0;
    unsigned arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    bool running_ = false;
    bool paused_ = false;
    mutable bool transformDirty_ = true;
    mutable Affine transform_;
};

}  // namespace eng

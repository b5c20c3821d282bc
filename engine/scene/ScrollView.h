#pragma once

#include "engine/scene/Layer.h"

namespace eng {

// A window of `viewSize` onto a taller container that the finger drags up and down.
// The node's content size is the view size; like a layer it is positioned by its bottom-left
// corner. The container is a child whose position is the content offset: y = 0 shows the
// container's bottom, y = viewHeight - containerHeight its top. A container shorter than the
// view stays aligned to the view's top.
//
// Dragging past either end moves the content at half the finger's speed and at most
// maxOverscroll points past the end; on release the content springs back. A quick release keeps
// the content gliding, slowing down, until it stops or reaches an end. All motion runs in the
// node's per-frame update, driven by the director's time.
//
// Touches: a targeted delegate with its own priority (default 0) that claims a touch beginning
// inside the view while the view is visible. It does not swallow by default, so menus inside the
// rows (with their own, later priority) still work; setSwallowsTouches changes that.
// Drawing is clipped to the view: rows partly outside it are cut at its edges.
class ScrollView : public Layer {
  public:
    static Ref<ScrollView> create(Size viewSize);
    bool init() override { return init(Size(0, 0)); }
    bool init(Size viewSize);

    void setViewSize(Size size);
    Size viewSize() const { return viewSize_; }
    Node* container() const { return container_.get(); }
    void setContainerSize(Size size);
    Size containerSize() const { return container_->contentSize(); }

    // Moves the content, kept inside the scroll range (no overscroll); stops any motion.
    void setContentOffset(Vec2 offset);
    Vec2 contentOffset() const { return container_->position(); }
    // The scroll range of the offset's y: min shows the top, max the bottom.
    float minOffsetY() const;
    float maxOffsetY() const;
    void scrollToTop() { setContentOffset({0, minOffsetY()}); }
    void scrollToBottom() { setContentOffset({0, maxOffsetY()}); }

    void setMaxOverscroll(float points) { maxOverscroll_ = points < 0 ? 0 : points; }
    float maxOverscroll() const { return maxOverscroll_; }

    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }

    bool isDragging() const { return tracking_; }
    // True while the content glides or springs back.
    bool isMoving() const { return velocity_ != 0 || outOfRange(); }

    void registerWithTouchDispatcher() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void update(float dt) override;

  protected:
    // Called after every change of the content offset or of the container's size.
    virtual void scrollViewDidScroll() {}

  private:
    void moveTo(float y);
    bool outOfRange() const;
    float clampToRange(float y) const;

    Ref<Node> container_;
    Size viewSize_;
    float maxOverscroll_ = 0;
    bool swallows_ = false;
    bool tracking_ = false;
    float velocity_ = 0;       // points a second while gliding
    float sinceLastMove_ = 0;  // seconds since the last finger move
};

}  // namespace eng

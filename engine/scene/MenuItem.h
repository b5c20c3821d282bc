#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace eng {

// A two-state button for a Menu: a normal picture, and a pressed one shown while a finger is
// down on the item. The pictures are any nodes (usually sprites); they become children of the
// item, placed at its origin, and the item takes the normal picture's content size. Its anchor
// is the centre.
// Opacity and colour set on the item go to both pictures, so fading an item fades its button.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem* sender)>;

    static Ref<MenuItem> create(Ref<Node> normal, Ref<Node> pressed, Callback callback = {});
    bool init(Ref<Node> normal, Ref<Node> pressed, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // A disabled item ignores touches and shows its normal picture.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The finger came onto the item or left it; a menu calls these while it tracks a touch.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // Runs the call-back if the item is enabled. The item stays alive until it returns, even if
    // the call-back removes it (or its menu) from the scene.
    virtual void activate();

    Node* normalImage() const { return normal_.get(); }
    Node* pressedImage() const { return pressed_.get(); }
    void setNormalImage(Ref<Node> image);
    void setPressedImage(Ref<Node> image);

    // True when the point lies on the item: inside (0, 0)..content size in the item's own space.
    bool containsWorldPoint(Vec2 worldPoint) const;

    void setOpacity(uint8_t opacity) override;
    void setColor(Color3 color) override;

  private:
    void showImages();
    void replaceImage(Ref<Node>& slot, Ref<Node> image);

    Ref<Node> normal_;
    Ref<Node> pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng

#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace eng {

// A holder of MenuItems that turns touches into presses. It is a targeted touch delegate that
// swallows the touches it claims, registered while it is in the running scene.
// A touch is claimed when it begins on an enabled, visible item of an enabled, visible menu
// whose ancestors are all visible. While the finger moves, the item under it is selected (moving
// off every item unselects; moving back on selects again); when the finger lifts over an item,
// that item is activated. A cancelled touch activates nothing. One touch at a time.
// Like a layer, the menu ignores its anchor for positioning; it starts at the centre of the
// design area, and items placed at (0, 0) appear at the menu's position.
class Menu : public Layer {
  public:
    static constexpr int kDefaultTouchPriority = -128;

    static Ref<Menu> create(std::vector<Ref<MenuItem>> items = {});
    bool init() override;
    bool init(std::vector<Ref<MenuItem>> items);

    void addItem(Ref<MenuItem> item) { addChild(std::move(item)); }

    // Lower numbers see touches first. Takes effect at once, even while registered.

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Lines the children up in a row (or a column, top to bottom) centred on the menu's origin,
    // with `padding` points between neighbours; sizes include each child's scale.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);

    // The item being pressed, if any.
    MenuItem* selectedItem() const { return selected_.get(); }

    void registerWithTouchDispatcher() override;
    void onExit() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

  private:
    static constexpr float kDefaultPadding = 5;
    // The topmost enabled, visible item under the point, or null.
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool canTakeTouches() const;
    void stopTracking();

    bool enabled_ = true;
    bool tracking_ = false;
    Ref<MenuItem> selected_;
};

}  // namespace eng

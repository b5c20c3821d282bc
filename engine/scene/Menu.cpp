/*
 * Lets one touch at a time press the menu's items, and lays its children out in a centred row or
 * column. touchBegan claims a touch only when it lands on a usable item, touchMoved carries the
 * highlight along, and touchEnded activates the item. tracking_ and selected_ hold the press
 * between these calls, and stopTracking clears both.
 */
#include "engine/scene/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Visibility.h"

namespace eng {

Ref<Menu> Menu::create(std::vector<Ref<MenuItem>> items) {
    return createWithInit<Menu>(std::move(items));
}

bool Menu::init() {
    return init({});
}

bool Menu::init(std::vector<Ref<MenuItem>> items) {
    if (!Layer::init())
        return false;
    Size design = contentSize();
    setPosition(design.width / 2, design.height / 2);
    for (auto& item : items)
        addItem(std::move(item));
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), true);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& items = children();
    // Starting at minus one padding cancels the extra one added by the loop. Widths 100 and 60
    // with padding 10 give 170, so x starts at -85 and the items are placed at -35 and 55.
    float width = -padding;
    for (const auto& item : items)
        width += item->contentSize().width * item->scaleX() + padding;
    float x = -width / 2;
    for (const auto& item : items) {
        float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& items = children();
    float height = -padding;
    for (const auto& item : items)
        height += item->contentSize().height * item->scaleY() + padding;
    // With y pointing up, starting at the positive half and going down puts the first child on
    // top.
    float y = height / 2;
    for (const auto& item : items) {
        float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

bool Menu::canTakeTouches() const {
    return enabled_ && isRunning() && isVisibleInTree(*this);
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const auto& kids = children();
    // Going backwards lets the later child win where items overlap.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while the first is being tracked.
    if (tracking_ || !canTakeTouches())
        return false;
    MenuItem* item = itemAt(touch->location());
    if (!item)
        return false;
    tracking_ = true;
    selected_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_)
        return;
    MenuItem* item = itemAt(touch->location());
    if (item == selected_.get())
        return;
    if (selected_)
        selected_->unselected();
    // This is null when the finger slides off every item; tracking_ stays true, so sliding back
    // highlights an item again.
    selected_ = item;
    if (selected_)
        selected_->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_)
        return;
    // The call-back may remove this menu and its items from the scene; both live until it
    // returns.
    Ref<Menu> keepMenu(this);
    // Copied first, because stopTracking empties selected_.
    Ref<MenuItem> item = selected_;
    // Only the item still under the finger is activated: the end may come without a move.
    MenuItem* under = itemAt(touch->location());
    // Tracking ends before the call-back runs, so a call-back that removes the menu finds no press
    // left to undo in onExit.
    stopTracking();
    if (item && item.get() == under)
        item->activate();
}

void Menu::touchCancelled(Touch*) {
    Ref<Menu> keep = retainIfOwned(this);
    stopTracking();
}

void Menu::stopTracking() {
    // Both fields are cleared before unselected() runs, and the local reference keeps the item
    // alive through that call.
    tracking_ = false;
    Ref<MenuItem> item = std::move(selected_);
    if (item)
        item->unselected();
}

void Menu::onExit() {
    // Without this, leaving in the middle of a press would keep tracking_ true, and touchBegan
    // would refuse touches once the menu is back.
    stopTracking();
    Layer::onExit();
}

}  // namespace eng

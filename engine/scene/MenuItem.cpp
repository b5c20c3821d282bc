/*
 * Shows one of two child pictures depending on the selected and enabled flags, and runs a
 * call-back on activation. The image setters go through replaceImage, which owns the swap in the
 * tree, and each change of state ends in showImages. The normal picture also fixes the content
 * size, which containsWorldPoint uses as the touch area.
 */
#include "engine/scene/MenuItem.h"

namespace eng {

Ref<MenuItem> MenuItem::create(Ref<Node> normal, Ref<Node> pressed, Callback callback) {
    return createWithInit<MenuItem>(std::move(normal), std::move(pressed), std::move(callback));
}

bool MenuItem::init(Ref<Node> normal, Ref<Node> pressed, Callback callback) {
    if (!normal)
        return false;
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    setNormalImage(std::move(normal));
    setPressedImage(std::move(pressed));
    return true;
}

void MenuItem::replaceImage(Ref<Node>& slot, Ref<Node> image) {
    if (slot == image)
        return;
    if (slot)
        removeChild(slot.get(), true);
    slot = std::move(image);
    if (!slot)
        return;
    // addChild refuses a node that still has a parent, so the picture leaves its old one first;
    // without clean-up, its actions and schedules are kept.
    if (slot->parent())
        slot->removeFromParent(false);
    // With its corner at the item's origin, the normal picture covers exactly the rectangle that
    // containsWorldPoint tests.
    slot->setAnchorPoint({0, 0});
    slot->setPosition(0, 0);
    addChild(slot);
}

void MenuItem::setNormalImage(Ref<Node> image) {
    if (!image)
        return;
    replaceImage(normal_, std::move(image));
    setContentSize(normal_->contentSize());
    showImages();
}

void MenuItem::setPressedImage(Ref<Node> image) {
    replaceImage(pressed_, std::move(image));
    showImages();
}

void MenuItem::showImages() {
    // Without a pressed picture this stays false, so a selected item keeps showing its normal one
    // instead of vanishing.
    bool pressed = selected_ && enabled_ && pressed_;
    if (normal_)
        normal_->setVisible(!pressed);
    if (pressed_)
        pressed_->setVisible(pressed);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showImages();
}

void MenuItem::selected() {
    selected_ = true;
    showImages();
}

void MenuItem::unselected() {
    selected_ = false;
    showImages();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    Ref<MenuItem> keep = retainIfOwned(this);
    // A call-back may replace itself (setCallback) while it runs.
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    Size s = contentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

void MenuItem::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (normal_)
        normal_->setOpacity(opacity);
    if (pressed_)
        pressed_->setOpacity(opacity);
}

void MenuItem::setColor(Color3 color) {
    Node::setColor(color);
    if (normal_)
        normal_->setColor(color);
    if (pressed_)
        pressed_->setColor(color);
}

}  // namespace eng

/*
 * Guards a panel's rectangle: a touch is claimed only when it lands within the panel's own bounds.
 */
#include "game/screens/TouchShield.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Visibility.h"

eng::Ref<TouchShield> TouchShield::create(eng::Ref<eng::Node> panel, int priority) {
    eng::Ref<TouchShield> shield = eng::makeRef<TouchShield>();
    // A null panel is refused here because touchBegan uses panel_ without testing it.
    if (!panel || !shield->init())
        return nullptr;
    shield->panel_ = std::move(panel);
    shield->setTouchPriority(priority);
    shield->setTouchEnabled(true);
    return shield;
}

void TouchShield::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), true);
}

bool TouchShield::touchBegan(eng::Touch* touch) {
    if (!active_ || !panel_->isRunning() || !eng::isVisibleInTree(*panel_))
        return false;
    // In the panel's own space the bounds run from 0 to its content size, edges included.
    const eng::Vec2 p = panel_->convertToNodeSpace(touch->location());
    const eng::Size size = panel_->contentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

/*
 * Applies one change to the target in update(), ignoring the progress and doing nothing without a
 * target.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

void Show::update(float) {
    if (target_)
        target_->setVisible(true);
}

void Hide::update(float) {
    if (target_)
        target_->setVisible(false);
}

// Depends on the current state, so a second update() would undo the first.
void ToggleVisibility::update(float) {
    if (target_)
        target_->setVisible(!target_->isVisible());
}

void Place::update(float) {
    if (target_)
        target_->setPosition(position_);
}

// The removal comes last because its clean-up stops this action; no member is used after it.
void RemoveSelf::update(float) {
    if (target_)
        target_->removeFromParent(true);
}

namespace act {
Ref<Show> show() {
    return makeRef<Show>();
}
Ref<Hide> hide() {
    return makeRef<Hide>();
}
Ref<ToggleVisibility> toggleVisibility() {
    return makeRef<ToggleVisibility>();
}
Ref<Place> place(Vec2 position) {
    return makeRef<Place>(position);
}
Ref<RemoveSelf> removeSelf() {
    return makeRef<RemoveSelf>();
}
}  // namespace act

}  // namespace eng

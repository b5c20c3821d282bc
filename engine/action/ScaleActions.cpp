/*
 * Interpolates a node's x and y scales from the values read at the start to fixed end values.
 * ScaleBy shares ScaleTo's update and only works out its end values at each start.
 */
#include "engine/action/ScaleActions.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (target_)
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scales the base call has just read: from 2 with a factor of 1.5 the end
    // becomes 3.
    endX_ = startX_ * fx_;
    endY_ = startY_ * fy_;
}

namespace act {
Ref<ScaleTo> scaleTo(float duration, float scale) {
    return makeRef<ScaleTo>(duration, scale, scale);
}
Ref<ScaleTo> scaleTo(float duration, float sx, float sy) {
    return makeRef<ScaleTo>(duration, sx, sy);
}
Ref<ScaleBy> scaleBy(float duration, float factor) {
    return makeRef<ScaleBy>(duration, factor, factor);
}
Ref<ScaleBy> scaleBy(float duration, float fx, float fy) {
    return makeRef<ScaleBy>(duration, fx, fy);
}
}  // namespace act

}  // namespace eng

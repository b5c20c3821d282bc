/*
 * Interpolates a node's two skew angles from the values read at the start. SkewBy shares SkewTo's
 * update and only sets new end angles at each start.
 */
#include "engine/action/SkewActions.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->skewX();
    startY_ = target->skewY();
}

void SkewTo::update(float t) {
    if (!target_)
        return;
    target_->setSkewX(lerp(startX_, endX_, t));
    target_->setSkewY(lerp(startY_, endY_, t));
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // Relies on the base call having read the current angles: 10 with an offset of 5 ends at 15.
    endX_ = startX_ + dx_;
    endY_ = startY_ + dy_;
}

namespace act {
Ref<SkewTo> skewTo(float duration, float sx, float sy) {
    return makeRef<SkewTo>(duration, sx, sy);
}
Ref<SkewBy> skewBy(float duration, float dx, float dy) {
    return makeRef<SkewBy>(duration, dx, dy);
}
}  // namespace act

}  // namespace eng

#include "engine/action/RotateActions.h"

#include <cmath>

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
    turn_ = std::fmod(end_ - start_, 360.0f);
    if (turn_ > 180)
        turn_ -= 360;
    else if (turn_ < -180)
        turn_ += 360;
}

void RotateTo::update(float t) {
    if (!target_)
        return;
    // The shortest way may end at end_ plus a multiple of 360; completion lands on end_ itself.
    // (An overshooting easing passes t > 1 on the way and is not snapped there.)
    target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    if (target_)
        target_->setRotation(lerp(start_, start_ + turn_, t));
}

namespace act {
Ref<RotateTo> rotateTo(float duration, float degrees) {
    return makeRef<RotateTo>(duration, degrees);
}
Ref<RotateBy> rotateBy(float duration, float degrees) {
    return makeRef<RotateBy>(duration, degrees);
}
}  // namespace act

}  // namespace eng

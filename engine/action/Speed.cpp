/*
 * Forwards each step to the inner action with its time multiplied by speed_, so a changed speed
 * takes effect from the next step. innerRunning_ pairs each start of the inner action with at most
 * one stop.
 */
#include "engine/action/Speed.h"

namespace eng {

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    innerRunning_ = bool(inner_);
    if (inner_)
        inner_->startWithTarget(target);
}

void Speed::step(float dt) {
    if (inner_ && innerRunning_)
        inner_->step(dt * speed_);
}

void Speed::stop() {
    if (innerRunning_) {
        // Cleared before the call, so a stop() re-entered from the inner action does not stop it
        // again.
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

void Speed::dropTarget() {
    innerRunning_ = false;
    if (inner_)
        inner_->dropTarget();
    Action::dropTarget();
}

namespace act {
Ref<Speed> speed(Ref<Action> action, float speed) {
    if (!action)
        return nullptr;
    return makeRef<Speed>(std::move(action), speed);
}
}  // namespace act

}  // namespace eng

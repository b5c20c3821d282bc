#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace eng {

ActionInterval::ActionInterval(float duration) {
    // Negative and NaN durations count as zero.
    duration_ = duration > 0 ? duration : 0;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    ++runs_;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else if (dt > 0) {
        elapsed_ += dt;
    }
    float t = 1;
    if (elapsed_ < duration_) {
        // The quotient may round up to 1 just short of the end; update(1) is kept for the
        // step that completes the action.
        t = std::min(elapsed_ / duration_, std::nextafter(1.0f, 0.0f));
    }
    update(t);
}

bool ActionInterval::isDone() const {
    return !firstTick_ && elapsed_ >= duration_;
}

}  // namespace eng

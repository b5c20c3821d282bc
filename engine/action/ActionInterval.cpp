#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Negative and NaN durations count as zero.
float nonNegative(float d) {
    return d > 0 ? d : 0;
}
}  // namespace

ActionInterval::ActionInterval(float duration) {
    duration_ = nonNegative(duration);
}

void ActionInterval::startWithTarget(Node* target) {
    duration_ = nonNegative(duration());
    FiniteTimeAction::startWithTarget(target);
    clock_.restart();
}

void ActionInterval::step(float dt) {
    clock_.advance(dt);
    float t = 1;
    if (clock_.elapsed < duration_) {
        // The quotient may round up to 1 just short of the end; update(1) is kept for the
        // step that completes the action.
        t = std::min(clock_.elapsed / duration_, std::nextafter(1.0f, 0.0f));
    }
    update(t);
}

bool ActionInterval::isDone() const {
    return clock_.started && clock_.elapsed >= duration_;
}

}  // namespace eng

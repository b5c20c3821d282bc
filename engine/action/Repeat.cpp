#include "engine/action/Repeat.h"

#include <algorithm>

#include "engine/action/CompositeTiming.h"

namespace eng {

Repeat::Repeat(Ref<FiniteTimeAction> action, unsigned times)
    : ActionInterval(action ? action->duration() * static_cast<float>(times) : 0),
      inner_(std::move(action)),
      times_(inner_ ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::update(float t) {
    const unsigned run = runs_;
    const bool complete = t >= 1;
    // Progress in rounds: 2.5 is half-way through the third round.
    const float rounds = std::max(t, 0.0f) * static_cast<float>(times_);
    const float slack = dueSlack(static_cast<float>(times_));
    while (completed_ < times_) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        const float next = static_cast<float>(completed_ + 1);
        if (!complete && inner_->duration() > 0 && rounds + slack < next) {
            inner_->update(std::clamp(rounds - static_cast<float>(completed_), 0.0f, 1.0f));
            return;
        }
        inner_->update(1);
        if (interrupted(run))
            return;
        innerRunning_ = false;
        inner_->stop();
        ++completed_;
        if (interrupted(run))
            return;
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

namespace act {
Ref<Repeat> repeat(Ref<FiniteTimeAction> action, unsigned times) {
    if (!action)
        return nullptr;
    return makeRef<Repeat>(std::move(action), times);
}
}  // namespace act

}  // namespace eng

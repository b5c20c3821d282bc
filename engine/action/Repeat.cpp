/*
 * Converts overall progress into rounds and takes one inner action through start, update and
 * finish for each. completed_ carries the count from one update to the next, and an interrupted
 * run leaves update() at once.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

namespace eng {

Repeat::Repeat(Ref<FiniteTimeAction> action, unsigned times)
    : ActionInterval(0), inner_(*this, {std::move(action)}), times_(inner_.empty() ? 0 : times) {
    // Set here because the base is built before inner_ exists.
    duration_ = Repeat::duration();
}

float Repeat::duration() const {
    return inner_.empty() ? 0 : inner_[0].duration() * static_cast<float>(times_);
}

void Repeat::startWithTarget(Node* target) {
    round_ = inner_.empty() ? 0 : inner_[0].duration();
    ActionInterval::startWithTarget(target);
    completed_ = 0;
}

void Repeat::update(float t) {
    // Taken before any member runs, since a call-back can begin a new run that counts completed_
    // from 0 again.
    const unsigned run = runs();
    const bool complete = t >= 1;
    // Progress in rounds: 2.5 is half-way through the third round.
    const float rounds = std::max(t, 0.0f) * static_cast<float>(times_);
    const float slack = dueSlack(static_cast<float>(times_));
    while (completed_ < times_) {
        inner_.start(0);
        const float next = static_cast<float>(completed_ + 1);
        // With 3 rounds and t = 0.5, rounds is 1.5: the first is finished and the second moved to
        // 0.5. Rounds of zero length, or t >= 1, finish one after another in this call.
        if (!complete && round_ > 0 && rounds + slack < next) {
            inner_.update(0, std::clamp(rounds - static_cast<float>(completed_), 0.0f, 1.0f), run);
            return;
        }
        if (!inner_.finish(0, run))
            return;
        ++completed_;
    }
}

void Repeat::stop() {
    inner_.stopAll();
    ActionInterval::stop();
}

void Repeat::dropTarget() {
    inner_.dropTarget();
    ActionInterval::dropTarget();
}

namespace act {
Ref<Repeat> repeat(Ref<FiniteTimeAction> action, unsigned times) {
    if (!action)
        return nullptr;
    return makeRef<Repeat>(std::move(action), times);
}
}  // namespace act

}  // namespace eng

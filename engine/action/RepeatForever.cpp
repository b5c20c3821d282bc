/*
 * Loops one finite action by keeping the time spent in the current round in clock_ and carrying
 * any excess into the next. step finishes the rounds a frame covers, then updates the fresh one,
 * and gives up as soon as finishRound reports that a call-back ended this run.
 */
#include "engine/action/RepeatForever.h"

#include <cmath>

namespace eng {

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    clock_.restart();
    if (!inner_.empty()) {
        round_ = inner_[0].duration();
        inner_.start(0);
    }
}

bool RepeatForever::finishRound(unsigned run) {
    if (!inner_.finish(0, run))
        return false;
    round_ = inner_[0].duration();
    inner_.start(0);
    return true;
}

void RepeatForever::step(float dt) {
    if (inner_.empty())
        return;
    const unsigned run = runs();
    clock_.advance(dt);
    if (!(round_ > 0)) {
        finishRound(run);
        return;
    }
    unsigned rounds = 0;
    // With round_ at 0.5 and elapsed at 1.2, two rounds finish and 0.2 remains, so the new round
    // is updated at 0.4.
    while (clock_.elapsed >= round_) {
        const float d = round_;
        if (!finishRound(run))
            return;
        // Uses the saved length because finishRound has already replaced round_ with the next
        // round's.
        clock_.elapsed -= d;
        if (++rounds == kMaxRoundsPerStep) {
            clock_.elapsed = round_ > 0 ? std::fmod(clock_.elapsed, round_) : 0;
            break;
        }
        if (!(round_ > 0))
            break;
    }
    inner_.update(0, round_ > 0 ? clock_.elapsed / round_ : 1, run);
}

void RepeatForever::stop() {
    inner_.stopAll();
    Action::stop();
}

void RepeatForever::dropTarget() {
    inner_.dropTarget();
    Action::dropTarget();
}

namespace act {
Ref<RepeatForever> repeatForever(Ref<FiniteTimeAction> action) {
    if (!action)
        return nullptr;
    return makeRef<RepeatForever>(std::move(action));
}
}  // namespace act

}  // namespace eng

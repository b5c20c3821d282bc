#include "engine/action/RepeatForever.h"

#include <cmath>

namespace eng {

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    ++runs_;
    innerRunning_ = bool(inner_);
    if (inner_)
        inner_->startWithTarget(target);
}

bool RepeatForever::finishRound() {
    const unsigned run = runs_;
    inner_->update(1);
    if (!target_ || run != runs_)
        return false;
    innerRunning_ = false;
    inner_->stop();
    if (!target_ || run != runs_)
        return false;
    innerRunning_ = true;
    inner_->startWithTarget(target_);
    return true;
}

void RepeatForever::step(float dt) {
    if (!inner_)
        return;
    if (firstTick_) {
        firstTick_ = false;
        dt = 0;
    }
    const float d = inner_->duration();
    if (!(d > 0)) {
        finishRound();
        return;
    }
    if (dt > 0)
        elapsed_ += dt;
    unsigned rounds = 0;
    while (elapsed_ >= d) {
        if (!finishRound())
            return;
        elapsed_ -= d;
        if (++rounds == kMaxRoundsPerStep) {
            elapsed_ = std::fmod(elapsed_, d);
            break;
        }
    }
    inner_->update(elapsed_ / d);
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

namespace act {
Ref<RepeatForever> repeatForever(Ref<FiniteTimeAction> action) {
    if (!action)
        return nullptr;
    return makeRef<RepeatForever>(std::move(action));
}
}  // namespace act

}  // namespace eng

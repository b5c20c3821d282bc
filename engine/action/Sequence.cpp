#include "engine/action/Sequence.h"

#include <algorithm>

#include "engine/action/CompositeTiming.h"

namespace eng {
namespace {
std::vector<float> endTimes(const std::vector<Ref<FiniteTimeAction>>& actions) {
    std::vector<float> ends;
    float sum = 0;
    for (const auto& a : actions) {
        sum += a->duration();
        ends.push_back(sum);
    }
    return ends;
}
}  // namespace

Sequence::Sequence(std::vector<Ref<FiniteTimeAction>> actions)
    : ActionInterval(0), actions_(withoutNulls(std::move(actions))), ends_(endTimes(actions_)) {
    duration_ = ends_.empty() ? 0 : ends_.back();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    const unsigned run = runs_;
    const bool complete = t >= 1;
    const float now = std::max(t, 0.0f) * duration_;
    const float slack = dueSlack(duration_);
    while (current_ < actions_.size()) {
        FiniteTimeAction* member = actions_[current_].get();
        if (!currentStarted_) {
            currentStarted_ = true;
            member->startWithTarget(target_);
        }
        const float begin = current_ == 0 ? 0 : ends_[current_ - 1];
        const float end = ends_[current_];
        if (!complete && now + slack < end) {
            member->update(std::clamp((now - begin) / (end - begin), 0.0f, 1.0f));
            return;
        }
        member->update(1);
        if (interrupted(run))
            return;
        currentStarted_ = false;
        member->stop();
        ++current_;
        if (interrupted(run))
            return;
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

namespace act {
Ref<Sequence> sequence(std::vector<Ref<FiniteTimeAction>> actions) {
    return makeRef<Sequence>(std::move(actions));
}
}  // namespace act

}  // namespace eng

#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/action/CompositeTiming.h"

namespace eng {
namespace {
float longest(const std::vector<Ref<FiniteTimeAction>>& actions) {
    float d = 0;
    for (const auto& a : actions)
        d = std::max(d, a->duration());
    return d;
}
}  // namespace

Spawn::Spawn(std::vector<Ref<FiniteTimeAction>> actions)
    : ActionInterval(0), actions_(withoutNulls(std::move(actions))), running_(actions_.size(), 0) {
    duration_ = longest(actions_);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        running_[i] = 1;
        actions_[i]->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    const unsigned run = runs_;
    const bool complete = t >= 1;
    const float now = t * duration_;
    const float slack = dueSlack(duration_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i])
            continue;
        FiniteTimeAction* member = actions_[i].get();
        const float d = member->duration();
        if (!complete && d > 0 && now + slack < d) {
            member->update(std::max(now, 0.0f) / d);
            if (interrupted(run))
                return;
            continue;
        }
        member->update(1);
        if (interrupted(run))
            return;
        running_[i] = 0;
        member->stop();
        if (interrupted(run))
            return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (running_[i]) {
            running_[i] = 0;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

namespace act {
Ref<Spawn> spawn(std::vector<Ref<FiniteTimeAction>> actions) {
    return makeRef<Spawn>(std::move(actions));
}
}  // namespace act

}  // namespace eng

/*
 * Runs all members against one shared time, each scaled by its own duration as recorded at the
 * start. update finishes those whose time is over and leaves the loop as soon as a member's call
 * reports false.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace eng {

Spawn::Spawn(std::vector<Ref<FiniteTimeAction>> actions)
    : ActionInterval(0), members_(*this, std::move(actions)) {
    duration_ = Spawn::duration();
}

float Spawn::duration() const {
    float d = 0;
    for (size_t i = 0; i < members_.size(); ++i)
        d = std::max(d, members_[i].duration());
    return d;
}

void Spawn::startWithTarget(Node* target) {
    durations_.clear();
    for (size_t i = 0; i < members_.size(); ++i)
        durations_.push_back(members_[i].duration());
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < members_.size(); ++i)
        members_.start(i);
}

void Spawn::update(float t) {
    const unsigned run = runs();
    const bool complete = t >= 1;
    const float now = t * duration_;
    const float slack = dueSlack(duration_);
    for (size_t i = 0; i < members_.size(); ++i) {
        // Members that ended in an earlier frame are passed over, so they are not finished twice.
        if (!members_.isRunning(i))
            continue;
        const float d = durations_[i];
        // Zero-length members skip the division and finish at the first update. With durations 1
        // and 2 and t = 0.75 the time is 1.5: the first finishes, the second is updated at 0.75.
        if (!complete && d > 0 && now + slack < d) {
            if (!members_.update(i, std::max(now, 0.0f) / d, run))
                return;
            continue;
        }
        if (!members_.finish(i, run))
            return;
    }
}

void Spawn::stop() {
    members_.stopAll();
    ActionInterval::stop();
}

void Spawn::dropTarget() {
    members_.dropTarget();
    ActionInterval::dropTarget();
}

namespace act {
Ref<Spawn> spawn(std::vector<Ref<FiniteTimeAction>> actions) {
    return makeRef<Spawn>(std::move(actions));
}
}  // namespace act

}  // namespace eng

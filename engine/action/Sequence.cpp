/*
 * Plays members in order along one time line: the start turns their durations into running end
 * times, and update walks current_ forward through those that are over. A false result from finish
 * ends the walk at once, leaving current_ untouched.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

namespace eng {

Sequence::Sequence(std::vector<Ref<FiniteTimeAction>> actions)
    : ActionInterval(0), members_(*this, std::move(actions)) {
    // The base is built before members_, so it gets 0 first and the real sum only here.
    duration_ = Sequence::duration();
}

float Sequence::duration() const {
    float sum = 0;
    for (size_t i = 0; i < members_.size(); ++i)
        sum += members_[i].duration();
    return sum;
}

void Sequence::startWithTarget(Node* target) {
    ends_.clear();
    float sum = 0;
    for (size_t i = 0; i < members_.size(); ++i) {
        sum += members_[i].duration();
        ends_.push_back(sum);
    }
    ActionInterval::startWithTarget(target);
    duration_ = sum;
    current_ = 0;
}

void Sequence::update(float t) {
    const unsigned run = runs();
    // At t = 1 the time comparison is bypassed, so rounding in the sums cannot leave a last member
    // unfinished.
    const bool complete = t >= 1;
    const float now = std::max(t, 0.0f) * duration_;
    const float slack = dueSlack(duration_);
    while (current_ < members_.size()) {
        members_.start(current_);
        // Durations 1 and 2 give ends 1 and 3; at t = 0.5 the time is 1.5, so the first finishes
        // and the second is updated at 0.25.
        const float begin = current_ == 0 ? 0 : ends_[current_ - 1];
        const float end = ends_[current_];
        if (!complete && now + slack < end) {
            members_.update(current_, std::clamp((now - begin) / (end - begin), 0.0f, 1.0f), run);
            return;
        }
        if (!members_.finish(current_, run))
            return;
        ++current_;
    }
}

void Sequence::stop() {
    members_.stopAll();
    ActionInterval::stop();
}

void Sequence::dropTarget() {
    members_.dropTarget();
    ActionInterval::dropTarget();
}

namespace act {
Ref<Sequence> sequence(std::vector<Ref<FiniteTimeAction>> actions) {
    return makeRef<Sequence>(std::move(actions));
}
}  // namespace act

}  // namespace eng

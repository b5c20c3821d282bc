#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionMembers.h"

namespace eng {

// Runs its members one after another; it lasts as long as all of them together. A member is
// started when its turn comes (so a move reads its start position then) and gets update(1) and
// stop() when its time is over. Instant members run, in order, in the frame in which they fall
// due; a frame whose time crosses several members completes each of them in order. A sequence
// of instants only completes in its first step.
//
// The members' durations are read when the sequence starts, so a member whose duration follows
// something else (an animation's delay) is timed as it is at that start.
//
// Null members are left out (a missing animation simply does not play). The same action object
// may appear more than once, as the members never overlap.
class Sequence : public ActionInterval {
  public:
    explicit Sequence(std::vector<Ref<FiniteTimeAction>> actions);

    float duration() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void dropTarget() override;

    size_t size() const { return members_.size(); }

  private:
    ActionMembers members_;
    std::vector<float> ends_;  // end time of each member from the start, fixed at the start
    size_t current_ = 0;       // the member that runs or runs next
};

namespace act {
Ref<Sequence> sequence(std::vector<Ref<FiniteTimeAction>> actions);

template <class... A>
requires(std::convertible_to<A, Ref<FiniteTimeAction>>&&...) Ref<Sequence> sequence(
    A&&... actions) {
    return sequence(
        std::vector<Ref<FiniteTimeAction>>{Ref<FiniteTimeAction>(std::forward<A>(actions))...});
}
}  // namespace act

}  // namespace eng

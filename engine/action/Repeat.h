#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionMembers.h"

namespace eng {

// Runs an action a number of times in a row; it lasts that many times the action's duration.
// Each round restarts the action with startWithTarget (so a move-by moves on from where the
// last round ended); time past the end of a round goes into the next one, and a frame that
// crosses several rounds completes each of them.
class Repeat : public ActionInterval {
  public:
    Repeat(Ref<FiniteTimeAction> action, unsigned times);

    float duration() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void dropTarget() override;

    unsigned times() const { return times_; }

  private:
    ActionMembers inner_;  // one member, or none for a null action
    unsigned times_;
    float round_ = 0;  // the duration of one round, fixed at the start
    unsigned completed_ = 0;
};

namespace act {
// Null when the action is null.
Ref<Repeat> repeat(Ref<FiniteTimeAction> action, unsigned times);
}  // namespace act

}  // namespace eng

#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Runs an action a number of times in a row; it lasts that many times the action's duration.
// Each round restarts the action with startWithTarget (so a move-by moves on from where the
// last round ended); time past the end of a round goes into the next one, and a frame that
// crosses several rounds completes each of them.
class Repeat : public ActionInterval {
  public:
    Repeat(Ref<FiniteTimeAction> action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    unsigned times() const { return times_; }

  private:
    Ref<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

namespace act {
// Null when the action is null.
Ref<Repeat> repeat(Ref<FiniteTimeAction> action, unsigned times);
}  // namespace act

}  // namespace eng

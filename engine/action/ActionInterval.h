#pragma once

#include "engine/action/Action.h"

namespace eng {

// An action that changes its target over a duration. step(dt) advances the elapsed time and
// calls update(t) with t = elapsed / duration clamped to 0..1.
//
// The first step after startWithTarget is the start instant: it takes no time (its dt is not
// counted) and applies update(0). A zero duration completes at that first step with update(1).
// So an action run before a frame of dt = 1/60 shows its start state in that frame and has
// advanced 1/60 s in the next.
//
// Composites (sequence, spawn, repeat, easings) drive their members through startWithTarget,
// update(t) and stop() directly; each member gets update(1) exactly once before it is stopped.
class ActionInterval : public FiniteTimeAction {
  public:
    explicit ActionInterval(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float elapsed() const { return elapsed_; }

  protected:
    // Composites call members, and members may run call-backs that stop (or even restart) the
    // composite itself; a composite checks this after each member call and returns at once.
    bool interrupted(unsigned run) const { return !target_ || run != runs_; }

    float elapsed_ = 0;
    bool firstTick_ = true;
    // Counts starts, so a composite can tell its current run from a later one.
    unsigned runs_ = 0;
};

}  // namespace eng

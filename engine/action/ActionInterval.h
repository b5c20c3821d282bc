#pragma once

#include "engine/action/Action.h"

namespace eng {

// The clock of an action in progress. Its first step is the start instant: it takes no time
// (its dt is not counted).
struct ActionClock {
    float elapsed = 0;
    bool started = false;

    void restart() { elapsed = 0, started = false; }
    void advance(float dt) {
        if (!started)
            started = true;
        else if (dt > 0)
            elapsed += dt;
    }
};

// An action that changes its target over a duration. step(dt) advances the elapsed time and
// calls update(t) with t = elapsed / duration clamped to 0..1.
//
// The first step after startWithTarget is the start instant and applies update(0). A zero
// duration completes at that first step with update(1). So an action run before a frame of
// dt = 1/60 shows its start state in that frame and has advanced 1/60 s in the next.
//
// The duration is read when the run starts (see FiniteTimeAction::duration), so an action
// whose duration follows something else keeps the one its run started with.
//
// Composites (sequence, spawn, repeat, easings) drive their members through startWithTarget,
// update(t) and stop() directly; each member gets update(1) exactly once before it is stopped.
class ActionInterval : public FiniteTimeAction {
  public:
    explicit ActionInterval(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float elapsed() const { return clock_.elapsed; }

  protected:
    ActionClock clock_;
};

}  // namespace eng

#pragma once

#include "engine/action/Action.h"

namespace eng {

// An action that takes no time: its one step applies update(1), and it is then done.
// Subclasses act in update().
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        done_ = false;
    }
    void step(float) override {
        done_ = true;
        update(1);
    }
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

}  // namespace eng

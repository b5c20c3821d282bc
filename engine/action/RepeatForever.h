#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionMembers.h"

namespace eng {

// Runs an action over and over until it is stopped; it is never done. Each round restarts the
// action with startWithTarget and time past the end of a round goes into the next one. Like an
// interval, its first step is the start instant and takes no time. An action of zero duration
// runs once per frame. A frame that spans very many rounds completes at most
// kMaxRoundsPerStep of them and drops the rest, keeping only the phase within the round.
class RepeatForever : public Action {
  public:
    static constexpr unsigned kMaxRoundsPerStep = 1000;

    explicit RepeatForever(Ref<FiniteTimeAction> action) : inner_(*this, {std::move(action)}) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    void dropTarget() override;
    bool isDone() const override { return false; }

    FiniteTimeAction* inner() const { return inner_.empty() ? nullptr : &inner_[0]; }

  private:
    // Completes the round and starts the next; false when the round's call-backs stopped or
    // restarted this action.
    bool finishRound(unsigned run);

    ActionMembers inner_;
    ActionClock clock_;  // its elapsed time is within the current round
    float round_ = 0;    // the current round's length, read as the round starts
};

namespace act {
// Null when the action is null.
Ref<RepeatForever> repeatForever(Ref<FiniteTimeAction> action);
}  // namespace act

}  // namespace eng

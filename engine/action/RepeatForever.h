#pragma once

#include "engine/action/Action.h"

namespace eng {

// Runs an action over and over until it is stopped; it is never done. Each round restarts the
// action with startWithTarget and time past the end of a round goes into the next one. Like an
// interval, its first step is the start instant and takes no time. An action of zero duration
// runs once per frame. A frame that spans very many rounds completes at most
// kMaxRoundsPerStep of them and drops the rest, keeping only the phase within the round.
class RepeatForever : public Action {
  public:
    static constexpr unsigned kMaxRoundsPerStep = 1000;

    explicit RepeatForever(Ref<FiniteTimeAction> action) : inner_(std::move(action)) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }

    FiniteTimeAction* inner() const { return inner_.get(); }

  private:
    bool finishRound();  // false when the call-back of the round stopped this action

    Ref<FiniteTimeAction> inner_;
    float elapsed_ = 0;  // within the current round
    bool firstTick_ = true;
    bool innerRunning_ = false;
    unsigned runs_ = 0;
};

namespace act {
// Null when the action is null.
Ref<RepeatForever> repeatForever(Ref<FiniteTimeAction> action);
}  // namespace act

}  // namespace eng

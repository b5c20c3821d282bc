#pragma once

#include "engine/action/Action.h"

namespace eng {

// Runs an action with its time scaled: a speed of 2 makes it take half as long.
class Speed : public Action {
  public:
    Speed(Ref<Action> action, float speed) : inner_(std::move(action)), speed_(speed) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    void dropTarget() override;
    bool isDone() const override { return !inner_ || inner_->isDone(); }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

  private:
    Ref<Action> inner_;
    float speed_;
    bool innerRunning_ = false;
};

namespace act {
// Null when the action is null.
Ref<Speed> speed(Ref<Action> action, float speed);
}  // namespace act

}  // namespace eng

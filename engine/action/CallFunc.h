#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace eng {

// Calls a function when it runs. The call may stop or start actions on the target, or remove
// the target from the scene: the action manager keeps the node and the running action alive
// until the step is over, and a composite that is stopped by the call returns at once.
class CallFunc : public ActionInstant {
  public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(float t) override;

  private:
    std::function<void()> fn_;
};

// The same with the target node as argument.
class CallFuncN : public ActionInstant {
  public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    void update(float t) override;

  private:
    std::function<void(Node*)> fn_;
};

namespace act {
Ref<CallFunc> call(std::function<void()> fn);
Ref<CallFuncN> callN(std::function<void(Node*)> fn);
}  // namespace act

}  // namespace eng

#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionMembers.h"

namespace eng {

// Runs its members together, all started at once; it lasts as long as its longest member. A
// shorter member gets update(1) and stop() in the frame in which its own time is over.
// Null members are left out. One action object must not appear twice in a spawn.
class Spawn : public ActionInterval {
  public:
    explicit Spawn(std::vector<Ref<FiniteTimeAction>> actions);

    float duration() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void dropTarget() override;

  private:
    ActionMembers members_;
    std::vector<float> durations_;  // of each member, fixed at the start
};

namespace act {
Ref<Spawn> spawn(std::vector<Ref<FiniteTimeAction>> actions);

template <class... A>
requires(std::convertible_to<A, Ref<FiniteTimeAction>>&&...) Ref<Spawn> spawn(A&&... actions) {
    return spawn(
        std::vector<Ref<FiniteTimeAction>>{Ref<FiniteTimeAction>(std::forward<A>(actions))...});
}
}  // namespace act

}  // namespace eng

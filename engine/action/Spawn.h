#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace eng {

// Runs its members together, all started at once; it lasts as long as its longest member. A
// shorter member gets update(1) and stop() in the frame in which its own time is over.
// Null members are left out. One action object must not appear twice in a spawn.
class Spawn : public ActionInterval {
  public:
    explicit Spawn(std::vector<Ref<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    std::vector<char> running_;  // per member: started and not yet stopped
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

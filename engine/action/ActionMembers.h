#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/Action.h"

namespace eng {

// How close (in seconds) a composite's clock must come to a member's end for the member to be
// due. The clock is rebuilt from the progress t, so it can fall a rounding error short of an end
// that was reached exactly.
inline float dueSlack(float duration) {
    return duration * 1e-6f;
}

// The members of a composite action and the one way every composite drives them: a member is
// started when its turn comes, moved, finished with update(1) then stop(), and stopped or made
// to forget its target together with the composite.
//
// Members run call-backs, and a call-back may stop or restart the composite that owns them;
// every call that can run one reports whether the owner's run goes on, and the composite
// returns at once when it does not.
class ActionMembers {
  public:
    // Null members are left out (a missing animation simply does not play).
    ActionMembers(const Action& owner, std::vector<Ref<FiniteTimeAction>> members);

    size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    FiniteTimeAction& operator[](size_t i) const { return *members_[i]; }
    bool isRunning(size_t i) const { return running_[i] != 0; }

    // Starts the member on the owner's target unless it already runs.
    void start(size_t i) {
        if (!running_[i])
            startNow(i);
    }
    // Moves a running member to progress t; false when the owner's run was interrupted.
    bool update(size_t i, float t, unsigned run) {
        members_[i]->update(t);
        return !owner_.interrupted(run);
    }
    // Completes a running member: update(1), then stop(). False when the owner's run was
    // interrupted (the member may then be left running; the owner's stop handles it).
    bool finish(size_t i, unsigned run);
    void stopAll();
    void dropTarget();

  private:
    void startNow(size_t i);

    const Action& owner_;
    std::vector<Ref<FiniteTimeAction>> members_;
    std::vector<char> running_;  // per member: started and not yet stopped
};

}  // namespace eng

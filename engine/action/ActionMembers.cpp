/*
 * Keeps one running flag per member and drives start, finish and stop through it. A flag is
 * cleared before the member's stop() is called, so a nested stopAll() does not stop that member
 * again.
 */
#include "engine/action/ActionMembers.h"

namespace eng {
namespace {
std::vector<Ref<FiniteTimeAction>> withoutNulls(std::vector<Ref<FiniteTimeAction>> actions) {
    std::erase_if(actions, [](const Ref<FiniteTimeAction>& a) { return !a; });
    return actions;
}
}  // namespace

// running_ is declared after members_, so it is sized from the list that has already lost its
// nulls.
ActionMembers::ActionMembers(const Action& owner, std::vector<Ref<FiniteTimeAction>> members)
    : owner_(owner), members_(withoutNulls(std::move(members))), running_(members_.size(), 0) {}

// The flag is set first, so a stopAll() that arrives during the start reaches this member too.
void ActionMembers::startNow(size_t i) {
    running_[i] = 1;
    members_[i]->startWithTarget(owner_.target());
}

bool ActionMembers::finish(size_t i, unsigned run) {
    members_[i]->update(1);
    // A new run may already have begun here, so the flag and the member are left alone.
    if (owner_.interrupted(run))
        return false;
    // The same action object may come back later in a sequence, so the flag goes first.
    running_[i] = 0;
    members_[i]->stop();
    return !owner_.interrupted(run);
}

void ActionMembers::stopAll() {
    for (size_t i = 0; i < members_.size(); ++i) {
        if (running_[i]) {
            running_[i] = 0;
            members_[i]->stop();
        }
    }
}

// Clears the flags without stop(), so a later stopAll() passes these members by.
void ActionMembers::dropTarget() {
    for (size_t i = 0; i < members_.size(); ++i) {
        running_[i] = 0;
        members_[i]->dropTarget();
    }
}

}  // namespace eng

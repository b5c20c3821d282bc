#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
bool active(const Node* node) {
    return node->isRunning() && !node->isPaused();
}
}  // namespace

void ActionManager::addAction(Ref<Action> action, Node* target) {
    if (!action || !target)
        return;
    if (action->target()) {
        log("ActionManager::addAction: the action is already running");
        return;
    }
    auto [it, inserted] = elements_.try_emplace(target);
    if (inserted) {
        it->second.generation = nextGeneration_++;
        order_.push_back({target, it->second.generation});
    }
    it->second.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action, Node* target) {
    if (!action || !target || action->target() != target)
        return;
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    Element& element = it->second;
    for (auto& a : element.actions) {
        if (a.get() != action)
            continue;
        // Dropping the entry may destroy the action; keep it until stop() returns.
        Ref<Action> keep = a;
        a.reset();
        markHoles(target, element);
        keep->stop();
        if (!updating_)
            sweep(target);
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    for (auto& a : it->second.actions) {
        if (a && a->tag() == tag) {
            removeAction(a.get(), target);
            return;
        }
    }
}

void ActionManager::forgetTarget(Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    std::vector<Ref<Action>> dropped = std::move(it->second.actions);
    erase(it);
    for (auto& a : dropped) {
        if (a)
            a->dropTarget();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    // Erasing the whole element is safe even while updating: the update loop checks the
    // element's generation after each step.
    std::vector<Ref<Action>> removed = std::move(it->second.actions);
    erase(it);
    for (auto& a : removed) {
        if (a)
            a->stop();
    }
}

void ActionManager::removeAllActions() {
    std::vector<Slot> targets = order_;
    for (const Slot& s : targets) {
        if (find(s.target, s.generation))
            removeAllActionsFromTarget(s.target);
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return nullptr;
    for (const auto& a : it->second.actions) {
        if (a && a->tag() == tag)
            return a.get();
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = elements_.find(const_cast<Node*>(target));
    if (it == elements_.end())
        return 0;
    return static_cast<size_t>(std::count_if(it->second.actions.begin(), it->second.actions.end(),
                                             [](const Ref<Action>& a) { return bool(a); }));
}

void ActionManager::markHoles(Node* target, Element& element) {
    if (element.hasHoles)
        return;
    element.hasHoles = true;
    // Swept after the frame; outside a frame the caller sweeps at once.
    if (updating_)
        holed_.push_back({target, element.generation});
}

ActionManager::Element* ActionManager::find(Node* target, uint64_t generation) {
    auto it = elements_.find(target);
    if (it == elements_.end() || it->second.generation != generation)
        return nullptr;
    return &it->second;
}

void ActionManager::erase(std::unordered_map<Node*, Element>::iterator it) {
    elements_.erase(it);
    ++erasures_;
    ++staleSlots_;
    if (!updating_ && staleSlots_ * 2 > order_.size())
        compactOrder();
}

void ActionManager::compactOrder() {
    std::erase_if(order_, [this](const Slot& s) { return !find(s.target, s.generation); });
    staleSlots_ = 0;
}

void ActionManager::sweep(Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end() || !it->second.hasHoles)
        return;
    auto& actions = it->second.actions;
    std::erase_if(actions, [](const Ref<Action>& a) { return !a; });
    it->second.hasHoles = false;
    if (actions.empty())
        erase(it);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Targets that get their first action during this frame start with the next one; their
    // slots are appended behind `count`. Slots are not erased while updating.
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        const Slot slot = order_[k];
        Element* element = find(slot.target, slot.generation);
        if (!element || !active(slot.target))
            continue;
        Ref<Node> keepTarget = retainIfOwned(slot.target);
        // Actions added during this frame wait for the next one.
        const size_t actionCount = element->actions.size();
        for (size_t i = 0; i < actionCount; ++i) {
            Ref<Action> action = element->actions[i];
            if (!action)
                continue;
            uint64_t erasuresBefore = erasures_;
            action->step(dt);
            // The call may have erased elements (this target's among them); the element's
            // address is stable otherwise.
            if (erasures_ != erasuresBefore) {
                element = find(slot.target, slot.generation);
                if (!element)
                    break;
            }
            // The call may have removed the action (the slot is then null); only a still
            // listed, finished action is stopped here.
            if (element->actions[i] == action && action->isDone()) {
                element->actions[i].reset();
                markHoles(slot.target, *element);
                action->stop();
                if (erasures_ != erasuresBefore) {
                    element = find(slot.target, slot.generation);
                    if (!element)
                        break;
                }
            }
            if (!active(slot.target))
                break;
        }
    }
    // Still marked as updating so that sweeping does not compact the slots under the loop.
    for (const Slot& slot : holed_) {
        if (find(slot.target, slot.generation))
            sweep(slot.target);
    }
    holed_.clear();
    updating_ = false;
    if (staleSlots_ > 0)
        compactOrder();
}

}  // namespace eng

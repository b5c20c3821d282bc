#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

void ActionManager::addAction(Ref<Action> action, Node* target, bool paused) {
    if (!action || !target)
        return;
    auto [it, inserted] = elements_.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
        order_.push_back(target);
    }
    it->second.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    for (auto& [target, element] : elements_) {
        for (auto& a : element.actions) {
            if (a.get() == action) {
                // Dropping the entry may destroy the action; keep it until stop() returns.
                Ref<Action> keep = a;
                a.reset();
                keep->stop();
                if (!updating_)
                    sweep(target);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    for (auto& a : it->second.actions) {
        if (a && a->tag() == tag) {
            removeAction(a.get());
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    // Erasing the whole element is safe even while updating: the update loop looks every
    // target up again after each step.
    std::vector<Ref<Action>> removed = std::move(it->second.actions);
    elements_.erase(it);
    std::erase(order_, target);
    for (auto& a : removed) {
        if (a)
            a->stop();
    }
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets = order_;
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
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

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return 0;
    return static_cast<size_t>(std::count_if(it->second.actions.begin(), it->second.actions.end(),
                                             [](const Ref<Action>& a) { return bool(a); }));
}

void ActionManager::pauseTarget(Node* target) {
    auto it = elements_.find(target);
    if (it != elements_.end())
        it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = elements_.find(target);
    if (it != elements_.end())
        it->second.paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    auto it = elements_.find(target);
    return it != elements_.end() && it->second.paused;
}

void ActionManager::sweep(Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    auto& actions = it->second.actions;
    std::erase_if(actions, [](const Ref<Action>& a) { return !a; });
    if (actions.empty()) {
        elements_.erase(it);
        std::erase(order_, target);
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Targets that get their first action during this frame start with the next one.
    std::vector<Node*> targets = order_;
    for (Node* target : targets) {
        auto it = elements_.find(target);
        if (it == elements_.end() || it->second.paused)
            continue;
        Ref<Node> keepTarget(target);
        // Actions added during this frame wait for the next one.
        size_t count = it->second.actions.size();
        for (size_t i = 0; i < count; ++i) {
            it = elements_.find(target);
            if (it == elements_.end() || it->second.paused)
                break;
            Ref<Action> action = it->second.actions[i];
            if (!action)
                continue;
            action->step(dt);
            it = elements_.find(target);
            if (it == elements_.end())
                break;
            // The call may have removed the action (the slot is then null) or the target's
            // whole list; only a still-listed, finished action is stopped here.
            if (i < it->second.actions.size() && it->second.actions[i] == action &&
                action->isDone()) {
                it->second.actions[i].reset();
                action->stop();
            }
        }
    }
    updating_ = false;
    for (Node* target : targets)
        sweep(target);
}

}  // namespace eng

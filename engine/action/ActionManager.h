#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Object.h"

namespace eng {

class Node;

// Runs the actions of every node, once per frame. It keeps a reference to each running action
// and, only while stepping, to the node, so an action's call-back may remove its own node, stop
// it or start new actions on it. Actions added to a paused target wait until it is resumed.
// Nodes remove their actions when they are cleaned up or destroyed.
class ActionManager {
  public:
    void addAction(Ref<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

  private:
    struct Element {
        std::vector<Ref<Action>> actions;  // null entries are removed actions, swept later
        bool paused = false;
    };
    void sweep(Node* target);

    // Targets in the order they got their first action, so frames are deterministic.
    std::vector<Node*> order_;
    std::unordered_map<Node*, Element> elements_;
    bool updating_ = false;
};

}  // namespace eng

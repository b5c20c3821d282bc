#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Object.h"

namespace eng {

class Node;

// Runs the actions of every node, once per frame. It keeps a reference to each running action
// and, only while stepping, to the node (when a Ref owns it), so an action's call-back may
// remove its own node, stop it or start new actions on it. Nodes remove their actions when they
// are cleaned up or destroyed.
//
// A node's actions advance only while the node runs and is not paused (the node owns that
// state; see Node), so actions added to a paused node or one outside the scene wait.
//
// An action object runs on one target at a time: adding an action that is already running
// (started and not yet stopped) is refused with a log line. A finished or stopped action may
// be run again.
class ActionManager {
  public:
    void addAction(Ref<Action> action, Node* target);
    // Stops the action if it runs on the target; a finished action or one of another target is
    // left alone.
    void removeAction(Action* action, Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // For a node being destroyed: its actions forget it without being stopped (stopping would
    // call back into a node whose derived parts are gone), so they can run again elsewhere.
    void forgetTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    void update(float dt);

  private:
    struct Element {
        std::vector<Ref<Action>> actions;  // null entries are removed actions, swept later
        bool hasHoles = false;
        // Tells a target's element apart from a later one of the same target (or of a new
        // node at the same address) after the first was erased during a frame.
        uint64_t generation = 0;
    };
    struct Slot {
        Node* target;
        uint64_t generation;
    };
    Element* find(Node* target, uint64_t generation);
    void erase(std::unordered_map<Node*, Element>::iterator it);
    void markHoles(Node* target, Element& element);
    void sweep(Node* target);
    void compactOrder();

    // Targets in the order they got their first action, so frames are deterministic. Slots of
    // erased elements stay until the next compaction and are skipped by their generation.
    std::vector<Slot> order_;
    std::unordered_map<Node*, Element> elements_;
    std::vector<Slot> holed_;  // elements that got holes during the frame
    uint64_t nextGeneration_ = 1;
    uint64_t erasures_ = 0;
    size_t staleSlots_ = 0;
    bool updating_ = false;
};

}  // namespace eng

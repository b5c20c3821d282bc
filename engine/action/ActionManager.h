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
// and, only while stepping, to the node, so an action's call-back may remove its own node, stop
// it or start new actions on it. Actions added to a paused target wait until it is resumed.
// Nodes remove their actions when they are cleaned up or destroyed.
//
// An action object runs on one target at a time: adding an action that is already running
// (started and not yet stopped) is refused with a log line. A finished or stopped action may
// be run again.
class ActionManager {
  public:
    void addAction(Ref<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // For a node being destroyed: drops its actions without stopping them.
    void forgetTarget(Node* target);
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
    void sweep(Node* target);
    void compactOrder();

    // Targets in the order they got their first action, so frames are deterministic. Slots of
    // erased elements stay until the next compaction and are skipped by their generation.
    std::vector<Slot> order_;
    std::unordered_map<Node*, Element> elements_;
    uint64_t nextGeneration_ = 1;
    uint64_t erasures_ = 0;
    size_t staleSlots_ = 0;
    bool updating_ = false;
};

}  // namespace eng

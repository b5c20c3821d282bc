#pragma once

#include "engine/base/Object.h"

namespace eng {

class Node;

// Base of every action. An action runs on one target node: the action manager calls
// startWithTarget once, then step(dt) every frame until isDone(), then stop().
// An action holds no reference to its target (the node owns its running actions through the
// manager, not the other way round); stop() forgets the target.
// One action object runs on one target at a time: running an action that is already running
// (on this node or another) is not supported and is refused by the manager. An action that has
// finished or was stopped may be run again and starts afresh.
class Action : public Object {
  public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    virtual void step(float dt) = 0;
    // Moves the action to progress t (0..1); intervals call it from step.
    virtual void update(float t) { (void)t; }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;

  private:
    int tag_ = kInvalidTag;
};

// An action with a known duration in seconds (0 for instants).
class FiniteTimeAction : public Action {
  public:
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

  protected:
    float duration_ = 0;
};

}  // namespace eng

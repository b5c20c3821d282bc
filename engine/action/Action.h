#pragma once

#include "engine/base/Object.h"

namespace eng {

class Node;

// Base of every action. An action runs on one target node: the action manager calls
// startWithTarget once, then step(dt) every frame until isDone(), then stop().
//
// Rules:
// - An action holds no reference to its target (the node owns its running actions through the
//   manager, not the other way round); stop() forgets the target.
// - One action object runs on one target at a time: running an action that is already running
//   (on this node or another) is refused by the manager. An action that has finished or was
//   stopped may be run again and starts afresh.
// - A caller may keep the Ref that Node::run hands back; stopping it after it finished, or
//   through another node, does nothing.
// - When the target is destroyed with the action still running, the action forgets it through
//   dropTarget() without touching it, and can then run elsewhere.
// - Call-backs inside an action may stop or restart the action itself, remove its node or start
//   others; composites check for that after every member call (interrupted()).
class Action : public Object {
  public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) {
        target_ = target;
        ++runs_;
    }
    virtual void stop() { target_ = nullptr; }
    // The target is being destroyed: forget it, and whatever points into it, without calling it.
    virtual void dropTarget() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    virtual void step(float dt) = 0;
    // Moves the action to progress t (0..1); intervals call it from step.
    virtual void update(float t) { (void)t; }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Counts starts, so a composite can tell its current run from a later one.
    unsigned runs() const { return runs_; }
    // True when the run numbered `run` was stopped or replaced by a later start.
    bool interrupted(unsigned run) const { return !target_ || run != runs_; }

  protected:
    Node* target_ = nullptr;

  private:
    int tag_ = kInvalidTag;
    unsigned runs_ = 0;
};

// An action with a known duration in seconds (0 for instants).
class FiniteTimeAction : public Action {
  public:
    // What a run started now would last. Most actions fix it when built; an animation follows
    // its frames' delay and a composite its members, so a run reads it when it starts.
    virtual float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

  protected:
    float duration_ = 0;
};

}  // namespace eng

#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/input/Touch.h"

namespace eng {

using TouchSet = std::vector<Touch*>;

// A receiver of touches. The dispatcher keeps only plain pointers to delegates; while a delegate
// is being called it holds a reference to touchOwner() so the call may remove the delegate.
class TouchDelegate {
  public:
    virtual ~TouchDelegate() = default;
    virtual Object* touchOwner() = 0;
};

// Gets every touch of a phase as one set (multi-touch).
class StandardTouchDelegate : public virtual TouchDelegate {
  public:
    virtual void touchesBegan(const TouchSet&) {}
    virtual void touchesMoved(const TouchSet&) {}
    virtual void touchesEnded(const TouchSet&) {}
    virtual void touchesCancelled(const TouchSet&) {}
};

// Gets one touch at a time. Returning true from touchBegan claims the touch: its moves and end
// then reach this delegate; if the delegate swallows, no later delegate sees the touch at all
// (one that claimed it before, while it began, still gets its moves and its end).
class TargetedTouchDelegate : public virtual TouchDelegate {
  public:
    virtual bool touchBegan(Touch*) { return false; }
    virtual void touchMoved(Touch*) {}
    virtual void touchEnded(Touch*) {}
    virtual void touchCancelled(Touch*) {}
};

}  // namespace eng

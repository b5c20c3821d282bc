#pragma once

#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace eng {

// A full-screen node that can receive touches. With touches enabled it registers with the
// director's touch dispatcher while it is in the running scene, and unregisters when it leaves
// it, so a removed layer never receives or swallows touches.
// By default it is a standard (multi-touch) delegate of priority 0; subclasses override
// registerWithTouchDispatcher to register as a targeted delegate instead.
class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate {
  public:
    static Ref<Layer> create();
    ~Layer() override;
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // The priority the layer registers with (lower numbers are served first); a change applies
    // at once when the layer is registered.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;
    Object* touchOwner() override { return this; }

  private:
    void registerOnce();
    void unregister();
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool registered_ = false;
};

}  // namespace eng

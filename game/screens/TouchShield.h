#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

// Takes the touches that land on a panel of an overlay and misses its buttons, so that nothing
// drawn under the panel acts on them. It draws nothing. The overlay adds it after its own menus,
// at their touch priority, so the menus are served first; it claims a touch only while the
// panel is visible and the shield active.
class TouchShield : public eng::Layer {
  public:
    static eng::Ref<TouchShield> create(eng::Ref<eng::Node> panel, int priority);

    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;

  private:
    eng::Ref<eng::Node> panel_;
    bool active_ = true;
};

#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace eng {

// Changes the target's opacity (0..255) from its current value to a given one. Fade-in and
// fade-out are fades to 255 and to 0 from wherever the opacity is, so nothing jumps.
class FadeTo : public ActionInterval {
  public:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 255;
    uint8_t end_;
};

namespace act {
// Opacities outside 0..255 are clamped.
Ref<FadeTo> fadeTo(float duration, int opacity);
Ref<FadeTo> fadeIn(float duration);
Ref<FadeTo> fadeOut(float duration);
}  // namespace act

}  // namespace eng

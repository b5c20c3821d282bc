#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Blinks the target `times` times over the duration: each blink hides it for the first half of
// its slice and shows it for the second. When the action completes or is stopped, the target
// gets back the visibility it had when the action started.
class Blink : public ActionInterval {
  public:
    Blink(float duration, int times) : ActionInterval(duration), times_(times > 0 ? times : 0) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    int times_;
    bool originalVisible_ = true;
};

namespace act {
Ref<Blink> blink(float duration, int times);
}  // namespace act

}  // namespace eng

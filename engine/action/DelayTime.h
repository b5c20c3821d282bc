#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Lets its duration pass and does nothing else; the pause between the steps of a sequence.
class DelayTime : public ActionInterval {
  public:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

namespace act {
inline Ref<DelayTime> delay(float duration) {
    return makeRef<DelayTime>(duration);
}
}  // namespace act

}  // namespace eng

/*
 * Derives visibility from where t falls within equal slices, and puts back the visibility saved at
 * the start both on completion and in stop().
 */
#include "engine/action/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_ || times_ == 0)
        return;
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1, which is not above 0.25, so the target is
    // hidden.
    float slice = 1.0f / static_cast<float>(times_);
    float within = std::fmod(t, slice);
    target_->setVisible(within > slice / 2);
}

void Blink::stop() {
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

namespace act {
Ref<Blink> blink(float duration, int times) {
    return makeRef<Blink>(duration, times);
}
}  // namespace act

}  // namespace eng

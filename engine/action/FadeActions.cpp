/*
 * Interpolates from the opacity read at each start to a fixed end; fading in and out are the same
 * action with 255 and 0 as the end.
 */
#include "engine/action/FadeActions.h"

#include <algorithm>

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(float t) {
    if (target_)
        target_->setOpacity(toChannel(lerp(start_, end_, t)));
}

namespace act {
Ref<FadeTo> fadeTo(float duration, int opacity) {
    // Clamped while still an int, because the cast alone would wrap 300 to 44.
    return makeRef<FadeTo>(duration, static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}
Ref<FadeTo> fadeIn(float duration) {
    return fadeTo(duration, 255);
}
Ref<FadeTo> fadeOut(float duration) {
    return fadeTo(duration, 0);
}
}  // namespace act

}  // namespace eng

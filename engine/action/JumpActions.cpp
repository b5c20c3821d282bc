/*
 * Adds the height of the current hop to a straight-line move; the relative form works out its end
 * position at each start.
 */
#include "engine/action/JumpActions.h"

#include <cmath>

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void JumpTo::update(float t) {
    if (!target_)
        return;
    // With 2 jumps, t = 0.25 gives hop 0.5 and the full height; t = 1 gives hop 0, so the move
    // ends on end_.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // An easing curve can make t negative and fmod keeps the sign: -0.25 becomes 0.75.
    if (hop < 0)
        hop += 1;
    Vec2 p = lerp(start_, end_, t);
    p.y += height_ * 4 * hop * (1 - hop);
    target_->setPosition(p);
}

void JumpBy::startWithTarget(Node* target) {
    JumpTo::startWithTarget(target);
    end_ = start_ + delta_;
}

namespace act {
Ref<JumpTo> jumpTo(float duration, Vec2 position, float height, int jumps) {
    return makeRef<JumpTo>(duration, position, height, jumps);
}
Ref<JumpBy> jumpBy(float duration, Vec2 delta, float height, int jumps) {
    return makeRef<JumpBy>(duration, delta, height, jumps);
}
}  // namespace act

}  // namespace eng

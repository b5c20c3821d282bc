/*
 * Places the target on the line between the position read at the start and end_; progress outside
 * 0..1 from an easing curve carries it beyond the ends.
 */
#include "engine/action/MoveActions.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void MoveTo::update(float t) {
    if (target_)
        target_->setPosition(lerp(start_, end_, t));
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Worked out at each start, so repeated runs add up: from 10 by 5 ends at 15, then at 20.
    end_ = start_ + delta_;
}

namespace act {
Ref<MoveTo> moveTo(float duration, Vec2 position) {
    return makeRef<MoveTo>(duration, position);
}
Ref<MoveBy> moveBy(float duration, Vec2 delta) {
    return makeRef<MoveBy>(duration, delta);
}
}  // namespace act

}  // namespace eng

/*
 * Interpolates a node's colour channel by channel, holding the ends as floats and converting back
 * to bytes on each update. TintBy shares TintTo's update and replaces the end colour at each
 * start.
 */
#include "engine/action/TintActions.h"

#include <algorithm>

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {
// Takes an int so that sums outside a byte arrive intact: 300 becomes 255, where a plain cast
// would wrap to 44.
uint8_t clampChannel(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}
}  // namespace

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Color3 c = target->color();
    start_ = {float(c.r), float(c.g), float(c.b)};
}

void TintTo::update(float t) {
    if (!target_)
        return;
    target_->setColor({toChannel(lerp(start_.r, end_.r, t)), toChannel(lerp(start_.g, end_.g, t)),
                       toChannel(lerp(start_.b, end_.b, t))});
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    Color3 c = target->color();
    // Clamping the end, not each step, spreads the change over the whole duration: 200 with an
    // offset of 100 heads for 255.
    end_ = {float(clampChannel(c.r + dr_)), float(clampChannel(c.g + dg_)),
            float(clampChannel(c.b + db_))};
}

namespace act {
Ref<TintTo> tintTo(float duration, Color3 color) {
    return makeRef<TintTo>(duration, color);
}
Ref<TintTo> tintTo(float duration, int r, int g, int b) {
    return makeRef<TintTo>(duration, Color3{clampChannel(r), clampChannel(g), clampChannel(b)});
}
Ref<TintBy> tintBy(float duration, int dr, int dg, int db) {
    return makeRef<TintBy>(duration, dr, dg, db);
}
}  // namespace act

}  // namespace eng

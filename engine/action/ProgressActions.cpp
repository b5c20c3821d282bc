/*
 * Interpolates between two clamped percentages and passes the result to the target through the
 * PercentageNode interface, looked up once per start. When the target lacks that interface, bar_
 * stays null and updates do nothing.
 */
#include "engine/action/ProgressActions.h"

#include <algorithm>

#include "engine/action/Interpolate.h"
#include "engine/action/PercentageNode.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {
float clampPercent(float p) {
    // The comparison is false for NaN, so NaN becomes 0 as well.
    return p > 0 ? std::min(p, 100.0f) : 0;
}
}  // namespace

ProgressFromTo::ProgressFromTo(float duration, float from, float to)
    : ActionInterval(duration), from_(clampPercent(from)), to_(clampPercent(to)) {}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // PercentageNode is a separate base beside Node, so only a dynamic_cast can cross over to it.
    bar_ = dynamic_cast<PercentageNode*>(target);
    if (!bar_)
        log("Progress action: the target has no percentage");
}

void ProgressFromTo::update(float t) {
    if (target_ && bar_)
        bar_->setPercentage(lerp(from_, to_, t));
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 passed by the constructor, and is read again at each start.
    if (bar_)
        from_ = clampPercent(bar_->percentage());
}

namespace act {
Ref<ProgressTo> progressTo(float duration, float percent) {
    return makeRef<ProgressTo>(duration, percent);
}
Ref<ProgressFromTo> progressFromTo(float duration, float from, float to) {
    return makeRef<ProgressFromTo>(duration, from, to);
}
}  // namespace act

}  // namespace eng

/*
 * Holds the curve formulas and the wrapper that applies them to one inner action, kept in an
 * ActionMembers. Starting the wrapper starts the inner action, updates pass it the reshaped
 * progress, and stop() and dropTarget() reach it before the base class. A null inner action leaves
 * the member list empty, so the wrapper lasts 0 seconds and moves nothing.
 */
#include "engine/action/EaseActions.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

namespace ease {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Odd-symmetric below 0, so a curve nested in an overshooting one stays defined.
float signedPow(float t, float e) {
    // std::pow gives NaN for a negative base with a fractional exponent; mirrored, t = -0.25 with
    // e = 0.5 gives -0.5.
    return t < 0 ? -std::pow(-t, e) : std::pow(t, e);
}
}  // namespace

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return std::sin(t * kPi / 2);
}
float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}
float rateIn(float t, float rate) {
    return signedPow(t, rate);
}
float rateOut(float t, float rate) {
    // A rate of 0 has no reciprocal; the curve is then 1 throughout, so the inner action jumps to
    // its end at the first update past 0.
    return rate != 0 ? signedPow(t, 1 / rate) : 1;
}
float backIn(float t) {
    const float s = kBackOvershoot;
    // Negative at first: t = 0.5 gives about -0.088, so the inner action backs away before it
    // moves forward.
    return t * t * ((s + 1) * t - s);
}
float backOut(float t) {
    const float s = kBackOvershoot;
    // The mirror of backIn, equal to 1 - backIn(1 - t): t = 0.5 gives about 1.088, past the end.
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
}  // namespace ease

ActionEase::ActionEase(Ref<ActionInterval> inner)
    : ActionInterval(inner ? inner->duration() : 0), members_(*this, {std::move(inner)}) {}

// Asks the inner action each time, so a duration that changes after construction is followed.
float ActionEase::duration() const {
    return members_.empty() ? 0 : members_[0].duration();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!members_.empty())
        members_.start(0);
}

// An inner action that is not running, as after stop(), gets no progress. The interruption result
// can be dropped because nothing follows the member's update.
void ActionEase::update(float t) {
    if (members_.empty() || !members_.isRunning(0))
        return;
    // The ends are exact whatever the rounding of the curve, so eased actions end on target.
    members_.update(0, (t == 0.0f || t == 1.0f) ? t : ease(t), runs());
}

void ActionEase::stop() {
    members_.stopAll();
    ActionInterval::stop();
}

void ActionEase::dropTarget() {
    members_.dropTarget();
    ActionInterval::dropTarget();
}

namespace act {
namespace {
template <class E, class... Extra>
Ref<E> wrap(Ref<ActionInterval> action, Extra... extra) {
    if (!action)
        return nullptr;
    return makeRef<E>(std::move(action), extra...);
}
}  // namespace

Ref<EaseSineIn> easeSineIn(Ref<ActionInterval> action) {
    return wrap<EaseSineIn>(std::move(action));
}
Ref<EaseSineOut> easeSineOut(Ref<ActionInterval> action) {
    return wrap<EaseSineOut>(std::move(action));
}
Ref<EaseSineInOut> easeSineInOut(Ref<ActionInterval> action) {
    return wrap<EaseSineInOut>(std::move(action));
}
Ref<EaseIn> easeIn(Ref<ActionInterval> action, float rate) {
    return wrap<EaseIn>(std::move(action), rate);
}
Ref<EaseOut> easeOut(Ref<ActionInterval> action, float rate) {
    return wrap<EaseOut>(std::move(action), rate);
}
Ref<EaseBackIn> easeBackIn(Ref<ActionInterval> action) {
    return wrap<EaseBackIn>(std::move(action));
}
Ref<EaseBackOut> easeBackOut(Ref<ActionInterval> action) {
    return wrap<EaseBackOut>(std::move(action));
}
}  // namespace act

}  // namespace eng

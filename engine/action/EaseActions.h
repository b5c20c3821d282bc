#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionMembers.h"

namespace eng {

// The easing curves, mapping progress 0..1 to eased progress (0 at 0, 1 at 1; the back curves
// leave 0..1 on the way).
namespace ease {
inline constexpr float kBackOvershoot = 1.70158f;
float sineIn(float t);               // 1 - cos(t * pi / 2)
float sineOut(float t);              // sin(t * pi / 2)
float sineInOut(float t);            // -(cos(pi * t) - 1) / 2
float rateIn(float t, float rate);   // t ^ rate
float rateOut(float t, float rate);  // t ^ (1 / rate)
float backIn(float t);               // t^2 * ((s + 1) t - s)
float backOut(float t);              // u^2 * ((s + 1) u + s) + 1 with u = t - 1
}  // namespace ease

// Runs an interval with its progress reshaped by a curve; it lasts as long as the interval.
class ActionEase : public ActionInterval {
  public:
    explicit ActionEase(Ref<ActionInterval> inner);

    float duration() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void dropTarget() override;

    // Always an interval: the constructor takes nothing else.
    ActionInterval* inner() const {
        return members_.empty() ? nullptr : static_cast<ActionInterval*>(&members_[0]);
    }

  protected:
    virtual float ease(float t) const = 0;

  private:
    ActionMembers members_;  // the inner action, driven like every composite's members
};

class EaseSineIn : public ActionEase {
  public:
    using ActionEase::ActionEase;

  protected:
    float ease(float t) const override { return ease::sineIn(t); }
};

class EaseSineOut : public ActionEase {
  public:
    using ActionEase::ActionEase;

  protected:
    float ease(float t) const override { return ease::sineOut(t); }
};

class EaseSineInOut : public ActionEase {
  public:
    using ActionEase::ActionEase;

  protected:
    float ease(float t) const override { return ease::sineInOut(t); }
};

class EaseIn : public ActionEase {
  public:
    EaseIn(Ref<ActionInterval> inner, float rate) : ActionEase(std::move(inner)), rate_(rate) {}

  protected:
    float ease(float t) const override { return ease::rateIn(t, rate_); }

  private:
    float rate_;
};

class EaseOut : public ActionEase {
  public:
    EaseOut(Ref<ActionInterval> inner, float rate) : ActionEase(std::move(inner)), rate_(rate) {}

  protected:
    float ease(float t) const override { return ease::rateOut(t, rate_); }

  private:
    float rate_;
};

class EaseBackIn : public ActionEase {
  public:
    using ActionEase::ActionEase;

  protected:
    float ease(float t) const override { return ease::backIn(t); }
};

class EaseBackOut : public ActionEase {
  public:
    using ActionEase::ActionEase;

  protected:
    float ease(float t) const override { return ease::backOut(t); }
};

// Each returns null when the interval is null.
namespace act {
Ref<EaseSineIn> easeSineIn(Ref<ActionInterval> action);
Ref<EaseSineOut> easeSineOut(Ref<ActionInterval> action);
Ref<EaseSineInOut> easeSineInOut(Ref<ActionInterval> action);
Ref<EaseIn> easeIn(Ref<ActionInterval> action, float rate);
Ref<EaseOut> easeOut(Ref<ActionInterval> action, float rate);
Ref<EaseBackIn> easeBackIn(Ref<ActionInterval> action);
Ref<EaseBackOut> easeBackOut(Ref<ActionInterval> action);
}  // namespace act

}  // namespace eng

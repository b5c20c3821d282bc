#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Turns the target to an angle (degrees, clockwise) the shortest way: the turn is the
// difference normalised into [-180, 180]. The target ends at exactly the angle asked for.
class RotateTo : public ActionInterval {
  public:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 0, turn_ = 0, end_;
};

// Turns the target by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
  public:
    RotateBy(float duration, float degrees) : ActionInterval(duration), turn_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 0, turn_;
};

namespace act {
Ref<RotateTo> rotateTo(float duration, float degrees);
Ref<RotateBy> rotateBy(float duration, float degrees);
}  // namespace act

}  // namespace eng

#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Scales the target to the given x and y scales.
class ScaleTo : public ActionInterval {
  public:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Multiplies the target's scales by the given factors.
class ScaleBy : public ScaleTo {
  public:
    ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, 1, 1), fx_(fx), fy_(fy) {}
    void startWithTarget(Node* target) override;

  private:
    float fx_, fy_;
};

namespace act {
Ref<ScaleTo> scaleTo(float duration, float scale);
Ref<ScaleTo> scaleTo(float duration, float sx, float sy);
Ref<ScaleBy> scaleBy(float duration, float factor);
Ref<ScaleBy> scaleBy(float duration, float fx, float fy);
}  // namespace act

}  // namespace eng

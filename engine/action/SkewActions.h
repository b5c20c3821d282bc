#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Changes the target's skew angles (degrees) to given values.
class SkewTo : public ActionInterval {
  public:
    SkewTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 0, startY_ = 0, endX_, endY_;
};

// Changes the target's skew angles by given amounts (degrees).
class SkewBy : public SkewTo {
  public:
    SkewBy(float duration, float dx, float dy) : SkewTo(duration, 0, 0), dx_(dx), dy_(dy) {}
    void startWithTarget(Node* target) override;

  private:
    float dx_, dy_;
};

namespace act {
Ref<SkewTo> skewTo(float duration, float sx, float sy);
Ref<SkewBy> skewBy(float duration, float dx, float dy);
}  // namespace act

}  // namespace eng

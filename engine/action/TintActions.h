#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace eng {

// Changes the target's colour from its current one to a given one.
class TintTo : public ActionInterval {
  public:
    TintTo(float duration, Color3 color)
        : ActionInterval(duration), end_{float(color.r), float(color.g), float(color.b)} {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    struct Channels {
        float r, g, b;
    };
    Channels start_{255, 255, 255}, end_;
};

// Changes the target's colour by offsets per channel (-255..255); the result is clamped to
// 0..255.
class TintBy : public TintTo {
  public:
    TintBy(float duration, int dr, int dg, int db)
        : TintTo(duration, Color3{}), dr_(dr), dg_(dg), db_(db) {}
    void startWithTarget(Node* target) override;

  private:
    int dr_, dg_, db_;
};

namespace act {
Ref<TintTo> tintTo(float duration, Color3 color);
Ref<TintTo> tintTo(float duration, int r, int g, int b);
Ref<TintBy> tintBy(float duration, int dr, int dg, int db);
}  // namespace act

}  // namespace eng

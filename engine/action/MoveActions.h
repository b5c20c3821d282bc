#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace eng {

// Moves the target in a straight line to a position.
class MoveTo : public ActionInterval {
  public:
    MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_, end_;
};

// Moves the target in a straight line by an offset from where it is when the action starts.
class MoveBy : public MoveTo {
  public:
    MoveBy(float duration, Vec2 delta) : MoveTo(duration, {}), delta_(delta) {}
    void startWithTarget(Node* target) override;

  private:
    Vec2 delta_;
};

namespace act {
Ref<MoveTo> moveTo(float duration, Vec2 position);
Ref<MoveBy> moveBy(float duration, Vec2 delta);
}  // namespace act

}  // namespace eng

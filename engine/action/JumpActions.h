#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace eng {

// Moves the target to a position in `jumps` parabolic hops of the given height: within each
// hop the height above the straight path is height * 4 * f * (1 - f), f the hop's own progress.
class JumpTo : public ActionInterval {
  public:
    JumpTo(float duration, Vec2 position, float height, int jumps)
        : ActionInterval(duration),
          end_(position),
          height_(height),
          jumps_(jumps > 0 ? jumps : 0) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_, end_;
    float height_;
    int jumps_;
};

// The same hops, by an offset from where the target is when the action starts.
class JumpBy : public JumpTo {
  public:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : JumpTo(duration, {}, height, jumps), delta_(delta) {}
    void startWithTarget(Node* target) override;

  private:
    Vec2 delta_;
};

namespace act {
Ref<JumpTo> jumpTo(float duration, Vec2 position, float height, int jumps);
Ref<JumpBy> jumpBy(float duration, Vec2 delta, float height, int jumps);
}  // namespace act

}  // namespace eng

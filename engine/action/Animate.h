#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/anim/Animation.h"

namespace eng {

class Sprite;

// Plays an animation's frames once on a sprite, each for the animation's delay per frame. The
// delay is read when the action starts, so a change of the stored delay affects later runs. The
// last frame stays shown unless the animation restores the original frame.
class Animate : public ActionInterval {
  public:
    // Null when the animation is null.
    static Ref<Animate> create(Ref<Animation> animation);
    explicit Animate(Ref<Animation> animation);

    Animation* animation() const { return animation_.get(); }

    float duration() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void dropTarget() override;
    void update(float t) override;

  private:
    Ref<Animation> animation_;
    Ref<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    int shownIndex_ = -1;
};

namespace act {
// Null when the animation is null.
Ref<Animate> animate(Ref<Animation> animation);
}  // namespace act

}  // namespace eng

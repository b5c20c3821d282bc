#pragma once

#include "engine/action/Action.h"
#include "engine/anim/Animation.h"

namespace eng {

class Sprite;

// Plays an animation's frames once on a sprite, each for the animation's delay per frame. The
// delay is read when the action starts, so a change of the stored delay affects later runs. The
// last frame stays shown unless the animation restores the original frame.
class Animate : public FiniteTimeAction {
  public:
    // Null when the animation is null.
    static Ref<Animate> create(Ref<Animation> animation);

    Animation* animation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(float dt) override;
    void update(float t) override;

    bool init(Ref<Animation> animation);

  private:
    Ref<Animation> animation_;
    Ref<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    float elapsed_ = 0;
    bool firstTick_ = true;
    int shownIndex_ = -1;
};

namespace act {
Ref<Animate> animate(Ref<Animation> animation);
}  // namespace act

}  // namespace eng

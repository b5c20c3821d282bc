/*
 * Turns progress into a frame index and hands the sprite a frame only when that index changes. The
 * start looks up the sprite, remembers the frame it displays and resets the index; updates work on
 * that state until stop() or dropTarget() clears it. Without a sprite, updates do nothing.
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

Ref<Animate> Animate::create(Ref<Animation> animation) {
    if (!animation)
        return nullptr;
    return makeRef<Animate>(std::move(animation));
}

// The base is initialised before animation_, so the duration is read before the pointer is moved
// away.
Animate::Animate(Ref<Animation> animation)
    : ActionInterval(animation ? animation->duration() : 0), animation_(std::move(animation)) {}

float Animate::duration() const {
    // The delay may have changed since the action was made.
    return animation_ ? animation_->duration() : 0;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_ && target)
        log("Animate: the target is not a sprite; nothing to animate");
    originalFrame_ = sprite_ ? Ref<SpriteFrame>(sprite_->displayFrame()) : nullptr;
    // No frame has index -1, so the first update of a run sets its frame even if the last run
    // ended on the same one.
    shownIndex_ = -1;
}

void Animate::stop() {
    if (sprite_ && animation_->restoreOriginalFrame() && originalFrame_)
        sprite_->setDisplayFrame(originalFrame_);
    // With the sprite forgotten, a second stop() restores nothing and a late update() returns at
    // once.
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::dropTarget() {
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::dropTarget();
}

void Animate::update(float t) {
    if (!sprite_ || !animation_ || animation_->frames().empty())
        return;
    const auto& frames = animation_->frames();
    // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which is clamped to 3, the last frame.
    const int count = int(frames.size());
    // A little slack so that a frame boundary hit exactly by the clock shows the next frame.
    int index = std::clamp(int(std::floor(t * float(count) + 1e-4f)), 0, count - 1);
    if (index != shownIndex_) {
        shownIndex_ = index;
        sprite_->setDisplayFrame(frames[size_t(index)]);
    }
}

namespace act {
Ref<Animate> animate(Ref<Animation> animation) {
    return Animate::create(std::move(animation));
}
}  // namespace act

}  // namespace eng

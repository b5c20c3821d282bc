#include "engine/action/Animate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

Ref<Animate> Animate::create(Ref<Animation> animation) {
    return createWithInit<Animate>(std::move(animation));
}

bool Animate::init(Ref<Animation> animation) {
    if (!animation)
        return false;
    animation_ = std::move(animation);
    duration_ = animation_->duration();
    return true;
}

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_ && target)
        log("Animate: the target is not a sprite; nothing to animate");
    // The delay may have changed since the action was made.
    duration_ = animation_->duration();
    originalFrame_ = sprite_ ? Ref<SpriteFrame>(sprite_->displayFrame()) : nullptr;
    elapsed_ = 0;
    firstTick_ = true;
    shownIndex_ = -1;
}

void Animate::stop() {
    if (sprite_ && animation_->restoreOriginalFrame() && originalFrame_)
        sprite_->setDisplayFrame(originalFrame_);
    sprite_ = nullptr;
    originalFrame_.reset();
    FiniteTimeAction::stop();
}

bool Animate::isDone() const {
    return elapsed_ >= duration_;
}

void Animate::step(float dt) {
    // The frame the action starts in counts as time zero.
    if (firstTick_)
        firstTick_ = false;
    else
        elapsed_ += dt;
    update(std::clamp(elapsed_ / std::max(duration_, FLT_EPSILON), 0.0f, 1.0f));
}

void Animate::update(float t) {
    const auto& frames = animation_->frames();
    if (!sprite_ || frames.empty())
        return;
    const int count = int(frames.size());
    // A little slack so that a frame boundary hit exactly by the clock shows the next frame.
    int index = std::min(count - 1, int(std::floor(t * float(count) + 1e-4f)));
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

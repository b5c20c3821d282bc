/*
 * Builds animations from sprite frames, dropping null ones both at init and when adding, so
 * frames() holds no null and duration() counts only real frames.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

namespace eng {

Ref<Animation> Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit) {
    return createWithInit<Animation>(std::move(frames), delayPerUnit);
}

bool Animation::init(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit) {
    std::erase(frames, nullptr);
    frames_ = std::move(frames);
    delayPerUnit_ = delayPerUnit;
    return true;
}

void Animation::addSpriteFrame(Ref<SpriteFrame> frame) {
    if (frame)
        frames_.push_back(std::move(frame));
}

}  // namespace eng

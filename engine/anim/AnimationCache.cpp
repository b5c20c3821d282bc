/*
 * Keeps animations alive by name through the Ref in its map. A lookup returns a plain pointer, so
 * a caller keeping it past a removal or replacement needs a Ref of its own.
 */
#include "engine/anim/AnimationCache.h"

namespace eng {

AnimationCache& AnimationCache::shared() {
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Ref<Animation> animation, const std::string& name) {
    if (!animation)
        return;
    animations_[name] = std::move(animation);
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    animations_.erase(name);
}

}  // namespace eng

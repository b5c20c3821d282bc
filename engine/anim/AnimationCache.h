#pragma once

#include <string>
#include <unordered_map>

#include "engine/anim/Animation.h"

namespace eng {

// Animations by name, shared by the whole program.
class AnimationCache {
  public:
    static AnimationCache& shared();

    // Stores the animation under the name, replacing one stored before.
    void addAnimation(Ref<Animation> animation, const std::string& name);
    // Null when there is none of that name.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAll() { animations_.clear(); }
    size_t count() const { return animations_.size(); }

  private:
    std::unordered_map<std::string, Ref<Animation>> animations_;
};

}  // namespace eng

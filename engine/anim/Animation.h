#pragma once

#include <vector>

#include "engine/anim/SpriteFrame.h"
#include "engine/base/Object.h"

namespace eng {

// A frame-by-frame animation: sprite frames shown one after the other, each for the delay per
// frame. The delay may be changed at any time; an animate action reads it when it starts.
class Animation : public Object {
  public:
    static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit);
    static Ref<Animation> create() { return create({}, 0); }

    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    void addSpriteFrame(Ref<SpriteFrame> frame);
    float delayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    // Frames times the delay.
    float duration() const { return float(frames_.size()) * delayPerUnit_; }

    // When set, a sprite goes back to the frame it showed before once the animation ends.
    bool restoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    bool init(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit);

  private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    bool restoreOriginalFrame_ = false;
};

}  // namespace eng

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/anim/SpriteFrame.h"
#include "engine/base/Object.h"
#include "engine/data/Value.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

// The catalogue of short frame-by-frame animations (push effects, doors, the results roll,
// coins, piggy bank, rank badges, flags) described by "Animations.plist". Loaded completely on
// first use: every sheet it names goes into the sprite-frame cache and every animation into the
// engine's animation cache.
class GNAnimation : public eng::Object {
  public:
    // Limits of a frame list: only its first 1023 characters take part, a number has at most
    // 15 digits, and one range a-b stands for at most kMaxRangeFrames frames.
    static constexpr size_t kMaxListLength = 1023;
    static constexpr size_t kMaxNumberDigits = 15;
    static constexpr long long kMaxRangeFrames = 1024;

    static GNAnimation* animation;
    static GNAnimation* sharedAnimation();
    // A catalogue of its own loaded from the given file (tests).
    static eng::Ref<GNAnimation> create(const std::string& file = "Animations.plist");

    bool init(const std::string& file);

    // A new animate action over the named animation, or null (logged). A factor other than 1
    // first sets the stored animation's delay to factor x the recorded delay; the change stays.
    eng::Ref<eng::Animate> getAnimate(const std::string& name, float factor);
    // A sprite showing the first frame of the named animation; null when it has none.
    eng::Ref<eng::Sprite> spriteFromAnimation(const std::string& name) const;
    std::optional<std::string> getFirstFrame(const std::string& name) const;
    // A sprite for a frame already in the sprite-frame cache; null when missing.
    eng::Ref<eng::Sprite> spriteFromCache(const std::string& frameName) const;
    eng::Animation* getAnimation(const std::string& name) const;
    float getAnimationDelay(const std::string& name) const;

    // Splits a frame list at any of the delimiter characters, dropping empty pieces and
    // expanding each range a-b into a, a+1, ..., b.
    static std::vector<std::string> componentsSeparatedByCharactersInSet(
        std::string_view text, std::string_view delimiters);
    // The frames "PREFIX_ELEMENT.png" of every element but the last (which is the delay);
    // missing frames are logged and skipped.
    static std::vector<eng::Ref<eng::SpriteFrame>> getAniFrame(
        const std::vector<std::string>& elements, const std::string& prefix);

    // The animation played while fading to `opacity` in fadeTime, and, near its end, a scale to
    // (scaleX, scaleY) with a fade out, both lasting tailTime.
    eng::Ref<eng::Action> getAnimateSeq(const std::string& name, int opacity, float scaleX,
                                        float scaleY, float factor, float fadeTime, float tailTime);
    // The batch node of the sheet loaded last, detached from its parent and emptied.
    eng::SpriteBatch* getBatchNode();

    const eng::Value& catalogue() const { return catalogue_; }

  private:
    void loadEntry(const eng::Value& entry);
    void addAnimation(const std::string& name, const std::string& imageName,
                      const std::string& list);

    eng::Value catalogue_ = eng::Value::dict();
    std::map<std::string, eng::Ref<eng::SpriteBatch>> sheets_;
    std::map<std::string, float> delays_;
    std::map<std::string, std::string> firstFrames_;
    eng::Ref<eng::SpriteBatch> lastBatchNode_;
};

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/Object.h"

namespace eng {

// Turns a sound name given by the game ("Button.mp3") into a file path; an empty result means the
// sound does not exist. The file search itself belongs to the owner of the audio engine.
using SoundFileResolver = std::function<std::string(const std::string& name)>;

// The game's sound: one background music and any number of short effects.
//
// Volumes run from 0 to 1 and read back exactly as set (values outside are clamped, NaN counts as
// 0); a backend may keep a coarser volume of its own, but it never feeds back into these. Effect
// ids are positive; 0 means no effect was started. No call throws, and a missing or unreadable
// sound never stops the game: the backend logs it and carries on without that sound.
class Audio : public Object {
  public:
    // Music.
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while music has been started, is not stopped or finished, and is not paused.
    virtual bool isBackgroundMusicPlaying() const = 0;
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    // Effects.
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    virtual int playEffect(const std::string& file, bool loop = false) = 0;
    virtual void stopEffect(int id) = 0;
    // True while the effect with this id sounds: started, not stopped or finished, not paused.
    virtual bool isEffectPlaying(int id) const = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // Without a resolver, names are used as paths as they are.
    void setFileResolver(SoundFileResolver resolver) { resolver_ = std::move(resolver); }

  protected:
    // The path of a sound, or empty after logging "Audio: sound file not found: NAME".
    std::string resolveFile(const std::string& name) const;
    bool hasFileResolver() const { return static_cast<bool>(resolver_); }
    // Called after a volume changed, with the stored (clamped) value.
    virtual void applyBackgroundMusicVolume(float volume) = 0;
    virtual void applyEffectsVolume(float volume) = 0;

  private:
    SoundFileResolver resolver_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace eng

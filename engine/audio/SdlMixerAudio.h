#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace eng {

// Sound through SDL_mixer: music streamed by the mixer, effects decoded once into memory and
// kept until unloaded. One instance owns the audio device at a time. When the device cannot be
// opened (no sound card, a second instance) this is logged once and the engine stays silent:
// every call is accepted, volumes are kept, nothing plays and no effect id is handed out.
class SdlMixerAudio : public Audio {
  public:
    // Never null: a missing device gives a silent engine, not a failure.
    static Ref<SdlMixerAudio> create();
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    bool init();

    // Whether the audio device is open and sounds are heard.
    bool hasDevice() const;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    int playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(int id) override;
    bool isEffectPlaying(int id) const override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

  protected:
    void applyBackgroundMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

  private:
    struct Device;
    std::unique_ptr<Device> device_;  // null while silent
};

}  // namespace eng

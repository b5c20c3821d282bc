#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"

// Plays through a real backend and reports every sound event the way the recording backend
// words it, so a traced run in a window prints the same sound lines as a headless one.
class TracedAudio : public eng::Audio {
  public:
    TracedAudio(eng::Ref<eng::Audio> inner, eng::RecordingAudio::Observer observer);

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    int playEffect(const std::string& file, bool loop) override;
    void stopEffect(int id) override;
    bool isEffectPlaying(int id) const override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

  protected:
    void applyBackgroundMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

  private:
    eng::Ref<eng::Audio> inner_;
    eng::Ref<eng::RecordingAudio> recorder_;
};

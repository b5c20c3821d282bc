#pragma once

#include <string>

#include "engine/audio/Audio.h"

namespace eng {

// The web page's sound: the browser's Web Audio, which decodes the MP3 files itself. Sounds are
// decoded on first use from the page's file system and start as soon as they are ready. The
// browser keeps the audio context suspended until the player first taps or presses a key; the
// sounds asked for before that are held in silence, and the music is heard from that moment.
class WebAudio : public Audio {
  public:
    static Ref<WebAudio> create();
    bool init();
    // Silences everything it started.
    ~WebAudio() override;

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
    std::string pathOf(const std::string& file) const;
    int nextEffectId_ = 1;
};

}  // namespace eng

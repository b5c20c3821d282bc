#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace eng {

// An audio engine that plays nothing and writes down, as one line of text each, every sound the
// game starts, stops, pauses or resumes:
//   "music FILE loop", "music FILE once", "music stop", "music pause", "music resume",
//   "effect FILE", "effect FILE loop", "effect stop ID",
//   "effects pause", "effects resume", "effects stop".
// Every request is written, also one that changes nothing (a pause with no music). Volume changes
// and preloading are state, not events. Names are written as the game gave them. With a resolver
// set, a name it does not know is logged like a real backend would, and still recorded.
// There is no clock: a sound that was started plays until it is stopped, or, like on a mixer
// with kVoices voices, until an effect started when every voice is busy takes the voice of the
// oldest effect that plays once (of the oldest effect when all of them loop).
class RecordingAudio : public Audio {
  public:
    using Observer = std::function<void(const std::string& event)>;

    static Ref<RecordingAudio> create();
    bool init() { return true; }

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

    static constexpr size_t kVoices = 32;

    // Called with each event as it is recorded.
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // Whether events() keeps every event (the default). A long run that only traces them
    // through the observer turns it off, so the record does not grow for the whole run.
    void setKeepsEvents(bool keeps) { keepsEvents_ = keeps; }
    const std::vector<std::string>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // The music last started; empty when none was started or it was stopped.
    const std::string& backgroundMusicFile() const { return musicFile_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    bool isBackgroundMusicPaused() const { return musicPaused_; }
    // True after "effects pause" until "effects resume"; effects started in between play.
    bool areEffectsPaused() const { return effectsPaused_; }
    bool isPreloaded(const std::string& file) const { return preloaded_.count(file) != 0; }
    // The file of a playing effect, empty when the id is not playing.
    std::string effectFile(int id) const;
    // Ids of the effects started and not stopped, oldest first.
    std::vector<int> activeEffects() const;

  protected:
    void applyBackgroundMusicVolume(float) override {}
    void applyEffectsVolume(float) override {}

  private:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    void record(std::string event);

    std::vector<std::string> events_;
    bool keepsEvents_ = true;
    Observer observer_;
    std::string musicFile_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    std::set<std::string> preloaded_;
    std::map<int, Effect> effects_;
    int nextEffectId_ = 1;
};

}  // namespace eng

/*
 * Simulates playback with plain containers instead of a device. Play, stop, pause and resume calls
 * first update the music fields or the effects map, then hand a line to record, so an observer
 * that queries the engine sees the new state. Effect ids come from a growing counter and key the
 * map, which ties its order to starting order.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>
#include <utility>

namespace eng {

Ref<RecordingAudio> RecordingAudio::create() {
    return createWithInit<RecordingAudio>();
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    // The path is ignored: the call is made for its log line, and the music counts as started
    // either way.
    if (hasFileResolver())
        resolveFile(file);
    musicFile_ = file;
    musicLoop_ = loop;
    musicPaused_ = false;
    record("music " + file + (loop ? " loop" : " once"));
}

void RecordingAudio::stopBackgroundMusic() {
    musicFile_.clear();
    musicLoop_ = false;
    musicPaused_ = false;
    record("music stop");
}

void RecordingAudio::pauseBackgroundMusic() {
    // Without music the flag stays clear, so a paused state implies that a music name is set.
    if (!musicFile_.empty())
        musicPaused_ = true;
    record("music pause");
}

void RecordingAudio::resumeBackgroundMusic() {
    musicPaused_ = false;
    record("music resume");
}

bool RecordingAudio::isBackgroundMusicPlaying() const {
    return !musicFile_.empty() && !musicPaused_;
}

void RecordingAudio::preloadEffect(const std::string& file) {
    // Unlike playEffect, an unresolved name changes nothing here.
    if (hasFileResolver() && resolveFile(file).empty())
        return;
    preloaded_.insert(file);
}

void RecordingAudio::unloadEffect(const std::string& file) {
    preloaded_.erase(file);
    // Unloading a sound silences it, as in a real backend.
    std::erase_if(effects_, [&](const auto& e) { return e.second.file == file; });
}

int RecordingAudio::playEffect(const std::string& file, bool loop) {
    if (hasFileResolver())
        resolveFile(file);
    // Keeps the map at kVoices entries or fewer. If id 1 loops and id 2 does not, id 2 is dropped;
    // no event is recorded for it.
    if (effects_.size() >= kVoices) {
        // Ids grow with time, so the map's order is the order the effects started in.
        auto oldest = std::find_if(effects_.begin(), effects_.end(),
                                   [](const auto& e) { return !e.second.loop; });
        effects_.erase(oldest != effects_.end() ? oldest : effects_.begin());
    }
    int id = nextEffectId_++;
    effects_[id] = Effect{file, loop, false};
    record("effect " + file + (loop ? " loop" : ""));
    return id;
}

void RecordingAudio::stopEffect(int id) {
    effects_.erase(id);
    record("effect stop " + std::to_string(id));
}

bool RecordingAudio::isEffectPlaying(int id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused;
}

void RecordingAudio::pauseAllEffects() {
    effectsPaused_ = true;
    for (auto& [id, effect] : effects_)
        effect.paused = true;
    record("effects pause");
}

void RecordingAudio::resumeAllEffects() {
    effectsPaused_ = false;
    for (auto& [id, effect] : effects_)
        effect.paused = false;
    record("effects resume");
}

void RecordingAudio::stopAllEffects() {
    // effectsPaused_ is left as it was; resumeAllEffects is what clears it.
    effects_.clear();
    record("effects stop");
}

std::string RecordingAudio::effectFile(int id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? std::string() : it->second.file;
}

std::vector<int> RecordingAudio::activeEffects() const {
    std::vector<int> ids;
    for (const auto& [id, effect] : effects_)
        ids.push_back(id);
    return ids;
}

void RecordingAudio::record(std::string event) {
    // The vector gets a copy, so the reference passed to the observer stays valid even if the
    // observer calls clearEvents.
    if (keepsEvents_)
        events_.push_back(event);
    if (observer_)
        observer_(event);
}

}  // namespace eng

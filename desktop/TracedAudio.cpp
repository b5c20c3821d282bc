/*
 * Forwards each sound command twice, first to a recorder that words it for the observer and then
 * to the real backend that plays it. Questions about what is playing go to the backend alone,
 * since only it knows when a sound has ended. Volume changes also bypass the recorder.
 */
#include "desktop/TracedAudio.h"

TracedAudio::TracedAudio(eng::Ref<eng::Audio> inner, eng::RecordingAudio::Observer observer)
    : inner_(std::move(inner)), recorder_(eng::RecordingAudio::create()) {
    // The observer is attached before the first command can arrive, so the trace starts with the
    // first sound.
    recorder_->setObserver(std::move(observer));
    recorder_->setKeepsEvents(false);
}

void TracedAudio::playBackgroundMusic(const std::string& file, bool loop) {
    recorder_->playBackgroundMusic(file, loop);
    inner_->playBackgroundMusic(file, loop);
}

void TracedAudio::stopBackgroundMusic() {
    recorder_->stopBackgroundMusic();
    inner_->stopBackgroundMusic();
}

void TracedAudio::pauseBackgroundMusic() {
    recorder_->pauseBackgroundMusic();
    inner_->pauseBackgroundMusic();
}

void TracedAudio::resumeBackgroundMusic() {
    recorder_->resumeBackgroundMusic();
    inner_->resumeBackgroundMusic();
}

bool TracedAudio::isBackgroundMusicPlaying() const {
    return inner_->isBackgroundMusicPlaying();
}

void TracedAudio::preloadEffect(const std::string& file) {
    recorder_->preloadEffect(file);
    inner_->preloadEffect(file);
}

void TracedAudio::unloadEffect(const std::string& file) {
    recorder_->unloadEffect(file);
    inner_->unloadEffect(file);
}

// The recorder's own return value is dropped. Callers get the backend's id, which is what
// stopEffect and isEffectPlaying must hand back to the backend.
int TracedAudio::playEffect(const std::string& file, bool loop) {
    recorder_->playEffect(file, loop);
    return inner_->playEffect(file, loop);
}

void TracedAudio::stopEffect(int id) {
    recorder_->stopEffect(id);
    inner_->stopEffect(id);
}

bool TracedAudio::isEffectPlaying(int id) const {
    return inner_->isEffectPlaying(id);
}

void TracedAudio::pauseAllEffects() {
    recorder_->pauseAllEffects();
    inner_->pauseAllEffects();
}

void TracedAudio::resumeAllEffects() {
    recorder_->resumeAllEffects();
    inner_->resumeAllEffects();
}

void TracedAudio::stopAllEffects() {
    recorder_->stopAllEffects();
    inner_->stopAllEffects();
}

// Reaches only the backend, so a volume change adds nothing to the trace.
void TracedAudio::applyBackgroundMusicVolume(float volume) {
    inner_->setBackgroundMusicVolume(volume);
}

void TracedAudio::applyEffectsVolume(float volume) {
    inner_->setEffectsVolume(volume);
}

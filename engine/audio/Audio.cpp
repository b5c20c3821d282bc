/*
 * Holds what the audio backends share: the volume setters clamp, store and then call the backend's
 * apply hook, and resolveFile turns a game's sound name into a path.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng {
namespace {

float clampVolume(float volume) {
    if (std::isnan(volume) || volume < 0.0f)
        return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

}  // namespace

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // Runs after the store, so a hook that reads the getter sees the new value.
    applyBackgroundMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    applyEffectsVolume(effectsVolume_);
}

std::string Audio::resolveFile(const std::string& name) const {
    std::string path;
    if (!name.empty()) {
        if (!resolver_) {
            path = name;
        } else {
            // The resolver is the owner's code; a failure there counts as "not found".
            try {
                path = resolver_(name);
            } catch (...) {
                path.clear();
            }
        }
    }
    // An empty name, an empty answer and a throwing resolver all end here.
    if (path.empty())
        log("Audio: sound file not found: %s", name.c_str());
    return path;
}

}  // namespace eng

/*
 * Passes effects and music to the director's audio engine, with music gated by _gIsOption[1]. A
 * single static HeldTrack carries a request made while music is off from playGameMusic to
 * applyMusicOption, which reads the flag itself and so must be called after the flag has changed.
 */
#include "game/data/GameSound.h"

#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/data/Globals.h"

namespace {

struct HeldTrack {
    std::string file;
    bool loop = false;
};

HeldTrack& heldTrack() {
    static HeldTrack track;
    return track;
}

}  // namespace

int playGameEffect(const std::string& file) {
    return eng::Director::shared().audio().playEffect(file, false);
}

void playGameMusic(const std::string& file, bool loop) {
    if (!_gIsOption[1]) {
        // Whatever played before stays paused; the held track replaces it when music is on.
        heldTrack() = {file, loop};
        return;
    }
    // A track held earlier would otherwise replace this one at the next applyMusicOption.
    heldTrack() = {};
    eng::Audio& audio = eng::Director::shared().audio();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(file, loop);
}

void stopGameMusic() {
    heldTrack() = {};
    eng::Director::shared().audio().stopBackgroundMusic();
}

void applyMusicOption() {
    eng::Audio& audio = eng::Director::shared().audio();
    if (_gIsOption[1]) {
        HeldTrack& held = heldTrack();
        if (!held.file.empty()) {
            audio.playBackgroundMusic(held.file, held.loop);
            // Emptied once started, so a repeated call with music on resumes the track instead of
            // starting it again.
            held = {};
        } else {
            audio.resumeBackgroundMusic();
        }
        audio.setBackgroundMusicVolume(1);
    } else {
        audio.pauseBackgroundMusic();
        audio.setBackgroundMusicVolume(0);
    }
}

const std::string& heldBackMusic() {
    return heldTrack().file;
}

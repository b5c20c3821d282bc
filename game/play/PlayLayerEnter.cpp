/*
 * Sets the volumes from the player's options once the entering transition is over and starts the
 * title music silent, then draws attention to the start prompt.
 */
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/data/GameSound.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"

void PlayLayer::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    eng::Audio& audio = eng::Director::shared().audio();
    audio.setEffectsVolume(_gIsOption[0] ? 1.0f : 0.0f);
    // With music off the title music is held back, not started muted.
    playGameMusic("Main.mp3", true);
    audio.setBackgroundMusicVolume(0);
    if (_gIsOption[1])
        _gTargetVolume = 1;
    else
        audio.pauseBackgroundMusic();
    if (startPrompt) {
        using namespace eng::act;
        auto pulse = sequence(scaleTo(0.05f, 3.5f), scaleTo(0.07f, 4), delay(0.1f));
        // One pulse takes 0.22 seconds, so a round of two pulses and the rest is 1.94 seconds, and
        // the prompt falls still after about 9.7.
        startPrompt->run(repeat(sequence(repeat(pulse, 2), delay(1.5f)), 5));
    }
}

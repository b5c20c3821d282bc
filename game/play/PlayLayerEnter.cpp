#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"

void PlayLayer::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    eng::Audio& audio = eng::Director::shared().audio();
    audio.setEffectsVolume(_gIsOption[0] ? 1.0f : 0.0f);
    if (_gIsOption[1]) {
        audio.stopBackgroundMusic();
        audio.playBackgroundMusic("Main.mp3", true);
        _gTargetVolume = 1;
        audio.setBackgroundMusicVolume(0);
    } else {
        audio.setBackgroundMusicVolume(0);
        audio.pauseBackgroundMusic();
    }
}

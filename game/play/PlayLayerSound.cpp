/*
 * Loads a fixed list of sound effects into the Director's audio object ahead of play, so that the
 * first use of one does not have to wait for its file. The list is the only thing to edit when an
 * effect is added, since the loop takes its length from the array.
 */
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/play/PlayLayer.h"

namespace {
// Every effect a run can play, loaded before the first tap; the music is streamed.
const char* const kPreloadedEffects[] = {
    "UFOLaser.mp3",
    "Diaper.mp3",
    "Button.mp3",
    "ButtonMinor.mp3",
    "ButtonSub.mp3",
    "EffectAlarm.mp3",
    "EffectAlarmDone.mp3",
    "EffectDoorClose.mp3",
    "EffectDoorOpen.mp3",
    "EffectFart0.mp3",
    "EffectFart1.mp3",
    "EffectFart2.mp3",
    "EffectFart3.mp3",
    "EffectImpact.mp3",
    "EffectJump.mp3",
    "EffectMove.mp3",
    "EffectMusicEnd.mp3",
    "EffectMusicStart0.mp3",
    "EffectMusicStart1.mp3",
    "EffectVoiceFail0.mp3",
    "EffectVoiceFail1.mp3",
    "EffectVoiceFail2_0.mp3",
    "EffectVoiceFail2_1.mp3",
    "EffectVoiceFail2_2.mp3",
    "EffectVoiceFail2_3.mp3",
    "EffectVoiceSuccess0.mp3",
    "EffectVoiceSuccess1.mp3",
    "EffectVoiceSuccess2_0.mp3",
    "EffectVoiceSuccess2_1.mp3",
    "EffectVoiceSuccess2_2.mp3",
    "EffectVoiceSuccess2_3.mp3",
    "EffectVoiceSudden1_0.mp3",
    "EffectVoiceSudden1_1.mp3",
    "EffectVoiceSudden1_2_0.mp3",
    "EffectVoiceSudden1_2_1.mp3",
    "EffectVoiceSudden1_2_2.mp3",
    "EffectVoiceSudden1_2_3.mp3",
    "EffectVoiceSudden2_0.mp3",
    "EffectVoiceSudden2_1.mp3",
    "EffectVoiceSudden2_2_0.mp3",
    "EffectVoiceSudden2_2_1.mp3",
    "EffectVoiceSudden2_2_2.mp3",
    "EffectVoiceSudden2_2_3.mp3",
    "EffectWrongDown.mp3",
    "EffectWrongDown1.mp3",
    "EffectWrongMove.mp3",
};
}  // namespace

// Stores nothing in the layer, but needs the Director's audio to be set up before the call. Each
// name is passed on as it stands, so it must match the file name exactly.
void PlayLayer::preloadSound() {
    eng::Audio& audio = eng::Director::shared().audio();
    for (const char* effect : kPreloadedEffects)
        audio.preloadEffect(effect);
}

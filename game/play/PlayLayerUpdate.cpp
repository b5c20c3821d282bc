#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/actors/Hero.h"
#include "game/data/GNGameInfo.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"

namespace {
// A long frame (a stall, a debugger) must not jump the clocks.
constexpr float kMaxFrameTime = 0.05f;
}  // namespace

void PlayLayer::update(float dt) {
    dt = std::min(dt, kMaxFrameTime);

    if (_gDPPlayTime < 1000 && !gameInfo->isPlayTimeHeld && isStarted)
        _gDPPlayTime += dt;

    for (Hero* hero : queue) {
        if (hero && hero->queueIndex != -1)
            hero->update(dt);
    }

    if (isIntro) {
        introTime += dt;
        decideStartButNoTouchAction();
    }

    if (isStarted && !isFailing) {
        if (sinceTypeTwo < 20)
            sinceTypeTwo += dt;
        updateTimer(dt);
        if (isStarted && !isFailing && warningHero)
            updateWarning(dt);
    }

    if (warningHero)
        placeWarningSprite();

    if (_gIsOption[1])
        fadeMusic();
}

// Moves the music volume one step toward _gTargetVolume; the step is per frame, not per second.
void PlayLayer::fadeMusic() {
    eng::Audio& audio = eng::Director::shared().audio();
    float v = audio.backgroundMusicVolume();
    float t = _gTargetVolume;
    if (v == t)
        return;
    if (v > t) {
        v = std::max(v - _gTargetVolumeUp, t);
    } else {
        v = std::min(v + _gTargetVolumeUp, t);
    }
    // Float steps of 1/120 add up to just below 1 after 120 frames; a remainder smaller than
    // half a step is taken as arrived, so a full fade ends on its 120th frame.
    if (std::abs(t - v) < _gTargetVolumeUp / 2)
        v = t;
    audio.setBackgroundMusicVolume(std::clamp(v, 0.0f, 1.0f));
}

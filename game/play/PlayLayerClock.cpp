/*
 * Runs two countdowns, one for the front character and one for an urgent character further back,
 * and shows both as percentage bars. When either runs out it sets isTimeOver and calls frontQueue
 * with direction 0, which no tap produces. makeWarning starts the urgent countdown, updateWarning
 * runs it down, and ClearWarning can end it early.
 */
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/actors/Hero.h"
#include "game/play/PlayLayer.h"

namespace {
bool chance(int n) {
    return eng::random32() % uint32_t(n) == 0;
}
}  // namespace

void PlayLayer::updateTimer(float dt) {
    timeLeft -= dt;
    const float p = timeLeft / timeAllowance * 100;
    if (p <= 0) {
        isTimeOver = true;
        frontQueue(0);
        if (timeBar)
            timeBar->setPercentage(0);
        // The queue may have moved by now, so the fidgeting below is left to the next call.
        return;
    }
    if (timeBar)
        timeBar->setPercentage(p);
    Hero* front = queue[0];
    Hero* second = queue[1];
    if (!front || !second || isIntro)
        return;
    // The people at the front fidget more as the clock runs down.
    if (p <= 35) {
        front->runHeroAnimation(2, 1);
        // With an allowance of 4.25 seconds this starts at about 1.49 seconds left, and the milder
        // stage below at about 2.98. The currentAnim test there keeps a front character already in
        // animation 2 from dropping back to 1.
        second->runHeroAnimation(1, 1);
    } else if (p <= 70 && front->currentAnim != 2) {
        front->runHeroAnimation(1, 1);
    }
}

void PlayLayer::makeWarning(bool force) {
    const int s = score;
    const int l = levelCount;
    // One warning runs at a time. Forcing one skips the multiple-of-30 rule but not the minimum
    // score of 30.
    if (warningHero || s < 30 || (!force && s % 30 != 0))
        return;
    const int j = static_cast<int>(eng::random32() % (s > 70 ? 4u : 3u));
    Hero* candidate = queue[j + 2];
    if (!candidate)
        return;

    // Seconds allowed per place. A tier whose draw fails falls through to the next, so even at a
    // high level count 0.6 or 0.65 can still come up.
    float f = 0.65f;
    if (j != 0 && l > 300 && chance(3))
        f = 0.345f;
    else if (l > 200 && chance(3))
        f = 0.4f;
    else if (l > 120 && chance(2))
        f = 0.49f;
    else if (l > 70)
        f = (eng::random32() & 1u) ? 0.6f : 0.65f;

    warningHero = candidate;
    // The third in line (j = 0) at 0.65 gets 3 * 0.65 = 1.95 seconds, or 2.925 with a warningScale
    // of 1.5.
    warningTimeFull = warningTimeLeft = float(j + 3) * f * warningScale;
    if (warningBar)
        warningBar->setPercentage(100);
    if (warningSprite)
        warningSprite->setVisible(true);
    candidate->runHeroAnimation(2, 1);
    PlayEfSound("EffectAlarm.mp3");
}

void PlayLayer::updateWarning(float dt) {
    // The value before this step. Comparing it with the new one lets the sounds below react once,
    // as the bar passes a threshold. The division needs the full time that makeWarning sets.
    const float q = warningBar ? warningBar->percentage() : 100;
    warningTimeLeft -= dt;
    float c = warningTimeLeft / warningTimeFull * 100;
    if (c <= 0) {
        if (warningBar)
            warningBar->setPercentage(0);
        isTimeOver = true;
        frontQueue(0);
        c = 0;
    } else if (warningBar) {
        warningBar->setPercentage(c);
    }
    // Read only now, because frontQueue above may have changed who is urgent.
    Hero* urgent = warningHero;
    if (!urgent)
        return;
    if (c < 50 && !isUfoActive)
        UfoBeamAction();

    if ((c < 70 && 70 < q) || (c < 40 && 40 < q)) {
        if (chance(3)) {
            const int n = 1 + static_cast<int>(eng::random32() % 2);
            char voice[64];
            if (urgent->kind == kCreatureKind)
                std::snprintf(voice, sizeof voice, "EffectVoiceSudden%d_%d_%d.mp3", n, 2,
                              urgent->subKind);
            else
                std::snprintf(voice, sizeof voice, "EffectVoiceSudden%d_%d.mp3", n, urgent->kind);
            PlayEfSound(voice);
        }
    }
    if (c < 10 && 10 < q && chance(5)) {
        char fart[32];
        std::snprintf(fart, sizeof fart, "EffectFart%d.mp3", int(eng::random32() % 4));
        // Copied into a string because the call runs after the local buffer is gone.
        const std::string name = fart;
        run(eng::act::sequence(eng::act::delay(0.3f),
                               eng::act::call([this, name] { PlayEfSound(name); })));
    }
}

void PlayLayer::ClearWarning() {
    // Drops the warning only if the urgent character is the beam's target and the run is not
    // failing; the beam flag is reset either way.
    if (warningHero && warningHero == ufoTarget && !isFailing) {
        warningHero->runHeroAnimation(0, 1);
        warningHero = nullptr;
        if (warningSprite)
            warningSprite->setVisible(false);
    }
    isUfoActive = false;
}

void PlayLayer::placeWarningSprite() {
    if (!warningHero || !warningSprite)
        return;
    const eng::Vec2 at = warningHero->position();
    const eng::Size box = warningHero->armature->boundingBox().size;
    // These two get a fixed offset of 80 in place of half the width of their box.
    const bool offCentre = warningHero->kind == kCreatureKind &&
                           (warningHero->subKind == 1 || warningHero->subKind == 3);
    const float x = offCentre ? at.x + 80 : at.x + box.width * 0.5f;
    warningSprite->setPosition(x, at.y + box.height - 70);
    if (warningSprite->localZOrder() != warningHero->localZOrder())
        reorderChild(warningSprite, warningHero->localZOrder());
    const eng::Color3 tint = warningHero->armature->color();
    warningSprite->setColor(tint);
    if (warningSlowIcon)
        warningSlowIcon->setColor(tint);
}

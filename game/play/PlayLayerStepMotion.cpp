/*
 * Runs short pose sequences for the queue. decideStepMotion picks a mode and a table row, each
 * call of stepMotionAction then plays one pose on the hidden freezer armature and moves on, and
 * the end of the row resets the state through initStepMotion so that a new sequence can be chosen.
 * poseName carries the name of the last pose started.
 */
#include <cstdio>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Random.h"
#include "game/actors/Hero.h"
#include "game/data/GNGameInfo.h"
#include "game/data/PixelArt.h"
#include "game/data/StepTables.h"
#include "game/play/PlayLayer.h"

namespace {
bool chance(int n) {
    return eng::random32() % uint32_t(n) == 0;
}
bool coinToss() {
    return (eng::random32() & 1u) != 0;
}
}  // namespace

void PlayLayer::initFreezer() {
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    cache.addArmatureFileInfo("Freezer.ExportJson");
    setNearestTexture("Freezer0.png");
    freezer = eng::Armature::create("Freezer");
    if (freezer) {
        freezer->setPosition(100, 200);
        freezer->setScale(2);
        freezer->setVisible(false);
        addChild(freezer, 32);
    }
    cache.removeArmatureFileInfo("Freezer.ExportJson");
}

void PlayLayer::initStepMotion(bool) {
    stepPhase = stepMode = stepIndex = stepCount = 0;
    stepRow = -1;
}

void PlayLayer::decideStepMotion() {
    if (stepMode != 0)
        return;
    const int n = gameInfo->sceneCounter;
    // With sceneCounter at 6 the odds are 1/10 for mode 3, 3/10 for mode 1, 3/100 for mode 2 and
    // 57/100 for staying at 0, which lets the next call draw again.
    if (chance(5) && coinToss() && n % 2 == 0)
        stepMode = 3;
    else if (chance(3))
        stepMode = 1;
    else if (chance(10) && coinToss() && n % 3 == 0)
        stepMode = 2;
    stepIndex = 0;
    stepCount = 0;
    stepRow = static_cast<int>(eng::random32() % 5);
}

void PlayLayer::getNextStepMotion(int mode) {
    if (!freezer || stepRow < 0 || stepIndex > 9)
        return;
    char name[32];
    if (mode == 1)
        std::snprintf(name, sizeof name, "Step%d_%d", __sm_source[stepRow][stepIndex], stepPhase);
    else if (mode == 3)
        std::snprintf(name, sizeof name, "Freeze_%d", __fz_source[stepRow][stepIndex]);
    else
        return;
    if (!freezer->getAnimation()->hasMovement(name))
        return;
    poseName = name;
    freezer->getAnimation()->play(name, -1, -1, 0);
}

void PlayLayer::stepMotionAction() {
    if (stepMode != 2)
        getNextStepMotion(stepMode);
    stepPhase = stepPhase == 1 ? 0 : 1;
    // Mode 1 plays each entry twice, as phase 0 and then phase 1, before moving on; modes 2 and 3
    // move on with each call.
    if (stepPhase == 0 || stepMode == 2 || stepMode == 3)
        stepIndex += 1;
    // Tested before the tables are read, so no row is read past index 9.
    bool ended = stepIndex > 9;
    if (!ended && stepRow >= 0) {
        if (stepMode == 1)
            ended = __sm_source[stepRow][stepIndex] == -1;
        else if (stepMode == 3)
            ended = __fz_source[stepRow][stepIndex] == -1;
    }
    if (!ended)
        return;
    initStepMotion(false);
    for (Hero* hero : queue) {
        if (hero && hero->currentAnim == 0)
            hero->resetStepMotion();
    }
}

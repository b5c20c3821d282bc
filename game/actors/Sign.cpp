/*
 * Builds a node around one armature and plays that armature's movements by number. Creation runs
 * init, which fills the name table before initSign makes the armature and starts movement 0, since
 * playing looks the name up there. Later calls to runSignAnimation with a valid number need the
 * armature, so they may come only after init has returned true.
 */
#include "game/actors/Sign.h"

#include <cstring>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/PixelArt.h"

eng::Ref<Sign> Sign::create(int kind) {
    return eng::createWithInit<Sign>(kind);
}

Sign::~Sign() {
    eng::log("Terminate Sign");
    removeAllChildren();
}

bool Sign::init(int kind) {
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    signKind = kind;
    currentAnim = -1;
    // Reads as many bytes as moveNames holds, so the source table must be at least that large.
    std::memcpy(moveNames, __satName, sizeof moveNames);
    return initSign();
}

std::string Sign::armatureName(int kind) {
    return kind == 0 ? "adam_0_0" : "eve_0_0";
}

std::string Sign::armatureFile(int kind) {
    return armatureName(kind) + ".ExportJson";
}

bool Sign::initSign() {
    const std::string name = armatureName(signKind);
    const std::string file = armatureFile(signKind);
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    cache.addArmatureFileInfo(file);
    // For kind 0 this gives "adam_0_00.png".
    setNearestTexture(name + "0.png");
    armature = eng::Armature::create(name);
    if (armature) {
        addChild(armature);
        setContentSize(armature->boundingBox().size);
        runSignAnimation(0, 1);
    }
    // Reached when no armature was made too, so the add above is matched on both paths.
    cache.removeArmatureFileInfo(file);
    return bool(armature);
}

void Sign::runSignAnimation(int number, int loop) {
    if (number < 0 || number >= kSignMoveCount)
        return;
    // Set before the lookup, so it holds the number last asked for even when the armature has no
    // such movement.
    currentAnim = number;
    const std::string name = moveNames[number];
    if (!armature->getAnimation()->hasMovement(name)) {
        eng::log("NO ANIMATION FOUND [%s]  ", name.c_str());
        return;
    }
    armature->getAnimation()->play(name, -1, -1, loop);
}

void Sign::initSignState() {
    stopAllActions();
    runSignAnimation(0, 1);
    setRotation(0);
    setPosition(0, 0);
}

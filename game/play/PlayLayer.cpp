#include "game/play/PlayLayer.h"

#include <algorithm>

#include "engine/armature/AssetPrefetch.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "game/actors/GNAnimation.h"
#include "game/actors/Hero.h"
#include "game/actors/Sign.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/host/Host.h"

eng::Ref<eng::Scene> PlayLayer::scene() {
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    if (eng::Ref<PlayLayer> layer = create())
        scene->addChild(layer);
    return scene;
}

eng::Ref<PlayLayer> PlayLayer::create() {
    eng::Ref<PlayLayer> layer = eng::createWithInit<PlayLayer>();
    if (layer)
        publish(layer.get());
    return layer;
}

void PlayLayer::publish(PlayLayer* layer) {
    _gPlayLayer = layer;
    registerHeroScene(layer);
    registerPlayScene(layer);
}

void PlayLayer::resetMembers() {
    touchGuard = 3;
    isStarted = isFailing = isPaused = false;
    isTitleGone = isTitleLeaving = false;
    isHowtoShown = false;
    failKind = failSubKind = wrongDirection = 0;
    isTimeOver = false;
    failVariant = 0;
    failRunIndex = -1;
    failRetries = 0;
    score = levelCount = formationCount = boostScore = 0;
    isBoosted = false;
    timeLeft = timeAllowance = 4.25f;
    diaperCountdown = 3;
    timeScale = warningScale = 1;
    warningTimeLeft = warningTimeFull = 0;
    isUfoActive = false;
    lastType = 3;
    typeRun = 0;
    sinceTypeTwo = 0;
    signCounters[0] = signCounters[1] = 0;
    pushEffectAlpha = 150;
    isIntro = false;
    introTime = 0;
    std::fill(std::begin(queue), std::end(queue), nullptr);
    warningHero = ufoTarget = nullptr;
    stepMode = stepPhase = stepIndex = stepCount = 0;
    stepRow = -1;
}

namespace {

// The pictures every play scene shows from its first frame, and those of the title it opens
// with when it is not a restart. A picture left out here is read when it is first shown.
constexpr const char* kBackgroundPictures[] = {"bg_0_base_0.png", "bg_0_base_1.png",
                                               "ef_pc_shadow.png", "char_shadow.png"};
constexpr const char* kHudPictures[] = {
    "adplaceholder.png", "diaper_icon.png", "time_slow.png",   "toilet_counter.png",
    "toilet_font.png",   "sign_pannel.png", "time_base.png",   "time_bar.png",
    "urgent_bar.png",    "btn_rank_0.png",  "btn_rank_1.png",  "btn_0_1_0.png",
    "btn_0_1_1.png",     "btn_1_1_0.png",   "btn_1_1_1.png",   "btn_new_0.png",
    "btn_new_1.png",     "btn_pause_0.png", "btn_pause_1.png",
};
constexpr const char* kTitlePictures[] = {"fadeout.png", "title.png", "start_tap.png", "howto.png"};
// The front character's kinds: the player's own and the three special ones.
constexpr int kMakerKinds = 4;

}  // namespace

bool PlayLayer::init() {
    if (!eng::Layer::init())
        return false;

    overlayList.clear();
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    gameInfo->initVariable(false);
    gameInfo->sceneCounter += 1;
    setTouchEnabled(true);

    // Each option is on unless its character in the saved option text is "0".
    for (int k = 0; k < 4; ++k)
        _gIsOption[k] = userInfo->optionChars[k] != '0';

    resetMembers();
    _gCurMode = 0;
    _gWideValue = 20;
    _gADContinueCount = 0;
    gameInfo->isPlayTimeHeld = false;

    introType = static_cast<int>(eng::random32() % 4);
    if (userInfo->env[kEnvBest] <= 9)
        introType = 0;
    eng::Ref<eng::Node> intro = eng::Node::create();
    introNode = intro.get();
    addChild(intro, 0);
    initStepMotion(true);
    eng::log("INTRO TYPE : [ %d ] ", introType);

    timeLeft = timeAllowance;
    if (_gDPPlayTime == 0)
        _gDPPlayTime = static_cast<float>(userInfo->enr[kEnrPlayTime]);

    if (!_gIsAD)
        hostCall("JavaCanADShow", "()V");

    if (userInfo->env[kEnvPending] != 0)
        restoreFromPendingAdvert();

    // A new pool replaces the old one, which goes first: freeing what the worker threads
    // allocated while they are allocating again would make both wait for each other.
    if (_gHeroResetState != 0)
        gameInfo->releaseHeroPool();
    // What the scene is about to read is read on worker threads while it is built, in the
    // order it is needed.
    eng::AssetPrefetch prefetch;
    for (const char* picture : kBackgroundPictures)
        prefetch.image(picture);
    prefetch.armatureFile("Freezer.ExportJson");
    prefetchPool(prefetch);

    initBackground();
    initFreezer();
    // The front character's kind is drawn later; its file is one of these.
    for (int kind = 0; kind < kMakerKinds; ++kind)
        prefetch.armatureFile(Hero::armatureFile(1, kind, 0));
    for (int kind = 0; kind < 2; ++kind)
        prefetch.armatureFile(Sign::armatureFile(kind));
    for (const char* picture : kHudPictures)
        prefetch.image(picture);
    if (!_gIsRestart) {
        for (const char* picture : kTitlePictures)
            prefetch.image(picture);
    }
    initHero();
    initMaker();
    initUI();
    initMenu();

    if (_gIsRestart) {
        isTitleGone = true;
        isTitleLeaving = false;
        hideTitleUIDone();
        revealHud(true);
    } else {
        initMain();
    }

    scheduleUpdate();
    preloadSound();
    // A restart's request for an urgent character is used up by this scene.
    if (_gIsForceWarning)
        makeWarning(true);
    _gIsForceWarning = false;
    offerBoost();
    _gIsRestart = false;
    initOnlineService();
    return true;
}

void PlayLayer::restoreFromPendingAdvert() {
    _gIsRestart = true;
    if (userInfo->env[kEnvPendingWarning] != 0)
        _gIsForceWarning = true;
    userInfo->env[kEnvPending] = 0;
    userInfo->updateENV();
    // The record has no integrity test of its own: each value is kept to what a run can reach
    // (a formation mode outside 0..2 would index past the queue's tables).
    score = std::max(userInfo->env[kEnvPendingScore], 0);
    sinceTypeTwo = std::max(userInfo->env[kEnvPendingTypeTwoTimer] / 10.0f, 0.0f);
    formationCount = std::max(userInfo->env[kEnvPendingFormation], 0);
    _gCurMode = std::clamp(userInfo->env[kEnvPendingMode], 0, 2);
    _gWideValue = std::clamp(userInfo->env[kEnvPendingWideValue] / 10.0f, 0.0f, 20.0f);
    if (userInfo->env[kEnvPendingKind] == 0)
        _gADContinueCount += 1;
    else
        isBoosted = true;
}

PlayLayer::~PlayLayer() {
    unscheduleUpdate();
    unscheduleAllSelectors();
    if (_gPlayLayer == this)
        publish(nullptr);
    if (boostButton)
        boostButton->removeAllChildren(true);
    overlayList.clear();
    if (warningSprite)
        warningSprite->removeAllChildren(true);
    removeAllChildren(true);
}

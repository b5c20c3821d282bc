#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/GameSound.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/host/Host.h"
#include "game/online/PiggyPannel.h"
#include "game/play/PlayLayer.h"

namespace {
constexpr float kTitleFade = 0.2f;
// Just longer than kTitleFade, so the clean-up runs after the fades have ended.
constexpr float kTitleGoneDelay = 0.21f;

eng::Sprite* addTitlePicture(eng::Node* parent, const char* file, eng::Vec2 at, float scale) {
    eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
    if (!sprite)
        return nullptr;
    g_alise(sprite.get());
    sprite->setScale(scale);
    sprite->setPosition(at);
    parent->addChild(sprite, 30);
    return sprite.get();
}
}  // namespace

void PlayLayer::initMain() {
    isTitleGone = false;
    const eng::Vec2 c = gameInfo->center;
    fade = addTitlePicture(this, "fadeout.png", c, 1);
    if (fade)
        fade->setOpacity(150);
    title = addTitlePicture(this, "title.png", {c.x, c.y * 1.65f}, 4);
    const bool boostOffered = _gIsAD && !_gIsRestart && userInfo->env[kEnvWeeklyBest] > 25;
    startPrompt =
        addTitlePicture(this, "start_tap.png", {c.x, c.y * (boostOffered ? 0.6f : 0.85f)}, 4);
}

void PlayLayer::revealHud(bool refillTimeBar) {
    using namespace eng::act;
    for (eng::Node* node :
         {static_cast<eng::Node*>(counter), static_cast<eng::Node*>(timeBase),
          static_cast<eng::Node*>(scoreLabel), static_cast<eng::Node*>(timeBar)}) {
        if (node)
            node->run(fadeTo(kTitleFade, 255));
    }
    if (makerSlowIcon)
        makerSlowIcon->run(sequence(fadeTo(kTitleFade, 255), blink(1.5f, 3)));
    if (refillTimeBar && timeBar)
        timeBar->run(easeIn(progressFromTo(0.01f, 0, 100), 2));
    if (pauseButton)
        pauseButton->run(fadeTo(kTitleFade, 220));
    if (optionPanel) {
        optionPanel->run(easeSineInOut(moveTo(kTitleFade, {gameInfo->designWidth + 70, 350})));
        optionPanel->setVisible(false);
    }
}

void PlayLayer::hideTitleUI() {
    using namespace eng::act;
    if (isTitleGone || isTitleLeaving)
        return;
    if (fade)
        fade->run(fadeTo(kTitleFade, 0));
    for (eng::Sprite** sprite : {&title, &startPrompt}) {
        if (!*sprite)
            continue;
        // The member is cleared at once while the node fades on; callN unloads the node later, and
        // nothing can reach it through the member in between.
        eng::Node* node = *sprite;
        node->stopAllActions();
        node->run(
            sequence(fadeTo(kTitleFade, 0), callN([this](eng::Node* n) { UnloadSprite(n); })));
        *sprite = nullptr;
    }
    run(sequence(delay(kTitleGoneDelay), call([this] { hideTitleUIDone(); })));
    // Disabled at once, so a press during the fade cannot ask for an advertisement.
    if (boostMenu)
        boostMenu->setEnabled(false);
    if (boostButton) {
        boostButton->run(fadeTo(0.15f, 0));
        for (const eng::Ref<eng::Node>& label : boostButton->children())
            label->run(fadeTo(0.15f, 0));
    }
    revealHud(_gIsRestart);
    isTitleLeaving = true;
}

void PlayLayer::hideTitleUIDone() {
    isTitleGone = true;
    isTitleLeaving = false;
    // These pointers go with the menu that held their nodes; left set, they would dangle, and
    // offerBoost would take the offer as still open.
    if (boostMenu) {
        if (boostButton)
            boostButton->removeAllChildren(true);
        boostMenu->removeFromParent(true);
        boostMenu = nullptr;
        boostButton = nullptr;
        boostLabels[0] = boostLabels[1] = nullptr;
    }
}

void PlayLayer::startGame() {
    sendGoogleAnalystics(5);
    if (piggyPannel)
        piggyPannel.get()->showHidePannel(false, true);
    eng::Audio& audio = eng::Director::shared().audio();
    PlayEfSound(eng::random32() % 2 == 0 ? "EffectMusicStart0.mp3" : "EffectMusicStart1.mp3");
    // The run's music starts at volume 0 either way; with music off it is paused at once, and
    // turning music on resumes it.
    stopGameMusic();
    audio.playBackgroundMusic("Music.mp3", true);
    audio.setBackgroundMusicVolume(0);
    if (_gIsOption[1]) {
        _gTargetVolume = 1;
    } else {
        _gTargetVolume = 0;
        audio.pauseBackgroundMusic();
    }
    // A run that starts has no advertisement pending. Without this save a boost whose
    // advertisement never answered stays pending in the file, and the next play scene (home
    // from the results, or the next start) restores it as though it had been watched: a run
    // begun from a boost never paid for.
    userInfo->env[kEnvPending] = 0;
    userInfo->updateENV();
    // Nor may a late answer to it change the run now under way.
    isAdvertAwaited = false;
    gameInfo->isPlayTimeHeld = false;
    isStarted = true;
    _gIsAD = false;
    hostCall("JavaCanADShow", "()V");
}

void PlayLayer::sendGoogleAnalystics(int code) {
    hostCall("JavaSendGoogleAnalystics", "(I)V", {code});
}

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/host/Host.h"
#include "game/online/PiggyGiveCoin.h"
#include "game/play/PlayLayer.h"
#include "game/screens/FinishLayer.h"
#include "game/screens/OverlayControls.h"
#include "game/screens/PauseLayer.h"
#include "game/screens/SubOption.h"

namespace {

using namespace eng::act;

constexpr float kPanelSlide = 0.2f;
constexpr float kCountdownStep = 0.47f;
constexpr float kCountdownScale = 12;

eng::Audio& audio() {
    return eng::Director::shared().audio();
}

// The panel slides in over the paused scene with its sound toggles working; the weekly ranking
// is not opened over a paused run, so its button goes.
void panelPaused(eng::Node* panel) {
    auto* options = dynamic_cast<SubOption*>(panel);
    if (!options)
        return;
    if (eng::MenuItem* rank = options->mainItems[SubOption::kRankButton].get()) {
        rank->setVisible(false);
        rank->setEnabled(false);
    }
    if (options->mainMenu)
        options->mainMenu->setEnabled(true);
}

// The panel leaves with the pause: the character select and the mixed queue are not offered
// over a run.
void panelResumed(eng::Node* panel) {
    auto* options = dynamic_cast<SubOption*>(panel);
    if (!options || !options->newMenu)
        return;
    options->newMenu->setEnabled(false);
    options->newMenu->setVisible(false);
}

}  // namespace

void PlayLayer::setSubtreePaused(eng::Node* node, bool paused) {
    for (const eng::Ref<eng::Node>& child : node->children()) {
        eng::Node* n = child.get();
        // The pause screen and the option panel keep working over the frozen scene.
        if (n == static_cast<eng::Node*>(pauseLayer) || n == optionPanel)
            continue;
        if (paused)
            n->pause();
        else
            n->resume();
        if (n->childrenCount() > 0)
            setSubtreePaused(n, paused);
    }
}

void PlayLayer::pauseResumeChildren(eng::Node* node, bool resume, bool immediate) {
    if (!node)
        return;
    if (!resume) {
        setSubtreePaused(node, true);
        node->pause();
        audio().pauseBackgroundMusic();
        return;
    }
    if (pauseLayer) {
        pauseLayer->removeFromParent(true);
        pauseLayer = nullptr;
    }
    if (!gameInfo->isPlayTimeHeld && !immediate && !isFailing) {
        startResumeCountdown();
        return;
    }
    isPaused = false;
    if (optionPanel) {
        optionPanel->stopAllActions();
        optionPanel->run(sequence(
            easeSineInOut(moveTo(kPanelSlide, {gameInfo->designWidth + 70, 350})), hide()));
        panelResumed(optionPanel);
    }
    setSubtreePaused(node, false);
    node->resume();
    // Music switched off stays paused: resuming it would only play it silently.
    if (_gIsOption[1])
        audio().resumeBackgroundMusic();
}

void PlayLayer::LazyResumeAction() {
    pauseResumeChildren(this, true, true);
}

void PlayLayer::startResumeCountdown() {
    // The countdown's last label resumes the scene; without it the scene resumes at once
    // rather than staying frozen for good.
    if (!countdownLabels[3]) {
        LazyResumeAction();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        eng::AtlasLabel* label = countdownLabels[i];
        if (!label)
            continue;
        // The labels belong to the paused scene: they must run before they can count.
        label->resume();
        label->stopAllActions();
        label->setVisible(true);
        label->setOpacity(0);
        label->setColor({255, 255, 255});
        const bool last = i == 3;
        label->setScale(last ? 0 : kCountdownScale);
        eng::Ref<eng::FiniteTimeAction> size =
            last ? eng::Ref<eng::FiniteTimeAction>(easeOut(scaleTo(0.2f, kCountdownScale), 3))
                 : eng::Ref<eng::FiniteTimeAction>(easeIn(scaleTo(kCountdownStep, 0), 2));
        eng::Ref<eng::FiniteTimeAction> out =
            last ? eng::Ref<eng::FiniteTimeAction>(fadeTo(0.1f, 0))
                 : eng::Ref<eng::FiniteTimeAction>(spawn({fadeTo(0.1f, 0), tintTo(0.1f, 0, 0, 0)}));
        eng::Ref<eng::FiniteTimeAction> shown =
            spawn({size, sequence({fadeTo(0.05f, 255), delay(0.1f), out})});
        if (last) {
            label->run(sequence(
                {delay(kCountdownStep * i), shown, call([this] { LazyResumeAction(); }), hide()}));
        } else {
            label->run(sequence({delay(kCountdownStep * i), shown, hide()}));
        }
    }
}

void PlayLayer::openPauseScreen() {
    eng::Ref<PauseLayer> screen = PauseLayer::create();
    if (!screen)
        return;
    screen->setPosition(gameInfo->center);
    addChild(screen, 31);
    pauseLayer = screen.get();
    isPaused = true;
    pauseResumeChildren(this, false, false);
    if (optionPanel) {
        panelPaused(optionPanel);
        optionPanel->stopAllActions();
        optionPanel->setVisible(true);
        optionPanel->run(easeSineInOut(moveTo(kPanelSlide, {gameInfo->designWidth - 70, 350})));
    }
    overlayList.push_back(screen);
}

void PlayLayer::menuCallBack(eng::Object*) {
    if (isPaused || !isTitleGone || isFailing || finishLayer)
        return;
    if (!pauseLayer)
        openPauseScreen();
    PlayEfSound("ButtonMinor.mp3");
}

bool PlayLayer::isCoinRewardRunning() const {
    return piggyGiveCoin && piggyGiveCoin.get()->isRewardRunning();
}

void PlayLayer::popScene() {
    if (!overlayList.empty()) {
        // The entry keeps the overlay alive while its own handler takes it out of the scene.
        const eng::Ref<eng::Object> top = overlayList.back();
        if (auto* screen = dynamic_cast<PauseLayer*>(top.get())) {
            overlayList.pop_back();
            screen->resumeGame();
        } else if (isCoinRewardRunning()) {
            // The coin reward plays over everything; the back key waits for it.
        } else if (auto* table = dynamic_cast<BackKeyOverlay*>(top.get())) {
            overlayList.pop_back();
            table->pressBackButton();
        } else if (auto* results = dynamic_cast<FinishLayer*>(top.get())) {
            overlayList.pop_back();
            results->menuCallBack(results->homeButton.get());
        } else {
            closeGame();
        }
        return;
    }
    if (!gameInfo->isPlayTimeHeld && isStarted && !isFailing) {
        if (!isPaused && !pauseLayer)
            openPauseScreen();
        return;
    }
    closeGame();
}

void PlayLayer::closeGame() {
    // The host may end the process on this call: what the game saved must be on disk first.
    userInfo->writePending();
    hostCall("JavaCloseGame", "()V");
}

void PlayLayer::pauseNative() {
    if (isStarted && !isFailing) {
        if (isPaused)
            return;
        if (pauseLayer) {
            audio().pauseBackgroundMusic();
            audio().pauseAllEffects();
        } else {
            openPauseScreen();
        }
        return;
    }
    if (!isPaused) {
        audio().pauseBackgroundMusic();
        audio().pauseAllEffects();
    }
}

void PlayLayer::resumeNative() {
    advertUnansweredOnResume();
    // A paused scene waits for the player to resume it from the pause screen.
    if (isPaused)
        return;
    if (_gIsOption[1])
        audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}

/*
 * Offers a lost run a second chance in return for an advertisement, and brings the scene back when
 * it is granted. wantContinue shows a banner and two buttons; declining finishes the game, while
 * watching stores the run's state in the user's env array and asks the host for the advertisement.
 * The host answers through advertWatched or advertFailed, and a granted answer leads to
 * ContinueGame a second later. isAdvertAwaited lets one answer through per request, and
 * isContinuing covers the time between the grant and the ready state.
 */
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/host/Host.h"
#include "game/online/PiggyPannel.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;

constexpr float kCx = 320, kCy = 480;
// A continue button that does not act is drawn at half opacity.
constexpr uint8_t kDimmedOpacity = 128;

eng::Ref<eng::Sprite> pixelSprite(const char* file) {
    eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
    if (sprite) {
        g_alise(sprite.get());
        sprite->setScale(4);
    }
    return sprite;
}

}  // namespace

void PlayLayer::wantContinue() {
    initContinueUI();
    // The wait matches the buttons' 0.3 second fade-in, so they start to act when fully visible.
    run(sequence(delay(0.3f), call([this] { EnableContinueButton(); })));
}

void PlayLayer::initContinueUI() {
    continueBanner = pixelSprite("continue_0.png");
    if (continueBanner) {
        addChild(continueBanner, 31);
        // Starts at y 1056 and slides down to 768; ContinueGame sends it back the same way.
        continueBanner->setPosition({kCx, kCy * 2.2f});
        continueBanner->run(easeSineInOut(moveTo(0.2f, {kCx, kCy * 1.6f})));
    }
    std::vector<eng::Ref<eng::MenuItem>> items;
    for (int i = 0; i < 2; ++i) {
        char normal[32], pressed[32];
        std::snprintf(normal, sizeof normal, "btn_ad_%d_%d.png", i, 0);
        std::snprintf(pressed, sizeof pressed, "btn_ad_%d_%d.png", i, 1);
        eng::Ref<eng::Sprite> up = pixelSprite(normal);
        eng::Ref<eng::Sprite> down = pixelSprite(pressed);
        // A button with a missing image stays null, which is why later code tests each one.
        if (!up || !down)
            continue;
        // The menu item itself is scaled by 4, so the scale from pixelSprite is undone here;
        // otherwise the images would be drawn 16 times as large.
        up->setScale(1);
        down->setScale(1);
        continueButtons[i] = eng::MenuItem::create(
            up, down, [this](eng::MenuItem* sender) { continueMenuCallBack(sender); });
        if (!continueButtons[i])
            continue;
        continueButtons[i]->setScale(4);
        continueButtons[i]->setEnabled(false);
        continueButtons[i]->setOpacity(0);
        items.push_back(continueButtons[i]);
    }
    continueMenu = eng::Menu::create(items);
    if (continueMenu) {
        continueMenu->alignItemsHorizontallyWithPadding(50);
        continueMenu->setPosition({kCx, kCy - 250});
        addChild(continueMenu, 31);
    }
    for (auto& button : continueButtons) {
        if (button)
            button->run(fadeTo(0.3f, 255));
    }
}

void PlayLayer::EnableContinueButton() {
    for (int i = 0; i < 2; ++i)
        setContinueButtonUsable(i, true);
}

void PlayLayer::setContinueButtonUsable(int index, bool usable) {
    eng::MenuItem* button = continueButtons[index].get();
    if (!button)
        return;
    button->setEnabled(usable);
    // Stops a fade still in progress, which would otherwise go on changing the opacity set next.
    button->stopAllActions();
    button->setOpacity(usable ? 255 : kDimmedOpacity);
}

void PlayLayer::fillPendingAdvert(int kind) {
    int* env = userInfo->env;
    env[kEnvPending] = 1;
    env[kEnvPendingKind] = kind;
    env[kEnvPendingScore] = kind == 0 ? score : boostScore;
    // Fractions are kept as whole tenths and cut off below that: 4.25 is stored as 42 and reads
    // back as 4.2.
    env[kEnvPendingTimeAllowance] = int(timeAllowance * 10);
    env[kEnvPendingWideValue] = int(_gWideValue * 10);
    env[kEnvPendingTypeTwoTimer] = int(sinceTypeTwo * 10);
    env[kEnvPendingFormation] = formationCount;
    env[kEnvPendingMode] = _gCurMode;
    env[kEnvPendingWarning] = warningHero ? 1 : 0;
}

void PlayLayer::continueMenuCallBack(eng::Object* sender) {
    // Done for both choices, so a second tap cannot ask for another advertisement.
    setContinueButtonUsable(1, false);
    if (sender == continueButtons[0].get()) {
        // Declined: a late answer to an advertisement shown before is no continue any more.
        isAdvertAwaited = false;
        userInfo->env[kEnvPending] = 0;
        userInfo->updateENV();
        FinishGame();
    } else {
        // Both answer handlers ignore an answer unless this is 2 and isAdvertAwaited is set, so
        // both are set before the host is called, in case it answers during the call.
        _gShowADType = 2;
        sendGoogleAnalystics(11);
        fillPendingAdvert(0);
        userInfo->updateENR();
        userInfo->updateENV();
        isAdvertAwaited = true;
        // Declining now would open the results under a continue the advertisement may still
        // grant; decline waits for the answer. A host that cannot show the advertisement leaves
        // decline usable, so the player is never stuck.
        setContinueButtonUsable(0, !hostHasMethod("JavaADShow", "()V"));
        // The pending advertisement is on disk before the host may end the process for it.
        userInfo->writePending();
        hostCall("JavaADShow", "()V");
        if (door && animation) {
            if (eng::Ref<eng::Animate> close = animation->getAnimate("CEF-DoorClose", 1))
                door->run(close);
        }
        PlayEfSound("EffectDoorClose.mp3");
        if (doorShadow)
            doorShadow->run(fadeTo(0.05f, 0));
    }
    PlayEfSound("ButtonMinor.mp3");
}

void PlayLayer::advertWatched() {
    // The flag is cleared by the first answer, so a repeated one cannot grant a second continue.
    if (_gShowADType != 2 || !isAdvertAwaited)
        return;
    isAdvertAwaited = false;
    // The continue is granted: neither button acts until the scene is ready again.
    setContinueButtonUsable(0, false);
    setContinueButtonUsable(1, false);
    failKind = wrongDirection = failVariant = 0;
    failRunIndex = -1;
    isTimeOver = false;
    if (fade)
        fade->run(fadeTo(1.0f, 0));
    if (eng::Sprite* down = pushEffects[2]) {
        down->stopAllActions();
        down->setScale(4);
    }
    const int* env = userInfo->env;
    // A kind other than 0 belongs to the boost, whose score and pace come from the stored values,
    // with a negative score raised to 0. For a continue the score is still in memory, and only the
    // number of continues goes up.
    if (env[kEnvPendingKind] != 0) {
        timeAllowance = float(env[kEnvPendingTimeAllowance]) / 10;
        score = std::max(env[kEnvPendingScore], 0);
        _gWideValue = float(env[kEnvPendingWideValue]) / 10;
        sinceTypeTwo = float(env[kEnvPendingTypeTwoTimer]) / 10;
        isBoosted = true;
        run(sequence(delay(0.2f), call([this] { RemakeScoreLabel(); })));
        if (scoreLabel) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", score);
            scoreLabel->setString(text);
        }
        hideTitleUI();
    } else {
        _gADContinueCount += 1;
    }
    // Taps make no decisions until the scene is back in its ready state.
    isContinuing = true;
    // Waits as long as the one second fade above. The pending record stays set until ContinueGame
    // clears it.
    run(sequence(delay(1.0f), call([this] { ContinueGame(); })));
}

void PlayLayer::advertFailed() {
    if (_gShowADType != 2 || !isAdvertAwaited)
        return;
    isAdvertAwaited = false;
    // With nothing pending any more, decline becomes usable again while the watch button stays
    // off.
    userInfo->env[kEnvPending] = 0;
    userInfo->updateENV();
    setContinueButtonUsable(0, true);
}

void PlayLayer::advertUnansweredOnResume() {
    // Back from the background with the advertisement unanswered: a real host may never answer,
    // so decline is usable again. An answer that still comes is taken as it would have been.
    if (isAdvertAwaited && _gShowADType == 2 && isFailing && !isContinuing)
        setContinueButtonUsable(0, true);
}

void PlayLayer::ContinueGame() {
    // Reports 7 for a boost and 12 for a continue.
    sendGoogleAnalystics(userInfo->env[kEnvPendingKind] == 1 ? 7 : 12);
    userInfo->env[kEnvPending] = 0;
    userInfo->updateENV();
    isContinuing = false;
    gameInfo->isPlayTimeHeld = false;
    _gTargetVolume = 1;
    if (piggyPannel)
        piggyPannel.get()->showHidePannel(false, true);
    isStarted = false;
    isFailing = false;
    // Speed tiers in makeWarning depend on this count, so warnings after a continue start from the
    // slowest tier again, although the score is kept.
    levelCount = 0;
    timeAllowance = timeLeft = 4.25f;
    // An urgent character from before the fail stays urgent and gets its full time back.
    if (warningHero)
        warningTimeLeft = warningTimeFull;
    if (queue[0])
        queue[0]->runHeroAnimation(2, 1);
    if (queue[1])
        queue[1]->runHeroAnimation(1, 1);
    if (maker)
        maker->runHeroAnimation(0, 1);
    makeQueue();

    if (failArmature) {
        failArmature->run(fadeTo(0.5f, 0));
        // Held weakly because the armature may be removed before the delay ends. The extra 0.01
        // second lets the fade finish first.
        eng::WeakRef<eng::Armature> shown(failArmature);
        run(sequence(delay(0.51f), call([this, shown] {
                         eng::Ref<eng::Armature> old = shown.lock();
                         if (!old)
                             return;
                         // A new fail that has begun since keeps its own cut-scene and fields.
                         if (old == failArmature)
                             UnloadFail();
                         else
                             old->removeFromParent(true);
                     })));
    }
    if (continueBanner)
        continueBanner->run(easeSineInOut(moveTo(0.2f, {kCx, kCy * 2.2f})));
    for (auto& button : continueButtons) {
        if (!button)
            continue;
        // Disabled at once, so that a tap during the fade-out does nothing.
        button->setEnabled(false);
        button->run(fadeTo(0.2f, 0));
    }
    for (eng::ProgressBar* bar : {timeBar, warningBar}) {
        // Refills both bars to 100 almost at once, to match the clocks reset above.
        if (bar)
            bar->run(easeIn(progressFromTo(0.01f, 0, 100), 2));
    }
    if (fade)
        fade->setOpacity(0);
}

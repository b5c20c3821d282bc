/*
 * Turns taps into game steps. On the title a tap walks through the how-to picture and then
 * dismisses the title; once the title is gone, the first tap starts the run and, like each later
 * one, also makes a move through frontQueue. Between the two, isTitleLeaving blocks taps until
 * hideTitleUIDone sets isTitleGone.
 */
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "game/actors/Hero.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/online/PiggyGiveCoin.h"
#include "game/online/PiggyPannel.h"
#include "game/play/PlayLayer.h"

// Returns 5 for the middle band, 3 for the left and 4 for the right. With cx = 320 the band lies
// strictly between 190 and 450, so a tap at exactly 190 is a left one.
int PlayLayer::directionOfTap(float x, float cx) {
    if (cx * 0.5f + 30 < x && x < cx * 1.5f - 30)
        return 5;
    return x < cx ? 3 : 4;
}

void PlayLayer::touchesBegan(const eng::TouchSet& touches) {
    // A scene being replaced stays registered until the next frame takes it down; its pooled
    // characters already belong to the new scene.
    if (finishLayer || _gPlayLayer != this)
        return;
    const bool coinShowing = piggyGiveCoin && piggyGiveCoin.get()->isRewarding;
    // The guard drops once per event, however many fingers it carries: a guard of 3 swallows two
    // taps and the third goes through.
    if (coinShowing && !isStarted && touchGuard > 1) {
        // The coin reward is on screen: this tap only counts down the guard.
        touchGuard -= 1;
        return;
    }
    if (piggyPannel && piggyPannel.get()->isShown && !coinShowing)
        piggyPannel.get()->showHidePannel(false, true);

    for (eng::Touch* touch : touches) {
        if (!touch)
            continue;
        const eng::Vec2 p = touch->location();
        // Checked again for each finger, because handling the one before may have ended the run.
        if (isFailing || isPaused || isTitleLeaving || isContinuing)
            return;

        if (isTitleGone) {
            if (!isStarted || isIntro) {
                isIntro = false;
                if (introNode)
                    introNode->stopAllActions();
                for (Hero* hero : queue) {
                    if (!hero)
                        continue;
                    hero->stopAllActions();
                    hero->setRotation(0);
                }
                startGame();
            }
            frontQueue(directionOfTap(p.x, gameInfo->center.x));
            // A failed move leaves the queue as it is; a good one has its gaps filled at once, so
            // that a second finger in the same event meets a full queue.
            if (!isFailing)
                makeQueue();
            continue;
        }

        // The title is on screen: only the first finger counts.
        if (userInfo->env[kEnvGuideSeen] != 0) {
            hideTitleUI();
            if (introType != 2) {
                if (queue[0])
                    queue[0]->runHeroAnimation(2, 1);
                if (queue[1])
                    queue[1]->runHeroAnimation(1, 1);
            }
            isIntro = true;
            introTime = 0;
        } else if (isHowtoShown) {
            if (howtoSprite)
                howtoSprite->removeFromParent(true);
            howtoSprite = nullptr;
            isHowtoShown = false;
            userInfo->env[kEnvGuideSeen] = 1;
            userInfo->updateENV();
        } else {
            eng::Ref<eng::Sprite> howto = eng::Sprite::create("howto.png");
            if (howto) {
                g_alise(howto.get());
                howto->setScale(4);
                howto->setPosition(gameInfo->center.x, gameInfo->center.y + 70);
                addChild(howto, 62);
                howtoSprite = howto.get();
            }
            // Set even when the picture could not be loaded, so that the next tap still moves on
            // instead of trying to load it forever.
            isHowtoShown = true;
        }
        PlayEfSound("ButtonHard.mp3");
        return;
    }
}

// Moved and ended fingers are followed in design points but make no decisions.
void PlayLayer::touchesMoved(const eng::TouchSet&) {}
void PlayLayer::touchesEnded(const eng::TouchSet&) {}
void PlayLayer::touchesCancelled(const eng::TouchSet&) {}

/*
 * Moves the line on by one person after a decision, and sets up the player's own character for a
 * scene. The shift happens only once checkDecision accepts the call, or when an urgent character
 * forces its way through; the formation width and the next warning follow from it. initMaker sets
 * multipliers that makeWarning reads, so it must run before a warning is made.
 */
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/actors/Hero.h"
#include "game/data/GNGameInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/play/PlayLayer.h"

namespace {
constexpr int kQueueSize = 8;

std::string scoreText(int score) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    return text;
}

}  // namespace

void PlayLayer::frontQueue(int type) {
    Hero* w = warningHero;
    Hero* f = queue[0];

    // updateWarning sets the bar to 0 just before it calls here, which selects this branch. The
    // result of checkDecision is ignored, so the line moves on regardless.
    if (w && warningBar && warningBar->percentage() == 0 && w != f) {
        // The urgent character pushes forward: the people before it pass without points.
        if (f) {
            checkDecision(ownDoor(f->kind));
            score -= 1;
            if (scoreLabel)
                scoreLabel->setString(scoreText(score));
            formationCount = 0;
        }
    } else if (w && w == f) {
        if (warningSprite)
            warningSprite->setVisible(false);
        PlayEfSound("EffectAlarmDone.mp3");
        if (eng::random32() % 2 == 0) {
            char voice[64];
            if (f->kind == kCreatureKind)
                std::snprintf(voice, sizeof voice, "EffectVoiceSuccess%d_%d.mp3", f->kind,
                              f->subKind);
            else
                std::snprintf(voice, sizeof voice, "EffectVoiceSuccess%d.mp3", f->kind);
            PlayEfSound(voice);
        }
        // A refused decision returns before the shift, so the queue keeps its order.
        if (!checkDecision(type))
            return;
    } else if (f) {
        if (!checkDecision(type))
            return;
    }

    if (stepMode != 0) {
        stepMotionAction();
    } else if (stepCount >= 20 && score % 10 == 0 && (eng::random32() & 1u)) {
        decideStepMotion();
        if (stepMode != 0)
            stepMotionAction();
    }

    // Runs from the front so that each entry is copied before it is overwritten. A hole moves
    // forward with the rest, and the last place ends up null.
    for (int j = 0; j < kQueueSize - 1; ++j) {
        queue[j] = queue[j + 1];
        Hero* moved = queue[j];
        if (!moved) {
            eng::log("Queue is Nil [%d]", j + 1);
            continue;
        }
        if (stepMode == 1)
            moved->freezeMotion(false, true);
        else if (stepMode == 2)
            moved->randomMotion(true);
        else if (stepMode == 3 && j == 0 && moved->kind != kCreatureKind)
            moved->freezeMotion(true, true);
    }
    queue[kQueueSize - 1] = nullptr;

    formationCount += 1;
    const int c = formationCount;
    // The count restarts at each change of mode. In mode 0 a width of 20 shrinks by 2.5 per
    // advance from count 51 and reaches 0 at count 58. Widening back from 0 takes four advances of
    // 5: counts 6 to 9 in mode 1, 4 to 7 in mode 2.
    if (_gCurMode == 0 && c > 50) {
        _gWideValue -= 2.5f;
        if (_gWideValue <= 0) {
            _gCurMode = score <= 59 ? 1 : 1 + static_cast<int>(eng::random32() % 2);
            _gWideValue = 0;
            formationCount = 0;
        }
    } else if (_gCurMode == 2 && c > 3) {
        _gWideValue += 5;
        if (_gWideValue >= 20) {
            _gCurMode = 0;
            _gWideValue = 20;
            formationCount = 0;
        }
    } else if (_gCurMode == 1 && c > 5) {
        _gWideValue += 5;
        if (_gWideValue >= 20) {
            _gCurMode = 0;
            _gWideValue = 20;
            formationCount = 0;
        }
    }

    if (score > 3)
        makeWarning(false);
}

void PlayLayer::initMaker() {
    const int n = gameInfo->sceneCounter;
    // A draw of 0 becomes 3, so type 3 comes up half the time and types 1 and 2 a quarter each.
    auto specialType = [] {
        const int r = static_cast<int>(eng::random32() % 4);
        return r != 0 ? r : 3;
    };
    makerType = 0;
    if (n > 0 && n % 3 == 0 && (eng::random32() & 1u))
        makerType = specialType();
    else if (n > 0 && eng::random32() % 10 == 0)
        makerType = specialType();

    eng::Ref<Hero> hero = Hero::create(1, makerType, 0);
    maker = hero.get();
    if (hero) {
        addChild(hero, 20);
        hero->setPosition(gameInfo->center.x, 70);
    }

    switch (makerType) {
        case 1:
            timeScale = 1.5f;
            timeAllowance = 6.375f;
            break;
        case 2:
            warningScale = 1.5f;
            timeAllowance = timeScale * 4.25f;
            break;
        default:
            timeAllowance = timeScale * 4.25f;
            break;
    }
    if (makerType == 3) {
        ufoBeam = eng::Sprite::create("ufo_beam_0.png");
        if (ufoBeam) {
            addChild(ufoBeam, 19);
            g_alise(ufoBeam.get());
            ufoBeam->setScale(2);
            // Anchored at the bottom edge and flattened to no height, so that scaling it up makes
            // it grow upwards from y 280.
            ufoBeam->setAnchorPoint({0.5f, 0});
            ufoBeam->setPosition(gameInfo->center.x, 280);
            ufoBeam->setScaleY(0);
            ufoBeam->setVisible(false);
        }
    }
    isUfoActive = false;
}

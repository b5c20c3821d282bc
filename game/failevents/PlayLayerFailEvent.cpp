#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/failevents/FailEventCatalogue.h"
#include "game/play/PlayLayer.h"

namespace {

uint32_t drawMod(uint32_t n) {
    return eng::random32() % n;
}

bool drawEven() {
    return (eng::random32() & 1u) == 0;
}

std::string eventName(int group, int type, int variant) {
    char name[48];
    std::snprintf(name, sizeof name, "failevent_%d_%d_%d", group, type, variant);
    return name;
}

// How long the "Run" movement of a fail event lasts before the hand-over.
float handOverWait(const eng::MovementData* movement) {
    if (!movement)
        return 20 / 60.0f + 0.67f;
    const float frames = float(std::max(movement->duration, 20));
    const float speed = movement->scale;
    return speed <= 0 ? frames / 60 + 0.67f : frames / 60 / speed + 0.67f;
}

bool isHalfScale(int group, int type, int variant) {
    if (group == 5 || group == 6)
        return true;
    if ((group == 4 && type == 2 && variant == 0) || (group == 3 && type == 1 && variant == 0))
        return true;
    if (group == 0 && type == 1 && (variant == 4 || variant == 5))
        return true;
    return (group == 2 && type == 2 && variant == 2) || (group == 1 && type == 0 && variant == 2);
}

float mapMusicDelay(int runIndex) {
    switch (runIndex) {
        case 1:
            return 1.7f;
        case 2:
        case 6:
            return 2.2f;
        case 3:
        case 5:
            return 2.0f;
        case 4:
            return 1.6f;
        default:
            return 0;
    }
}

}  // namespace

void PlayLayer::initFailEvent() {
    if (nextFailEvent) {
        const std::array<int, 3> e = *nextFailEvent;
        nextFailEvent.reset();
        forceFailEvent(e[0], e[1], e[2]);
        return;
    }
    // The themed scripts are shown the direction of the wrong call, which the choice replaces.
    const int entryDirection = wrongDirection;
    if (chooseFailEvent())
        startFailEvent(entryDirection);
}

void PlayLayer::forceFailEvent(int group, int type, int variant) {
    const int entryDirection = wrongDirection;
    failKind = std::clamp(group, 0, 7);
    wrongDirection = std::clamp(type, 0, 4);
    failVariant = std::clamp(variant, 0, 9);
    rememberFailEvent();
    startFailEvent(entryDirection);
}

void PlayLayer::forceNextFailEvent(int group, int type, int variant) {
    nextFailEvent = std::array<int, 3>{group, type, variant};
}

void PlayLayer::rememberFailEvent() {
    if (failKind == 3 && wrongDirection == 1 && failVariant == 0)
        gameInfo->event310Shown = true;
    else if (failKind == 0 && wrongDirection == 1 && failVariant == 5)
        gameInfo->event015Count += 1;
    for (auto& group : gameInfo->failRecency)
        for (auto& type : group)
            for (int& count : type)
                count += 1;
    gameInfo->failRecency[failKind][wrongDirection][failVariant] = 0;
}

bool PlayLayer::chooseFailEvent() {
    const int k0 = failKind;
    const int t0 = wrongDirection;
    if (failKind == 0 && wrongDirection == 0)
        wrongDirection = 1;
    failVariant = 0;

    enum class Next { Themed, Override, Sequel, Check };
    Next next = Next::Check;
    if (isTimeOver) {
        Hero* front = queue[0];
        if (front && front->kind == 1 && front->subKind == 13) {
            failKind = int(drawMod(3));
            failSubKind = int(drawMod(3));
        }
        wrongDirection = failKind;
        failVariant = 0;
        if (failKind == 2) {
            failVariant = failSubKind;
        } else {
            const int n = failVariantCount(failKind, failKind);
            failVariant = n > 0 ? int(drawMod(uint32_t(n))) : 0;
        }
    } else if (wrongDirection > 2) {
        failVariant = 0;
    } else if (gameInfo->sceneCounter <= 4 && drawMod(10) != 0 && userInfo->enr[11] <= 19) {
        // Beginners mostly see the plain event of their mistake.
    } else {
        // The variant count is read here, after the range test above, so it never indexes past
        // the table.
        const int p = failVariantCount(k0, wrongDirection);
        if (p > 1)
            failVariant = int(drawMod(uint32_t(p)));
        bool group3 = false;
        if (drawMod(3) == 0) {
            failVariant = 0;
            failKind = 3;
            group3 = true;
        } else if (failKind == 2 && drawMod(3) == 0) {
            wrongDirection = 2;
            failKind = 4;
            failVariant = 0;
        }
        if (group3) {
            next = drawEven() ? Next::Themed : Next::Override;
        } else {
            bool maker5 = drawMod(5) == 0;
            if (!maker5 && makerType >= 1 && makerType <= 3 && drawEven())
                maker5 = true;
            if (maker5) {
                failKind = 5;
                wrongDirection = makerType;
                failVariant = 0;
                next = drawMod(3) == 0 ? Next::Themed : Next::Override;
            } else {
                next = Next::Override;
            }
        }
        if (next == Next::Override) {
            if (failKind == 3 && wrongDirection == 1 && failVariant == 0 &&
                gameInfo->event015Count > 0)
                next = Next::Themed;
            else
                next = drawMod(10) == 0 ? Next::Themed : Next::Sequel;
        }
        if (next == Next::Themed) {
            failKind = 6;
            wrongDirection = 0;
            failVariant = int(drawMod(7));
            if (failVariant == 3 && drawMod(3) != 0)
                failVariant = int(drawMod(7));
        }
        if (k0 == 0 && t0 == 1 && gameInfo->event310Shown && gameInfo->event015Count == 0) {
            failKind = 0;
            wrongDirection = 1;
            failVariant = 5;
        }
    }

    // A damaged pending-advert record or an odd character must not index past the memory.
    if (failKind < 0 || failKind > 7 || wrongDirection < 0 || wrongDirection > 4 ||
        failVariant < 0 || failVariant > 9) {
        failKind = std::clamp(failKind, 0, 7);
        wrongDirection = std::clamp(wrongDirection, 0, 4);
        failVariant = 0;
    }
    const int e = gameInfo->failRecency[failKind][wrongDirection][failVariant];
    const bool accepted = e >= 7 || (e >= 5 && failKind <= 5) || (e >= 3 && failKind <= 4) ||
                          (e >= 1 && failKind <= 2);
    if (!accepted && failRetries <= 4) {
        failKind = k0;
        wrongDirection = t0;
        failVariant = 0;
        failRetries += 1;
        initFailEvent();
        return false;
    }

    rememberFailEvent();
    return true;
}

void PlayLayer::startFailEvent(int entryDirection) {
    // What an earlier cut-scene left, should its delayed unload still be pending.
    if (failArmature) {
        failArmature->removeFromParent(true);
        failArmature = nullptr;
    }
    removeFailNodes();
    const std::string name = eventName(failKind, wrongDirection, failVariant);
    const std::string file = name + ".ExportJson";
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    cache.addArmatureFileInfo(file);
    setNearestTexture(name + "0.png");
    failArmature = eng::Armature::create(name);
    if (!failArmature) {
        cache.removeArmatureFileInfo(file);
        FinishGame();
        return;
    }

    if (isHalfScale(failKind, wrongDirection, failVariant))
        failArmature->setScale(2);
    else
        failArmature->setScale(4);
    if (failKind == 1 && wrongDirection == 0 && failVariant == 2)
        failArmature->setScaleX(-2);

    addChild(failArmature, 31);
    failArmature->setOpacity(0);
    failArmature->run(eng::act::fadeTo(0.1f, 255));
    failArmature->setPosition({gameInfo->center.x, 0});
    cache.removeArmatureFileInfo(file);

    run(eng::act::sequence(eng::act::delay(0.2f), eng::act::call([this] { runFailEvent(); })));

    if (fade) {
        fade->stopAllActions();
        fade->run(eng::act::fadeTo(0.2f, 75));
    }
    if (failKind == 6)
        wrongDirection = entryDirection;
    failEventSupport();

    if (_gIsOption[1]) {
        eng::Audio& audio = eng::Director::shared().audio();
        audio.stopBackgroundMusic();
        audio.setBackgroundMusicVolume(1.0f);
        const float delay = failKind == 6 && failVariant == 5 ? mapMusicDelay(failRunIndex) : 0;
        run(eng::act::sequence(eng::act::delay(delay),
                               eng::act::call([this] { decideCutSceneSound(); })));
    }
}

void PlayLayer::decideCutSceneSound() {
    int a = failKind;
    int b = wrongDirection;
    const int v = failVariant;
    if (failKind == wrongDirection) {
        if (v != 0 && failKind != 2)
            a = 0, b = 1;
        else
            a = 2, b = 0;
    } else if (failKind == 3) {
        a = 1, b = 0;
    } else if (failKind == 4) {
        a = 2, b = 1;
    } else if (failKind == 5) {
        if (wrongDirection != 0)
            a = 1, b = 0;
        else
            a = 0, b = 1;
    } else if (failKind == 6) {
        if (v == 0 || v == 1 || v == 3) {
            a = 0, b = 1;
        } else if (v == 2 || v == 4 || v == 6) {
            a = 1, b = 0;
        } else if (v == 5) {
            const int i = failRunIndex;
            if (i == 0 || i == 5)
                a = 1, b = 0;
            else if (i == 1 || i == 4)
                a = 2, b = 0;
            else if (i == 2 || i == 3)
                a = 2, b = 1;
            else if (i == 6)
                a = 0, b = 1;
            else
                a = 6, b = wrongDirection;
        }
    }
    char track[48];
    std::snprintf(track, sizeof track, "FailEvent%d_%d.mp3", a, b);
    eng::Director::shared().audio().playBackgroundMusic(track, false);
}

void PlayLayer::runFailEvent() {
    gameInfo->isPlayTimeHeld = true;
    userInfo->enr[17] = int(_gDPPlayTime);
    userInfo->updateENR();
    if (!failArmature)
        return;

    char movement[16] = "Run";
    if (failRunIndex != -1)
        std::snprintf(movement, sizeof movement, "Run_%d", failRunIndex);
    eng::ArmatureAnimation* animation = failArmature->getAnimation();
    const eng::MovementData* data = animation->movementData(movement);
    if (data)
        animation->play(movement, -1, -1, 0);
    float wait = handOverWait(data);
    if (failKind == 6 && failVariant == 1)
        wait += 0.6f;

    run(eng::act::sequence(eng::act::delay(wait), eng::act::call([this] {
                               if (_gIsAD && _gADContinueCount <= 0)
                                   wantContinue();
                               else
                                   FinishGame();
                           })));
}

void PlayLayer::failEventFreeze(const std::string& name) {
    if (!freezer)
        return;
    eng::ArmatureAnimation* animation = freezer->getAnimation();
    if (!animation->hasMovement(name))
        return;
    animation->play(name, -1, -1, 0);
    poseName = name;
    if (failHero) {
        failHero->currentAnim = 0;
        failHero->freezeMotion(true, true);
    }
}

void PlayLayer::UnloadFail() {
    if (!failArmature)
        return;
    failArmature->removeFromParent(true);
    failArmature = nullptr;
    if (door) {
        door->stopAllActions();
        if (animation) {
            if (eng::Ref<eng::Animate> reset = animation->getAnimate("CEF-DoorReset", 1))
                door->run(reset);
        }
    }
    if (doorShadow)
        doorShadow->setOpacity(0);
    failKind = wrongDirection = failVariant = 0;
    failRunIndex = -1;
    isTimeOver = false;
    removeFailNodes();
}

void PlayLayer::removeFailNodes() {
    auto drop = [](auto& slot) {
        if (slot) {
            slot->removeFromParent(true);
            slot = nullptr;
        }
    };
    drop(continueBanner);
    drop(continueButtons[0]);
    drop(continueButtons[1]);
    drop(continueMenu);
    drop(failShadow);
    if (failPhysics) {
        failPhysics->unscheduleUpdate();
        failPhysics->destroyWorld();
        drop(failPhysics);
    }
    drop(failProp);
    for (auto& prop : failProps)
        drop(prop);
    for (int i = 0; i < 2; ++i) {
        drop(failMarks[i]);
        drop(failExtras[i]);
    }
    if (failHero) {
        failHero->stopAllActions();
        drop(failHero);
    }
}

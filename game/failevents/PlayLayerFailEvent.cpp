/*
 * Chooses the cut-scene that follows a wrong call or a time-out, plays it, and hands over to the
 * continue offer or the end of the game. initFailEvent takes a forced event if one is waiting and
 * otherwise draws one; startFailEvent then builds its armature, lets failEventSupport add the
 * actors and schedules the movement and the music. failKind, wrongDirection and failVariant carry
 * the event through these steps, first as the mistake made, then as the chosen event. UnloadFail
 * takes the scene down and resets them.
 */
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

// Zero comes up about once in n draws, which is how the odds below are written. n must not be 0,
// so callers with a computed count test it first.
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
    // A movement shorter than 20 frames, or a missing one, still waits as long as 20 frames.
    // Frames count at 60 a second and a scale below 1 stretches them: 90 frames at scale 0.5 give
    // 90 / 60 / 0.5 + 0.67 = 3.67 seconds.
    if (!movement)
        return 20 / 60.0f + 0.67f;
    const float frames = float(std::max(movement->duration, 20));
    const float speed = movement->scale;
    return speed <= 0 ? frames / 60 + 0.67f : frames / 60 / speed + 0.67f;
}

// The version of the map shown, when the event's music goes by it; null otherwise.
const MapVersion* mapVersionOf(const FailEventRow* row, int runIndex) {
    if (!row || row->music.group != kTrackOfMapVersion.group)
        return nullptr;
    if (runIndex < 0 || runIndex >= int(std::size(kMapVersions)))
        return nullptr;
    return &kMapVersions[runIndex];
}

}  // namespace

// The forced event is cleared before it is used, so it replaces one choice only. When
// chooseFailEvent returns false, a nested call of this method has already started the event, and
// starting it here would do so twice.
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
    // The clamps are the index ranges of failRecency, not of the catalogue, so a triple without a
    // row can still get through; it is drawn at scale 4 without actors.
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
    // Each counter ages by one per remembered event and the one just shown restarts at 0, so a
    // slot holds how many events have passed since its own. The loop must come before the reset,
    // or the new event would start at 1.
    for (auto& group : gameInfo->failRecency)
        for (auto& type : group)
            for (int& count : type)
                count += 1;
    gameInfo->failRecency[failKind][wrongDirection][failVariant] = 0;
}

bool PlayLayer::chooseFailEvent() {
    // The mistake as it was made, kept for the retry below and for the sequel's test, since the
    // draw overwrites both members.
    const int k0 = failKind;
    const int t0 = wrongDirection;
    if (failKind == 0 && wrongDirection == 0)
        wrongDirection = 1;
    failVariant = 0;

    enum class Next { Themed, Override, Sequel, Check };
    Next next = Next::Check;
    if (isTimeOver) {
        Hero* front = queue[0];
        // This character fits any door, so no kind of its own decides the event; kind and sub-kind
        // are drawn instead.
        if (front && front->kind == kWomanKind && front->subKind == kAnyDoorSubKind) {
            failKind = int(drawMod(3));
            failSubKind = int(drawMod(3));
        }
        wrongDirection = failKind;
        failVariant = 0;
        if (failKind == 2) {
            failVariant = failSubKind;
        } else {
            // A time-out has its kind as type as well, so kind 1 counts the rows of (1, 1), which
            // are 2, and draws variant 0 or 1.
            const int n = failVariantCount(failKind, failKind);
            failVariant = n > 0 ? int(drawMod(uint32_t(n))) : 0;
        }
    } else if (wrongDirection > 2) {
        failVariant = 0;
    } else if (gameInfo->sceneCounter <= 4 && drawMod(10) != 0 &&
               userInfo->enr[kEnrRunsPlayed] <= 19) {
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
            // Reached when the one-in-three draw for group 3 has failed, so a creature gets the
            // door event in 2/3 * 1/3 = 2/9 of these calls.
            wrongDirection = 2;
            failKind = 4;
            failVariant = 0;
        }
        if (group3) {
            next = drawEven() ? Next::Themed : Next::Override;
        } else {
            // The player's own character comes up in one call of five, and for types 1 to 3 in 1/5
            // + 4/5 * 1/2 = 3/5 of them. The type then takes the place of the direction.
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
        // Override can still turn the event into a themed one, one time in ten; Sequel just keeps
        // what was drawn. Event (3, 1, 0) always gives way to a themed one once its sequel has
        // been shown.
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
            // Variant 3 is kept one time in three and otherwise drawn again from all seven, so it
            // appears in about 6% of themed draws instead of 14%.
            if (failVariant == 3 && drawMod(3) != 0)
                failVariant = int(drawMod(7));
        }
        // This runs last because the sequel outranks whatever was drawn above. It uses t0, so a
        // call of direction 0 that was moved to 1 does not count.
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
    // The rarer groups must rest longer: groups 0 to 2 need one other event in between, 3 and 4
    // need three, 5 needs five and the themed ones seven. With e at 4, a group 3 event passes and
    // a group 5 event does not.
    const int e = gameInfo->failRecency[failKind][wrongDirection][failVariant];
    const bool accepted = e >= 7 || (e >= 5 && failKind <= 5) || (e >= 3 && failKind <= 4) ||
                          (e >= 1 && failKind <= 2);
    // A rejected draw restores the mistake and starts over through initFailEvent, which reads the
    // entry direction again. Once failRetries reaches 5 the draw is taken however recent it is,
    // which ends the recursion.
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
        // Without an armature there is no movement to wait for, so the game ends here; nothing
        // else would schedule the hand-over.
        cache.removeArmatureFileInfo(file);
        FinishGame();
        return;
    }

    const FailEventRow* row = findFailEvent(failKind, wrongDirection, failVariant);
    const float scale = row ? float(row->scale) : 4;
    failArmature->setScale(scale);
    if (row && row->mirrored)
        failArmature->setScaleX(-scale);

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
    // The file name needed direction 0, but the actors enter by the direction of the call. It is
    // put back before failEventSupport, which reads it, and later lookups still find the row
    // because group 6 matches any type.
    if (failKind == 6)
        wrongDirection = entryDirection;
    failEventSupport();

    if (_gIsOption[1]) {
        eng::Audio& audio = eng::Director::shared().audio();
        audio.stopBackgroundMusic();
        audio.setBackgroundMusicVolume(1.0f);
        // Read after failEventSupport, because a beat may set failRunIndex there.
        const MapVersion* version = mapVersionOf(row, failRunIndex);
        const float delay = version ? version->musicDelay : 0;
        run(eng::act::sequence(eng::act::delay(delay),
                               eng::act::call([this] { decideCutSceneSound(); })));
    }
}

// The track often belongs to another event: (1, 1, 0) has music {2, 0} and plays
// "FailEvent2_0.mp3".
void PlayLayer::decideCutSceneSound() {
    // An event without a row of its own, or a map version out of range, plays the track of its
    // group and type.
    const FailEventRow* row = findFailEvent(failKind, wrongDirection, failVariant);
    FailTrack track{failKind, wrongDirection};
    if (const MapVersion* version = mapVersionOf(row, failRunIndex))
        track = version->music;
    else if (row && row->music.group != kTrackOfMapVersion.group)
        track = row->music;
    char file[48];
    std::snprintf(file, sizeof file, "FailEvent%d_%d.mp3", track.group, track.type);
    eng::Director::shared().audio().playBackgroundMusic(file, false);
}

void PlayLayer::runFailEvent() {
    gameInfo->isPlayTimeHeld = true;
    userInfo->enr[kEnrPlayTime] = int(_gDPPlayTime);
    userInfo->updateENR();
    if (!failArmature)
        return;

    // An index of -1 plays "Run", while 2 plays "Run_2". If the armature lacks the movement
    // nothing plays, but the hand-over still follows after the minimum wait.
    char movement[16] = "Run";
    if (failRunIndex != -1)
        std::snprintf(movement, sizeof movement, "Run_%d", failRunIndex);
    eng::ArmatureAnimation* animation = failArmature->getAnimation();
    const eng::MovementData* data = animation->movementData(movement);
    if (data)
        animation->play(movement, -1, -1, 0);
    float wait = handOverWait(data);
    if (const FailEventRow* row = findFailEvent(failKind, wrongDirection, failVariant))
        wait += row->extraWait;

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
    // A pose the freezer does not have leaves poseName and the hero as they were.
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
    // The index goes back to -1 so that the next event plays "Run" unless its own beat picks a
    // version.
    failKind = wrongDirection = failVariant = 0;
    failRunIndex = -1;
    isTimeOver = false;
    removeFailNodes();
}

// Empties every slot the beats fill, skipping empty ones, so it can run before a new cut-scene as
// well as after one. The physics node stops updating before its world is destroyed, so no update
// can reach a world that is gone.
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

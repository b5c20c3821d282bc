/*
 * Builds a character's armature and drives its numbered movements and voices. Creation goes from
 * create through init to initHero, which picks the files, remaps the kind and starts the calm
 * idle. A change of movement then has to pass the refusals in runHeroAnimation, which records it
 * in currentAnim. The armature reports the end through animationEvent, and animationEvent_C picks
 * what follows from the movement's name and from whether the registered scene is failing.
 */
#include "game/actors/Hero.h"

#include <cstdio>
#include <cstring>

#include "engine/action/Actions.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "game/actors/GNAnimation.h"
#include "game/actors/HeroScene.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/GameSound.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"

namespace {

// Special characters (created with kind 2) belong to a door by their sub-kind.
int mappedKind(int kind, int subKind) {
    // For example, special sub-kind 5 becomes a man, 13 a woman and 16 a man again, while 0 to 3
    // stay creatures. Other kinds pass through unchanged.
    if (kind != kCreatureKind)
        return kind;
    if (subKind <= 3)
        return kCreatureKind;
    if (subKind <= 7)
        return kManKind;
    if (subKind <= 15)
        return kWomanKind;
    return kManKind;
}

std::string formatted(const char* pattern, int a, int b = 0, int c = 0) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

}  // namespace

eng::Ref<Hero> Hero::create(int role, int kind, int subKind) {
    return eng::createWithInit<Hero>(role, kind, subKind);
}

Hero::~Hero() {
    unscheduleUpdate();
    eng::log(role == 1 ? "Terminate Master Hero" : "Terminate Hero");
    removeAllChildren();
}

bool Hero::init(int roleValue, int kindValue, int subKindValue) {
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    // createdKind keeps the kind as given, because initHero may remap kind and queueTargetX still
    // needs the first one.
    kind = createdKind = kindValue;
    subKind = subKindValue;
    role = roleValue;
    queueIndex = -1;
    // No movement yet: with 0 here a queue character's first idle would be refused as a repeat.
    currentAnim = -1;
    std::memcpy(moveNames, role == 1 ? __matName : __hatName, sizeof moveNames);
    shadow = eng::Sprite::create("char_shadow.png");
    if (shadow) {
        g_alise(shadow.get());
        addChild(shadow, -1);
        shadow->setScale(4);
    }
    return initHero();
}

std::string Hero::armatureName(int role, int kind, int subKind) {
    return role == 1 ? formatted("player_%d", kind) : formatted("char_%d_%d", kind, subKind);
}

std::string Hero::armatureFile(int role, int kind, int subKind) {
    return armatureName(role, kind, subKind) + ".ExportJson";
}

bool Hero::initHero() {
    // Both names must be built before kind is remapped: a special of kind 2 and sub-kind 13 is
    // drawn as char_2_13, though it counts as kind 1 afterwards.
    std::string base = armatureName(role, kind, subKind);
    std::string file = armatureFile(role, kind, subKind);
    frameName = base + "0.png";
    kind = mappedKind(kind, subKind);

    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    cache.addArmatureFileInfo(file);
    setNearestTexture(frameName);
    armature = eng::Armature::create(base);
    if (!armature) {
        cache.removeArmatureFileInfo(file);
        return false;
    }
    armature->setScale(role == 1 && kind >= 1 && kind <= 3 ? 2 : 4);
    addChild(armature);
    setContentSize(armature->boundingBox().size);
    armature->getAnimation()->setMovementEventCallback(
        [this](eng::Armature* a, eng::MovementEventType type, const std::string& name) {
            animationEvent(a, type, name);
        });
    runHeroAnimation(0, 1);
    cache.removeArmatureFileInfo(file);
    return true;
}

void Hero::runHeroAnimation(int number, int loop) {
    if (number < 0 || number >= kHeroMoveCount)
        return;
    // A queue character ignores a repeat, so its movement and voice don't restart; the player's
    // character may play the same movement again.
    if (number == currentAnim && role == 0)
        return;
    // Player kind 1 finishes what it plays: during movement 3 a request for 4 is dropped. Idle
    // gives way, and requests for 6 and 7 get through.
    if (role == 1 && kind == 1) {
        if (number == 6 || number == 7)
            eng::log("FAIL");
        else if (currentAnim != 0 && armature->getAnimation()->isPlaying())
            return;
    }
    // Idle would wipe a frozen pose through resetStepMotion; the other movements still get
    // through.
    if (number == 0 && isFrozen)
        return;
    // Played once whatever the caller asked, as animationEvent_C moves on to 7 when 6 completes.
    if (number == 6)
        loop = 0;
    currentAnim = number;
    const std::string name = moveNames[number];
    if (armature->getAnimation()->hasMovement(name)) {
        resetStepMotion();
        armature->getAnimation()->play(name, -1, -1, loop);
    } else {
        // The character keeps the pose it has.
        eng::log("NO ANIMATION FOUND [%s]  ", name.c_str());
    }
    if (role == 0)
        playVoice(number);
}

void Hero::runHeroAnimation(int number) {
    runHeroAnimation(number, 1);
}

// kind is the remapped one here, so a special that became a woman uses the women's voices, while
// creatures have one per sub-kind. Movement 1 of creature 3 gives EffectVoiceSudden1_2_3.mp3.
void Hero::playVoice(int number) {
    const bool urgent = number == 1 || number == 2;
    if (!urgent && number != 6)
        return;
    std::string voice;
    if (kind == kCreatureKind) {
        voice = urgent ? formatted("EffectVoiceSudden%d_%d_%d.mp3", number, 2, subKind)
                       : formatted("EffectVoiceFail%d_%d.mp3", 2, subKind);
    } else {
        voice = urgent ? formatted("EffectVoiceSudden%d_%d.mp3", number, kind)
                       : formatted("EffectVoiceFail%d.mp3", kind);
    }
    if (urgent) {
        PlayEfSound(voice);
        return;
    }
    // Between 0.003 and 0.693 seconds, which spreads out the voices of characters failing
    // together. The wait is an action of the hero, so update holds its x meanwhile.
    const float delay = (float(eng::random32() % 70) + 0.3f) / 100;
    run(eng::act::sequence(eng::act::delay(delay),
                           eng::act::call([this, voice] { PlayEfSound(voice); })));
}

void Hero::stopAnimatino() {
    // With -1 the next request for the same movement isn't taken for a repeat.
    currentAnim = -1;
    armature->getAnimation()->setSpeedScale(1);
    armature->getAnimation()->stop();
}

void Hero::stopHeroAnimation(float delay) {
    if (delay == 0) {
        stopAnimatino();
        return;
    }
    // Run on the armature, the wait isn't one of the hero's own actions, which update checks
    // before it moves or hides the hero.
    armature->run(
        eng::act::sequence(eng::act::delay(delay), eng::act::call([this] { stopAnimatino(); })));
}

void Hero::initHeroState() {
    stopAllActions();
    runHeroAnimation(0, 1);
    setRotation(0);
    setPosition(0, 0);
}

void Hero::VisibleTest() {
    if (queueIndex != -1)
        return;
    // update hides a character outside the queue only when its actions are over; the flag makes it
    // do so at once.
    forceSettle = true;
    update(0);
    forceSettle = false;
}

void Hero::runRockAnimation(int value) {
    using namespace eng::act;
    auto rockOnce = [] {
        return sequence(rotateTo(0.1f, 5), rotateTo(0.1f, 0), rotateTo(0.1f, -5),
                        rotateTo(0.1f, 0));
    };
    if (value == 0) {
        run(repeatForever(rockOnce()));
        return;
    }
    const eng::Vec2 home = position();
    run(sequence(jumpTo(1, {gameInfo->center.x, home.y}, 150, 3),
                 spawn(rockOnce(), moveTo(0.4f, home))));
}

void Hero::PlayEfSound(const std::string& name) {
    playGameEffect(name);
}

void Hero::animationEvent(eng::Armature*, eng::MovementEventType type, const std::string& name) {
    switch (type) {
        case eng::MovementEventType::Complete:
            animationEvent_C(name);
            break;
        case eng::MovementEventType::Start:
            animationEvent_S(name);
            break;
        case eng::MovementEventType::LoopComplete:
            animationEvent_LC(name);
            break;
    }
}

void Hero::animationEvent_C(const std::string& name) {
    const HeroScene* scene = registeredHeroScene();
    const bool failing = scene && scene->failing();
    // Tested first: in a failing scene the player's last branch would otherwise start 6 again
    // after each 6 and never reach 7.
    if (name == moveNames[6]) {
        runHeroAnimation(7, 1);
    } else if (name == moveNames[2]) {
        if (failing)
            runHeroAnimation(6, 0);
        else if (role == 1)
            runHeroAnimation(0, 1);
    } else if (role == 1) {
        if (failing)
            runHeroAnimation(6, 0);
        else
            runHeroAnimation(0, 1);
    }
}

void Hero::animationEvent_S(const std::string&) {}

void Hero::animationEvent_LC(const std::string&) {}

#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/MovementEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/data/MovementNameTables.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// The kinds of queue character, by the way that is theirs.
enum CharacterKind : int { kManKind = 0, kWomanKind = 1, kCreatureKind = 2 };
// The woman for whom any door is right while her clock runs.
inline constexpr int kAnyDoorSubKind = 13;

// The calls for the front character, numbered as the movements that carry them out; a time-out
// is the call nobody made.
enum Decision : int {
    kDecisionTimeOut = 0,
    kDecisionLeft = 3,
    kDecisionRight = 4,
    kDecisionDown = 5
};

// The way that is a kind's own: men left, women right, creatures (and any other kind) down.
constexpr int ownDoor(int kind) {
    return kind == kManKind ? kDecisionLeft : kind == kWomanKind ? kDecisionRight : kDecisionDown;
}
// Whether a call sends a character of a kind its own way (a kind of none of the three has none).
constexpr bool isOwnDoor(int kind, int decision) {
    return (decision == kDecisionLeft && kind == kManKind) ||
           (decision == kDecisionRight && kind == kWomanKind) ||
           (decision == kDecisionDown && kind == kCreatureKind);
}

// An animated person: a character of the toilet queue (role 0) or the player's own character
// at the front (role 1). It holds a skeletal armature and a shadow, plays its numbered
// movements with their voices, places itself in the queue from its queue index, and takes on
// poses and looks for the queue's group motions.
//
// Movement numbers: 0 calm idle, 1 urgent idle, 2 desperate idle, 3 left, 4 right, 5 down (the
// decision types), 6 failing, 7 failed (looping).
class Hero : public eng::Node {
  public:
    // Null when the creation fails (its armature cannot be made).
    static eng::Ref<Hero> create(int role, int kind, int subKind);
    // The armature a character of that role and kind shows, and its ExportJson file.
    static std::string armatureName(int role, int kind, int subKind);
    static std::string armatureFile(int role, int kind, int subKind);
    ~Hero() override;
    bool init(int role, int kind, int subKind);
    bool initHero();

    void runHeroAnimation(int number, int loop);
    // Plays the movement looped (the form action call-backs use).
    void runHeroAnimation(int number);
    void stopHeroAnimation(float delay);
    void stopAnimatino();
    void initHeroState();
    void resetStepMotion();
    void randomMotion(bool flag);
    void freezeMotion(bool stopOwn, bool flag);
    void freezeCutScene();
    void VisibleTest();
    void runRockAnimation(int value);
    void PlayEfSound(const std::string& name);

    void animationEvent(eng::Armature* armature, eng::MovementEventType type,
                        const std::string& name);
    void animationEvent_C(const std::string& name);
    void animationEvent_S(const std::string& name);
    void animationEvent_LC(const std::string& name);

    // The placement pass; the play scene calls it for the queued characters every frame.
    void update(float dt) override;

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    eng::Ref<eng::Armature> armature;
    eng::Ref<eng::Sprite> shadow;
    std::string frameName;
    int role = 0;
    int createdKind = 0;
    int kind = 0;
    int subKind = 0;
    int currentAnim = -1;
    int queueIndex = -1;
    bool forceSettle = false;
    bool isFrozen = false;
    bool isPinned = false;
    bool isPoolHero = false;
    char moveNames[kHeroMoveCount][kMoveNameLength] = {};

  private:
    void playVoice(int number);
    void setDrawOrder(int z);
    // The x the placement pass aims for at queue place p.
    float queueTargetX(int p) const;
};

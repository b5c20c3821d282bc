#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "engine/scene/Node.h"
#include "game/data/MovementNameTables.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// The animated sign on a toilet door: the man (kind 0) on the left door, the woman (kind 1) on
// the right. It idles and plays the reactions the play scene asks for; a reaction played once
// stays on its last frame until the next one.
//
// Reaction numbers: 0 idle, 1 to 3 happy, 4 and 5 angry, 6 attack.
class Sign : public eng::Node {
  public:
    // Null when the creation fails (its armature cannot be made).
    static eng::Ref<Sign> create(int kind);
    // The armature a sign of that kind shows, and its ExportJson file.
    static std::string armatureName(int kind);
    static std::string armatureFile(int kind);
    ~Sign() override;
    bool init(int kind);
    bool initSign();

    void runSignAnimation(int number, int loop);
    void initSignState();

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    eng::Ref<eng::Armature> armature;
    int signKind = 0;
    int currentAnim = -1;
    char moveNames[kSignMoveCount][kMoveNameLength] = {};
};

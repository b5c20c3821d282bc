#include "game/data/MovementNameTables.h"

// Movement numbers: 0 calm idle, 1 urgent idle, 2 desperate idle, 3 left, 4 right, 5 down,
// 6 failing, 7 failed (looping).
const char __matName[kHeroMoveCount][kMoveNameLength] = {
    "Idle", "Idle", "Idle", "Left", "Right", "Down", "Fail", "Fail_Loop",
};

const char __hatName[kHeroMoveCount][kMoveNameLength] = {
    "Idle_0", "Idle_1", "Idle_2", "Move_Left", "Move_Right", "Move_Down", "Fail", "Fail_Loop",
};

const char __satName[kSignMoveCount][kMoveNameLength] = {
    "Idle_0", "Happy_0", "Happy_1", "Happy_2", "Angry_0", "Angry_1", "Attack",
};

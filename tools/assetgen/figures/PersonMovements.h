#pragma once

#include "tools/assetgen/armature/ArmatureBuilder.h"
#include "tools/assetgen/figures/Figure.h"

namespace figures {

// The movements of a character armature: the queue's ("Idle_0", "Idle_1", "Idle_2",
// "Move_Left", "Move_Right", "Move_Down") and the player's ("Idle", "Left", "Right", "Down"),
// plus "Fail" and "Fail_Loop", which both tables share and whose acting follows the role:
// a queue character has its accident, the player despairs. Every character carries both sets so
// that it can stand in either role; the role's own idle comes first, as the pose shown before
// anything plays.
void addPersonMovements(armature::ArmatureBuilder& b, const FigureBones& who, bool player);

}  // namespace figures

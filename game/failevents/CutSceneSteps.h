#pragma once

#include <string>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class Hero;
class PlayLayer;
namespace eng {
class Node;
}

// Small steps the fail cut-scene scripts are built from.
namespace cutscene {

// The centre of the design screen and the lane in which the cut-scene characters walk.
constexpr float kCx = 320, kCy = 480;
constexpr float kLaneY = kCy / 1.7f;

// A call-back that plays a numbered animation once on a character, if it still exists.
eng::Ref<eng::FiniteTimeAction> playAnim(Hero* hero, int number);
// The shared freezer takes the pose (and the play scene's failHero with it).
eng::Ref<eng::FiniteTimeAction> freezerPose(PlayLayer* play, const std::string& name);
// The freezer takes the pose, then the character copies it.
eng::Ref<eng::FiniteTimeAction> pose(PlayLayer* play, Hero* hero, const std::string& name);
// Gives a character created for a cut-scene the look of the front place of the queue.
void frontLook(Hero* c);
// Puts a node at a point and, when it has a parent, at a draw order.
void place(eng::Node* node, eng::Vec2 at, int z);

// The edge a cut-scene character comes in from: just off the left or the right edge of the
// screen, or hanging from the top in the middle.
enum class Edge { Left, Right, Top };
inline constexpr int kNoAnimation = -1;
// The first steps of a character coming in: measured as it stands, put just beyond `edge` at
// height `y` (the top edge sets its own height) and draw order `z`, and playing `animation`
// looped unless kNoAnimation. Returns the size it was measured at, for its way in and out.
eng::Size enterLane(Hero* hero, Edge edge, float y, int z, int animation);

}  // namespace cutscene

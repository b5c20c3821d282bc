#pragma once

#include <array>
#include <string>

// The skeleton every person of the pack shares: the queue and player characters, the pose
// armature whose poses are copied onto them, and the people acting in the cut-scenes. The same
// bone names, joints and display numbering everywhere is what lets a pose or a display number
// be copied from one to another.
namespace figures {

enum class Part { Body, LegL, LegR, ArmL, ArmR, Head, Face, Hat, Item };
inline constexpr int kPartCount = 9;
inline constexpr std::array<Part, kPartCount> kParts = {
    Part::Body, Part::LegL, Part::LegR, Part::ArmL, Part::ArmR,
    Part::Head, Part::Face, Part::Hat,  Part::Item,
};

inline int index(Part p) {
    return static_cast<int>(p);
}

// Bone name of a part: "body", "leg_l", "leg_r", "arm_l", "arm_r", "head", "face", "hat", "item"
// ("_l" is the left of the picture).
const char* partName(Part p);

// Displays every person has on each part, in the same order for all:
//   body  0 own clothes, 1 another colour, 2 striped
//   legs  0 own, 1 another colour
//   arms  0 hanging hand, 1 fist, 2 open hand
//   head  0 own hair, 1 another hairdo
//   face  the expressions below
//   hat   three accessories of the person's own
//   item  three things the person may hold
int displayCount(Part p);

enum Expression { kCalm, kBlink, kWorried, kPanic, kPained, kHappy, kExpressionCount };
enum Hand { kHanging, kFist, kOpenHand };

// Where a part hangs on its parent, in pixels of a person drawn at detail 1 (y up, the origin
// on the ground between the feet), and its draw order.
struct Joint {
    Part parent;  // Body's own parent is the person's root, if any
    double x, y;
    int z;
};
const Joint& joint(Part p);

// The picture box of each part at detail 1: its size and the pixel of its pivot from the
// bottom-left corner. Pictures are painted with the pivot on the joint.
struct PartBox {
    int width, height;
    int pivotX, pivotY;
};
const PartBox& partBox(Part p);

}  // namespace figures

#include "tools/assetgen/figures/Rig.h"

namespace figures {

const char* partName(Part p) {
    static const char* const kNames[kPartCount] = {"body", "leg_l", "leg_r", "arm_l", "arm_r",
                                                   "head", "face",  "hat",   "item"};
    return kNames[index(p)];
}

int displayCount(Part p) {
    static const int kCounts[kPartCount] = {3, 2, 2, 3, 3, 2, kExpressionCount, 3, 3};
    return kCounts[index(p)];
}

const Joint& joint(Part p) {
    // Hips 12 pixels up, shoulders at 23, neck at 24; the legs reach the ground, the hat sits on
    // the crown, the held thing is in the right hand.
    static const Joint kJoints[kPartCount] = {
        {Part::Body, 0, 12, 2},  {Part::Body, -3, 1, 1}, {Part::Body, 3, 1, 1},
        {Part::Body, -7, 11, 3}, {Part::Body, 7, 11, 3}, {Part::Body, 0, 12, 4},
        {Part::Head, 0, 6, 5},   {Part::Head, 0, 11, 6}, {Part::ArmR, 0, -11, 7},
    };
    return kJoints[index(p)];
}

const PartBox& partBox(Part p) {
    static const PartBox kBoxes[kPartCount] = {
        {28, 26, 14, 10}, {10, 16, 5, 15}, {10, 16, 5, 15}, {12, 16, 6, 14}, {12, 16, 6, 14},
        {28, 24, 14, 3},  {14, 8, 7, 4},   {26, 18, 13, 5}, {18, 18, 9, 9},
    };
    return kBoxes[index(p)];
}

}  // namespace figures

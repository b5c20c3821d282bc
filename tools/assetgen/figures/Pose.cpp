/*
 * Describes body positions as an offset, angle, scale and display per part, and writes them to a
 * timeline as keys. A pose starts at rest and the setters overwrite values, so the later call in a
 * chain wins and a movement can take a ready-made pose and alter one part. keyPose then copies the
 * result to the bones at one frame. The named poses are built afresh on each call and share no
 * state.
 */
#include "tools/assetgen/figures/Pose.h"

namespace figures {

// Sets the angle and does not add to it: a turn of 10 followed by a turn of 5 leaves 5.
Pose& Pose::turn(Part p, double degreesClockwise) {
    (*this)[p].rot = degreesClockwise;
    return *this;
}

// Replaces both offsets, so a caller who wants to change only x has to repeat y.
Pose& Pose::shift(Part p, double x, double y) {
    (*this)[p].x = x;
    (*this)[p].y = y;
    return *this;
}

Pose& Pose::stretch(Part p, double sx, double sy) {
    (*this)[p].sx = sx;
    (*this)[p].sy = sy;
    return *this;
}

Pose& Pose::show(Part p, int display) {
    (*this)[p].show = display;
    return *this;
}

Pose& Pose::hands(int hand) {
    return show(Part::ArmL, hand).show(Part::ArmR, hand);
}

void keyPose(armature::Timeline& tl, const FigureBones& who, int fi, const Pose& pose, int ease,
             std::initializer_list<Part> only) {
    auto wanted = [&](Part p) {
        if (only.size() == 0)
            return true;
        for (Part q : only)
            if (q == p)
                return true;
        return false;
    };
    for (Part p : kParts) {
        if (!wanted(p))
            continue;
        const PartPose& pp = pose[p];
        // All values are written, so a part the pose leaves alone goes back to rest: offset 0,
        // angle 0, scale 1, display 0. Only the offset depends on detail: -7 becomes -14 at detail
        // 2.
        tl.key(who.bone(p), fi)
            .pos(pp.x * who.detail, pp.y * who.detail)
            .turn(pp.rot)
            .scale(pp.sx, pp.sy)
            .display(pp.show)
            .easing(ease);
    }
}

namespace poses {

Pose stand() {
    return Pose();
}

Pose breathe() {
    return Pose()
        .stretch(Part::Body, 1.0, 1.04)
        .shift(Part::Head, 0, 0.6)
        .turn(Part::ArmL, 3)
        .turn(Part::ArmR, -3);
}

// The legs turn against the body's 6 degrees and stay 24 apart: -6 and 18 for left, -18 and 6 for
// right.
Pose squirm(bool left) {
    double s = left ? -1 : 1;
    return Pose()
        .shift(Part::Body, s * 1, -0.5)
        .turn(Part::Body, s * 6)
        .turn(Part::LegL, -12 - s * 6)
        .turn(Part::LegR, 12 - s * 6)
        .turn(Part::ArmL, -28)
        .turn(Part::ArmR, 28)
        .hands(kFist)
        .turn(Part::Head, -s * 8)
        .face(kWorried);
}

// Only the body's x and the head's turn depend on the side, so swapping sides sways the person
// without changing the angles of the limbs.
Pose cross(bool left) {
    double s = left ? -1 : 1;
    return Pose()
        .shift(Part::Body, s * 0.5, -1.5)
        .stretch(Part::Body, 1.04, 0.94)
        .turn(Part::LegL, -20)
        .turn(Part::LegR, 20)
        .stretch(Part::LegL, 1, 0.92)
        .stretch(Part::LegR, 1, 0.92)
        .turn(Part::ArmL, -38)
        .turn(Part::ArmR, 38)
        .hands(kFist)
        .shift(Part::Head, 0, -0.5)
        .turn(Part::Head, s * 12)
        .face(kPanic);
}

// The legs swing opposite ways while both arms turn the same way. Any phase other than 0 gives the
// second stride.
Pose run(int phase) {
    double s = phase == 0 ? 1 : -1;
    return Pose()
        .shift(Part::Body, 0, phase == 0 ? 1 : 0)
        .turn(Part::LegL, 28 * s)
        .turn(Part::LegR, -28 * s)
        .turn(Part::ArmL, -35 * s)
        .turn(Part::ArmR, -35 * s)
        .hands(kFist)
        .turn(Part::Head, 3 * s)
        .face(kWorried);
}

// Here s is 1 for left, the reverse of squirm and cross, so a left throw tips the body to -25
// degrees.
Pose flung(bool left) {
    double s = left ? 1 : -1;
    return Pose()
        .turn(Part::Body, -25 * s)
        .shift(Part::Body, 0, 2)
        .turn(Part::ArmL, 150)
        .turn(Part::ArmR, -150)
        .hands(kOpenHand)
        .turn(Part::LegL, 35 * s)
        .turn(Part::LegR, 20 * s)
        .turn(Part::Head, -15 * s)
        .face(kPanic);
}

// Both arms sway 8 degrees to the same side: phase 0 gives 173 and -157, phase 1 gives 157 and
// -173.
Pose drop(int phase) {
    double s = phase == 0 ? 1 : -1;
    return Pose()
        .shift(Part::Body, 0, 2)
        .turn(Part::ArmL, 165 + 8 * s)
        .turn(Part::ArmR, -165 + 8 * s)
        .hands(kOpenHand)
        .turn(Part::LegL, 18 * s)
        .turn(Part::LegR, 18 * s)
        .stretch(Part::LegL, 1, 0.9)
        .shift(Part::Head, 0, 1)
        .face(kPanic);
}

// No hand is chosen here, so the arms stay at display 0.
Pose buckle() {
    return Pose()
        .shift(Part::Body, 0, -3)
        .stretch(Part::Body, 1.05, 0.95)
        .turn(Part::LegL, -22)
        .turn(Part::LegR, 22)
        .stretch(Part::LegL, 1, 0.8)
        .stretch(Part::LegR, 1, 0.8)
        .turn(Part::ArmL, -45)
        .turn(Part::ArmR, 45)
        .shift(Part::Head, 0, -1)
        .turn(Part::Head, 10)
        .face(kPained);
}

// sobbing sets its own body scale and head offset as absolute values close to these, so a change
// here calls for a matching change there.
Pose slump() {
    return Pose()
        .shift(Part::Body, 0, -7)
        .stretch(Part::Body, 1.08, 0.88)
        .turn(Part::LegL, 70)
        .turn(Part::LegR, -70)
        .stretch(Part::LegL, 1, 0.7)
        .stretch(Part::LegR, 1, 0.7)
        .turn(Part::ArmL, -150)
        .turn(Part::ArmR, 150)
        .hands(kOpenHand)
        .shift(Part::Head, 0, -2.5)
        .turn(Part::Head, 6)
        .face(kPained);
}

// Both arms point to the same side, 10 degrees apart: 95 and 85 for left, -95 and -85 for right.
Pose shove(bool left) {
    double s = left ? 1 : -1;
    return Pose()
        .turn(Part::Body, -10 * s)
        .shift(Part::Body, -1.5 * s, 0)
        .turn(Part::LegL, 12 * s)
        .turn(Part::LegR, 6 * s)
        .turn(Part::ArmL, 95 * s)
        .turn(Part::ArmR, 85 * s)
        .hands(kOpenHand)
        .turn(Part::Head, -6 * s)
        .face(kBlink);
}

// The limbs mirror each other, so no side is needed. The arms lengthen by a tenth while the body
// and legs shorten.
Pose pushDown() {
    return Pose()
        .shift(Part::Body, 0, -3)
        .stretch(Part::Body, 1.04, 0.94)
        .turn(Part::LegL, 18)
        .turn(Part::LegR, -18)
        .stretch(Part::LegL, 1, 0.85)
        .stretch(Part::LegR, 1, 0.85)
        .turn(Part::ArmL, -22)
        .turn(Part::ArmR, 22)
        .stretch(Part::ArmL, 1, 1.1)
        .stretch(Part::ArmR, 1, 1.1)
        .hands(kOpenHand)
        .shift(Part::Head, 0, -1)
        .face(kBlink);
}

// Only ArmR gets the open hand; calling hands would change ArmL as well.
Pose facepalm() {
    return Pose()
        .turn(Part::ArmR, 162)
        .show(Part::ArmR, kOpenHand)
        .turn(Part::ArmL, -20)
        .turn(Part::Head, 10)
        .shift(Part::Head, 0, -0.5)
        .face(kPained);
}

Pose cheer() {
    return Pose()
        .shift(Part::Body, 0, 1)
        .turn(Part::ArmL, 145)
        .turn(Part::ArmR, -145)
        .hands(kOpenHand)
        .face(kHappy);
}

// The player's pushes start and end here, despair starts here and readyIdle is built on it, so a
// change moves them together.
Pose ready() {
    return Pose()
        .turn(Part::ArmL, 25)
        .turn(Part::ArmR, -25)
        .hands(kOpenHand)
        .turn(Part::LegL, 6)
        .turn(Part::LegR, -6);
}

}  // namespace poses

}  // namespace figures

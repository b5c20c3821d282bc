/*
 * Builds an armature whose movements are single still poses rather than motion. freezer() draws
 * one mannequin, then passes the poses from stepPose, freezePoses and cutScenePoses to pose(),
 * which keys each at frame 0 of a movement of its own. The movement's name is put together from
 * the pose's number in its list, so the order of the lists is part of what a user of the armature
 * relies on. Several left and right pairs come from mirrored(), so that only one side is written
 * by hand.
 */
#include "tools/assetgen/actors/Freezer.h"

#include <string>
#include <vector>

#include "tools/assetgen/figures/Figure.h"
#include "tools/assetgen/figures/Look.h"
#include "tools/assetgen/figures/Pose.h"

namespace actors {

namespace {

using figures::Part;
using figures::Pose;
namespace poses = figures::poses;

// Mirrors a pose left to right: the parts swap sides and every turn and shift changes sign.
Pose mirrored(const Pose& p) {
    // Starting from a full copy keeps what the mirroring does not touch, such as the body's shift
    // up or down. A left arm at -30 ends up as a right arm at 30.
    Pose m = p;
    // Both reads come from p, not from m: after the first line m[a] is already overwritten, and
    // reading it back would give both sides the same part.
    auto swap = [&](Part a, Part b) {
        m[a] = p[b];
        m[b] = p[a];
    };
    swap(Part::LegL, Part::LegR);
    swap(Part::ArmL, Part::ArmR);
    // This has to come after the swaps, which copy from p and would put the old signs back. Parts
    // without a partner are changed in place: the body, turned -12 in step pose 2, comes out at
    // 12.
    for (Part part : figures::kParts) {
        m[part].rot = -m[part].rot;
        m[part].x = -m[part].x;
    }
    return m;
}

// The step poses, [pose][phase]: the queue dances these in step, each shown twice.
Pose stepPose(int pose, int phase) {
    // p holds phase 0 when the switch ends. Phase 1 is its mirror image or, for poses 1, 3 and 5,
    // a pose of its own.
    Pose p;
    switch (pose) {
        case 0:  // marching on the spot
            // Both arms turn the same way, so the mirror image swings them back: -30 and -30
            // become 30 and 30. The right leg, at -25 and 0.8 of its length, becomes a left leg at
            // 25, which makes the march.
            p.turn(Part::ArmL, -30).turn(Part::ArmR, -30).show(Part::ArmL, figures::kFist);
            p.turn(Part::LegR, -25).stretch(Part::LegR, 1, 0.8).shift(Part::Body, 0, 1);
            p.face(figures::kCalm);
            break;
        case 1:  // clapping
            p.turn(Part::ArmL, -55).turn(Part::ArmR, 55).hands(figures::kOpenHand);
            p.face(figures::kHappy);
            break;
        case 2:  // leaning to one side, an arm up
            // The legs turn by the same 12 as the body but the other way. The leaning poses in
            // freezePoses keep the same balance with 10 and 14, so change body and legs together.
            p.turn(Part::Body, -12).turn(Part::LegL, 12).turn(Part::LegR, 12);
            p.turn(Part::ArmL, 150).hands(figures::kOpenHand).face(figures::kBlink);
            break;
        case 3:  // knees bent, arms forward
            p.shift(Part::Body, 0, -3).turn(Part::LegL, 25).turn(Part::LegR, -25);
            p.stretch(Part::LegL, 1, 0.8).stretch(Part::LegR, 1, 0.8);
            p.turn(Part::ArmL, -70).turn(Part::ArmR, 70).hands(figures::kFist);
            p.face(figures::kWorried);
            break;
        case 4:  // both arms waving overhead
            // The uneven angles matter: mirrored, 160 and -140 become 140 and -160, so the higher
            // arm changes sides with the phase. With equal angles the arms would not move at all.
            p.turn(Part::ArmL, 160).turn(Part::ArmR, -140).hands(figures::kOpenHand);
            p.turn(Part::Head, -8).turn(Part::Body, -5).face(figures::kHappy);
            break;
        default:  // a hop
            // This assignment replaces the whole of p, so it has to stand before the turns and
            // stretches that build on it.
            p = poses::cheer();
            p.shift(Part::Body, 0, 3).turn(Part::LegL, 20).turn(Part::LegR, -20);
            p.stretch(Part::LegL, 1, 0.85).stretch(Part::LegR, 1, 0.85);
            break;
    }
    // Clapping is symmetrical, so its mirror image would be the same pose: -55 and 55 swap to 55
    // and -55, then change sign back to -55 and 55. Phase 1 therefore has the arms at 75 and -75
    // instead.
    if (pose == 1 && phase == 1)
        return Pose()
            .turn(Part::ArmL, 75)
            .turn(Part::ArmR, -75)
            .hands(figures::kOpenHand)
            .face(figures::kHappy);
    // Pose 3 is symmetrical too, with arms at -70 and 70 and legs at 25 and -25, so the bend is
    // followed by a cheer instead of a mirror image.
    if (pose == 3 && phase == 1)
        return poses::cheer().shift(Part::Body, 0, 1).face(figures::kCalm);
    // The hop's leg turns of 20 and -20 also mirror onto themselves; phase 1 goes to the ready
    // pose with the body shifted by -1.
    if (pose == 5 && phase == 1)
        return poses::ready().shift(Part::Body, 0, -1).face(figures::kHappy);
    return phase == 0 ? p : mirrored(p);
}

// A pose's index here is the number in its "Freeze_<n>" name, so add new ones at the end: one put
// in the middle would renumber all that follow. freezer() reads the length of the list and needs
// no change.
std::vector<Pose> freezePoses() {
    using figures::kBlink, figures::kCalm, figures::kFist, figures::kHappy, figures::kOpenHand,
        figures::kPanic, figures::kWorried;
    std::vector<Pose> f;
    // 0 hands on the head
    f.push_back(
        Pose().turn(Part::ArmL, -165).turn(Part::ArmR, 165).hands(kOpenHand).face(kWorried));
    // 1 standing on one leg, arms out
    f.push_back(Pose()
                    .turn(Part::LegR, -70)
                    .stretch(Part::LegR, 1, 0.75)
                    .turn(Part::ArmL, 80)
                    .turn(Part::ArmR, -80)
                    .hands(kOpenHand)
                    .face(kCalm));
    // 2 arms straight out, tipping
    f.push_back(Pose()
                    .turn(Part::Body, 10)
                    .turn(Part::LegL, -10)
                    .turn(Part::LegR, -10)
                    .turn(Part::ArmL, 90)
                    .turn(Part::ArmR, -90)
                    .hands(kOpenHand)
                    .face(kHappy));
    // 3 crouched, hugging the knees
    f.push_back(poses::slump().turn(Part::ArmL, -40).turn(Part::ArmR, 40).face(kPanic));
    // 4 pointing at the sky
    f.push_back(Pose()
                    .turn(Part::ArmR, -172)
                    .show(Part::ArmR, kOpenHand)
                    .turn(Part::Head, -12)
                    .shift(Part::Head, 0, 0.5)
                    .face(kHappy));
    // 5 arms folded
    f.push_back(Pose().turn(Part::ArmL, -62).turn(Part::ArmR, 62).hands(kFist).face(kBlink));
    // 6 a fighting stance
    f.push_back(Pose()
                    .shift(Part::Body, 0, -2)
                    .turn(Part::LegL, 28)
                    .turn(Part::LegR, -28)
                    .turn(Part::ArmL, 100)
                    .turn(Part::ArmR, -40)
                    .hands(kFist)
                    .face(kWorried));
    // 7 a shrug
    f.push_back(Pose()
                    .turn(Part::ArmL, 50)
                    .turn(Part::ArmR, -50)
                    .hands(kOpenHand)
                    .turn(Part::Head, 12)
                    .shift(Part::Body, 0, 0.5)
                    .face(kBlink));
    // 8, 9 leaning to the left, to the right
    Pose lean = Pose()
                    .turn(Part::Body, -14)
                    .turn(Part::LegL, 14)
                    .turn(Part::LegR, 14)
                    .turn(Part::Head, -6)
                    .turn(Part::ArmL, 20)
                    .face(kCalm);
    f.push_back(lean);
    // Index 9 is index 8 with the sides changed: the body goes from -14 to 14, the head from -6 to
    // 6, and the left arm at 20 becomes a right arm at -20.
    f.push_back(mirrored(lean));
    // 10, 11 a disco point, and the other way
    Pose disco = Pose()
                     .turn(Part::ArmL, 150)
                     .turn(Part::ArmR, -25)
                     .hands(kOpenHand)
                     .shift(Part::Body, 1, 0)
                     .turn(Part::Body, 8)
                     .turn(Part::LegL, -20)
                     .turn(Part::LegR, -8)
                     .face(kHappy);
    f.push_back(disco);
    // The pointing arm changes sides: left 150 and right -25 become left 25 and right -150, and
    // the body's sideways shift goes from 1 to -1.
    f.push_back(mirrored(disco));
    // 12, 13 twisting one way and the other
    Pose twist = Pose()
                     .turn(Part::Body, 10)
                     .turn(Part::LegL, -18)
                     .turn(Part::LegR, -18)
                     .turn(Part::ArmL, 70)
                     .turn(Part::ArmR, 60)
                     .hands(kFist)
                     .turn(Part::Head, -10)
                     .face(kHappy);
    f.push_back(twist);
    // Both arms turn the same way here, so left 70 and right 60 become left -60 and right -70,
    // sweeping the other way.
    f.push_back(mirrored(twist));
    return f;
}

std::vector<Pose> cutScenePoses() {
    using figures::kBlink, figures::kCalm, figures::kFist, figures::kHappy, figures::kOpenHand,
        figures::kPained, figures::kPanic, figures::kWorried;
    // Sized first and filled by index, so that poses that belong together can be written together,
    // as 8 with 11 and 9 with 10. A pose numbered 12 needs a larger size here, since operator[]
    // does not grow the vector. An index left unassigned would still become a movement, in the
    // default pose.
    std::vector<Pose> cs(12);
    cs[0] = poses::cheer();                                                              // landed
    cs[1] = Pose().turn(Part::ArmL, -35).turn(Part::ArmR, 35).hands(kFist).face(kCalm);  // set
    cs[2] = Pose()
                .turn(Part::ArmR, 140)
                .show(Part::ArmR, kOpenHand)
                .turn(Part::Head, 8)
                .face(kBlink);  // thinking, hand on the chin
    cs[3] = Pose().turn(Part::ArmR, -150).show(Part::ArmR, kOpenHand).face(kCalm);  // salute
    // 4, 5: a dance step to the left, to the right
    cs[4] = Pose()
                .turn(Part::ArmL, 130)
                .turn(Part::ArmR, 30)
                .hands(kOpenHand)
                .turn(Part::LegL, 30)
                .stretch(Part::LegL, 1, 0.9)
                .turn(Part::Body, -6)
                .face(kHappy);
    // Reads cs[4], so it has to follow that assignment. Left arm 130 and right arm 30 become -30
    // and -130, and the left leg at 30 becomes a right leg at -30, still 0.9 long.
    cs[5] = mirrored(cs[4]);
    // 6, 7: tapping out a signal: the hand down on the key, then up again
    cs[6] = Pose()
                .turn(Part::ArmR, 35)
                .show(Part::ArmR, kFist)
                .turn(Part::Head, 10)
                .shift(Part::Body, 0, -1)
                .face(kWorried);
    cs[7] = Pose().turn(Part::ArmR, -45).show(Part::ArmR, kOpenHand).face(kPanic);
    // 8, 11: hanging from strings, limp, then jerked up by one arm and one knee
    cs[8] = Pose()
                .turn(Part::ArmL, 120)
                .turn(Part::ArmR, -120)
                .hands(kOpenHand)
                .turn(Part::Head, 25)
                .shift(Part::Head, 0, -1)
                .turn(Part::LegL, 8)
                .turn(Part::LegR, 14)
                .face(kPained);
    cs[11] = Pose()
                 .turn(Part::ArmL, 170)
                 .turn(Part::ArmR, -40)
                 .hands(kOpenHand)
                 .turn(Part::LegR, -60)
                 .stretch(Part::LegR, 1, 0.8)
                 .turn(Part::Head, -15)
                 .shift(Part::Body, 0, 2)
                 .face(kPanic);
    // 9, 10: the other puppet: arms flung out, then knees up and arms down
    cs[9] = Pose()
                .turn(Part::ArmL, 95)
                .turn(Part::ArmR, -95)
                .hands(kOpenHand)
                .turn(Part::Head, -20)
                .face(kBlink);
    cs[10] = Pose()
                 .turn(Part::ArmL, 10)
                 .turn(Part::ArmR, -10)
                 .turn(Part::LegL, -55)
                 .turn(Part::LegR, 55)
                 .stretch(Part::LegL, 1, 0.8)
                 .stretch(Part::LegR, 1, 0.8)
                 .shift(Part::Body, 0, 3)
                 .face(kWorried);
    return cs;
}

// Keys the whole pose at frame 0 of the movement called name. The bones in who have to be those of
// the figure that was added to this same b.
void pose(armature::ArmatureBuilder& b, const figures::FigureBones& who, const std::string& name,
          const Pose& p) {
    // One frame: a character copies the pose the moment it is played.
    figures::keyPose(b.movement(name, 1, false), who, 0, p);
}

}  // namespace

armature::ArmatureBuilder freezer() {
    armature::ArmatureBuilder b("Freezer");
    figures::FigureBones who = figures::addFigure(b, figures::mannequinLook(), "");
    pose(b, who, "Step_Reset", poses::stand());
    // These bounds are fixed, unlike those of the two loops below. stepPose makes pose 5 in its
    // default branch, so a pose 6 needs a case of its own there and a larger bound here. The names
    // run from "Step0_0" to "Step5_1".
    for (int n = 0; n <= 5; ++n)
        for (int phase = 0; phase <= 1; ++phase)
            pose(b, who, "Step" + std::to_string(n) + "_" + std::to_string(phase),
                 stepPose(n, phase));
    std::vector<Pose> freeze = freezePoses();
    for (size_t n = 0; n < freeze.size(); ++n)
        pose(b, who, "Freeze_" + std::to_string(n), freeze[n]);
    // The number of movements follows the size of the vector, so 12 poses give "CS_0" to "CS_11".
    std::vector<Pose> cs = cutScenePoses();
    for (size_t n = 0; n < cs.size(); ++n)
        pose(b, who, "CS_" + std::to_string(n), cs[n]);
    return b;
}

}  // namespace actors

#pragma once

#include <array>
#include <initializer_list>

#include "tools/assetgen/armature/ArmatureBuilder.h"
#include "tools/assetgen/figures/Figure.h"
#include "tools/assetgen/figures/Rig.h"

namespace figures {

// A part's offset from its joint (pixels at detail 1, degrees clockwise) and what it shows.
struct PartPose {
    double x = 0, y = 0, rot = 0, sx = 1, sy = 1;
    int show = 0;
};

// A whole person's pose. The builders return the pose so that they chain:
// `Pose().turn(Part::ArmL, 150).face(kHappy)`.
class Pose {
  public:
    PartPose& operator[](Part p) { return parts_[index(p)]; }
    const PartPose& operator[](Part p) const { return parts_[index(p)]; }

    Pose& turn(Part p, double degreesClockwise);
    Pose& shift(Part p, double x, double y);
    Pose& stretch(Part p, double sx, double sy);
    Pose& show(Part p, int display);
    Pose& face(int expression) { return show(Part::Face, expression); }
    // Both hands show the same display.
    Pose& hands(int hand);

  private:
    std::array<PartPose, kPartCount> parts_{};
};

// Keys the pose on the person's bones at frame `fi` (only the listed parts when `only` is not
// empty). Offsets are scaled by the person's detail.
void keyPose(armature::Timeline& tl, const FigureBones& who, int fi, const Pose& pose,
             int ease = armature::ease::sineInOut, std::initializer_list<Part> only = {});

// Poses every person uses. Angles are clockwise on screen; a hanging arm turned clockwise swings
// its hand to the left of the picture.
namespace poses {

Pose stand();
// Chest up, head lifted: the top of a calm breath.
Pose breathe();
// Weight on one foot, knees pressed together, hands clasped in front: holding on.
Pose squirm(bool left);
// Legs crossed tight, bent forward, hands gripping: about to burst.
Pose cross(bool left);
// Mid-stride, `phase` 0 or 1 for the two strides.
Pose run(int phase);
// Thrown sideways: arms flung up, legs trailing (left: flying to the left).
Pose flung(bool left);
// Falling down a hole: arms straight up, legs kicking, mouth open.
Pose drop(int phase);
// Knees buckling, hands on the belly.
Pose buckle();
// Crouched on the ground, head in the hands.
Pose slump();
// Both arms shoving to one side (the player pushing someone out).
Pose shove(bool left);
// Both arms pushing down (the player sending someone down the floor hatch).
Pose pushDown();
// A hand over the eyes.
Pose facepalm();
// Arms up in the air, happy.
Pose cheer();
// Arms out, ready to catch: the player waiting.
Pose ready();

}  // namespace poses

}  // namespace figures

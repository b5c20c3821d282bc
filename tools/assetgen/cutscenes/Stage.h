#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/armature/ArmatureBuilder.h"
#include "tools/assetgen/figures/Figure.h"
#include "tools/assetgen/figures/Look.h"

namespace cutscenes {

// A picture for a prop: its name within the armature, size, pivot and painter.
struct Pic {
    std::string part;
    int width, height;
    armature::Pivot pivot;
    armature::Painter draw;
};

// A full-screen armature laid out in screen pixels: the game places it at the bottom centre of
// the 640 x 960 screen, so x runs from -80 to 80 and y from 0 to 240, one pixel being 4 design
// points whatever scale the game gives the armature (a root bone makes up the difference).
class Stage {
  public:
    static constexpr double kLeft = -80, kRight = 80, kTop = 240;
    // The floor line of the toilet and the height of the queue's front place.
    static constexpr double kFloor = 88, kFront = 92;

    // `armatureScale` is the scale the game draws the armature at; a `mirrored` stage is drawn
    // flipped by the game, so its writing is painted flipped to read the right way.
    Stage(std::string name, double armatureScale, bool mirrored = false);

    armature::ArmatureBuilder take() { return std::move(b_); }

    // A bone showing pictures; `hidden` keeps it off until a movement shows it.
    std::string prop(const std::string& bone, armature::Transform at, int z,
                     std::vector<Pic> displays, bool hidden = false,
                     const std::string& parent = "");
    // A bone without pictures that others hang on.
    std::string group(const std::string& bone, armature::Transform at,
                      const std::string& parent = "");
    // A person standing on the point `at` (the ground between the feet); its parts draw from
    // z + 1 to z + 7, the whole person moves with the bone `name`.
    figures::FigureBones actor(const std::string& name, const figures::Look& look,
                               armature::Transform at, int z, int detail = 1);
    // Writing on the stage, painted flipped on a mirrored stage.
    Pic text(const std::string& part, int width, int height, armature::Pivot pivot,
             armature::Painter draw) const;

    armature::Timeline& movement(const std::string& name, int frames, bool loop = false);

  private:
    armature::ArmatureBuilder b_;
    std::string root_ = "stage";
    bool mirrored_;
};

// Frames of the movements, from seconds.
inline int frames(double seconds) {
    return static_cast<int>(seconds * 60 + 0.5);
}

}  // namespace cutscenes

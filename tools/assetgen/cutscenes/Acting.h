#pragma once

#include <string>

#include "tools/assetgen/armature/ArmatureBuilder.h"
#include "tools/assetgen/figures/Pose.h"

// Small moves the cut-scenes are made of, written as keys of one movement.
namespace cutscenes::acting {

using armature::Timeline;
namespace ease = armature::ease;

// The bone is at (x, y) from its setup place at frame `fi`.
inline void at(Timeline& tl, const std::string& bone, int fi, double x, double y,
               int easing = ease::sineInOut) {
    tl.key(bone, fi).pos(x, y).easing(easing);
}

// Shows a hidden prop at `fi`, popping from nothing to a little too big to its size.
void popIn(Timeline& tl, const std::string& bone, int fi, int display = 0, double size = 1);
// Shrinks a prop away from `fi` and hides it.
void popOut(Timeline& tl, const std::string& bone, int fi, double size = 1);
// Rocks the bone by +-degrees every `step` frames from f0 to f1, ending upright.
void shake(Timeline& tl, const std::string& bone, int f0, int f1, double degrees, int step = 4);
// Jiggles the bone sideways by +-dx from f0 to f1, ending where it started (x0, y0).
void jitter(Timeline& tl, const std::string& bone, int f0, int f1, double x0, double y0, double dx,
            int step = 3);
// A thrown thing: from (x0, y0) at f0 over a bow `height` high to (x1, y1) at f1, turning.
void arc(Timeline& tl, const std::string& bone, int f0, int f1, double x0, double y0, double x1,
         double y1, double height, double turns = 0);
// Hides the bone at `fi` (and keeps it hidden).
inline void hideAt(Timeline& tl, const std::string& bone, int fi) {
    tl.key(bone, fi).hide().step();
}
inline void showAt(Timeline& tl, const std::string& bone, int fi, int display = 0) {
    tl.key(bone, fi).display(display);
}
// A person walking or running in place for the frames f0..f1, one stride every `stride` frames.
void strides(Timeline& tl, const figures::FigureBones& who, int f0, int f1, int stride = 8);

}  // namespace cutscenes::acting

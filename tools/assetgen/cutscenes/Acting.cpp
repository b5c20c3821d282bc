/*
 * Writes short runs of keys for one bone, or for a whole figure in strides, onto a timeline the
 * caller owns. The repeating moves stop before their last frame and then key it separately, so
 * they end exactly on time even when the step does not divide the span.
 */
#include "tools/assetgen/cutscenes/Acting.h"

#include <algorithm>

namespace cutscenes::acting {

void popIn(Timeline& tl, const std::string& bone, int fi, int display, double size) {
    tl.key(bone, fi).display(display).scale(0).easing(ease::quadOut);
    tl.key(bone, fi + 6).scale(size * 1.25).easing(ease::sineInOut);
    tl.key(bone, fi + 10).scale(size);
}

// The first key sets the scale to size outright, so pass the size the prop already has. It is
// hidden one frame after reaching zero.
void popOut(Timeline& tl, const std::string& bone, int fi, double size) {
    tl.key(bone, fi).scale(size).easing(ease::quadIn);
    tl.key(bone, fi + 6).scale(0);
    hideAt(tl, bone, fi + 7);
}

void shake(Timeline& tl, const std::string& bone, int f0, int f1, double degrees, int step) {
    int i = 0;
    for (int f = f0; f < f1; f += step, ++i)
        tl.key(bone, f).turn(i % 2 ? -degrees : degrees);
    tl.key(bone, f1).turn(0);
}

void jitter(Timeline& tl, const std::string& bone, int f0, int f1, double x0, double y0, double dx,
            int step) {
    int i = 0;
    for (int f = f0; f < f1; f += step, ++i)
        tl.key(bone, f).pos(x0 + (i % 2 ? -dx : dx), y0).easing(ease::linear);
    tl.key(bone, f1).pos(x0, y0);
}

void arc(Timeline& tl, const std::string& bone, int f0, int f1, double x0, double y0, double x1,
         double y1, double height, double turns) {
    int mid = (f0 + f1) / 2;
    tl.key(bone, f0).pos(x0, y0).turn(0).easing(ease::quadOut);
    // The peak lies height above the higher end, with half of the turning done: turns = 2 gives
    // 360 degrees here and 720 on landing.
    tl.key(bone, mid)
        .pos((x0 + x1) / 2, std::max(y0, y1) + height)
        .turn(turns * 180)
        .easing(ease::quadIn);
    tl.key(bone, f1).pos(x1, y1).turn(turns * 360);
}

void strides(Timeline& tl, const figures::FigureBones& who, int f0, int f1, int stride) {
    int phase = 0;
    for (int f = f0; f < f1; f += stride, phase ^= 1)
        figures::keyPose(tl, who, f, figures::poses::run(phase));
    // Uses the phase the loop would have used next, so the feet keep alternating into the last
    // key.
    figures::keyPose(tl, who, f1, figures::poses::run(phase));
}

}  // namespace cutscenes::acting

/*
 * Builds the armature of a selection screen with two mirrored sides, each a pedestal, a spotlight
 * and a label. The props are first placed on a Stage in their rest poses, then the single movement
 * Run animates them by name, so the names in both halves must agree. Run parts the curtains and
 * drops the banner, raises the pedestals, then brings in lights, labels and hint.
 */
#include "tools/assetgen/actors/CharacterSelect.h"

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"
#include "tools/assetgen/cutscenes/Captions.h"
#include "tools/assetgen/cutscenes/Props.h"
#include "tools/assetgen/cutscenes/Stage.h"

namespace actors {

namespace {

using armature::Transform;
using cutscenes::Pic;
using cutscenes::Stage;
namespace pal = art::pal;
namespace props = cutscenes::props;
namespace ease = armature::ease;

// The select layer puts the armature on the bottom edge at scale 2 and the two characters 150
// points below the screen's middle, a third of the half-width to either side.
constexpr double kSlotX = 320.0 / 3 / 4, kSlotY = (480.0 - 150) / 4;

Transform scaled(double x, double y, double sx, double sy) {
    Transform t = Transform::at(x, y);
    t.sx = sx;
    t.sy = sy;
    return t;
}

Pic hint(const Stage& s) {
    return s.text("hint", 64, 11, armature::kCentre, [](art::Canvas& c) {
        art::drawLabel(c, art::FontSize::Small, "TAP TO CHANGE", 32, 5, pal::white, pal::ink);
    });
}

}  // namespace

armature::ArmatureBuilder characterSelect() {
    Stage s("quorvel_sel", 2);
    // Starts with no height, matching the light's first key in Run. The props made with a trailing
    // true are the ones whose first key comes late and calls display(0).
    s.prop("spot_l", scaled(-kSlotX, Stage::kTop, 1, 0), 10, {props::spotlight(pal::blueLight)},
           true);
    s.prop("spot_r", scaled(kSlotX, Stage::kTop, 1, 0), 10, {props::spotlight(pal::pinkLight)},
           true);
    s.prop("pedestal_l", Transform::at(-kSlotX, kSlotY), 20, {props::pedestal(pal::blue)});
    s.prop("pedestal_r", Transform::at(kSlotX, kSlotY), 20, {props::pedestal(pal::pink)});
    // The slot height is 330 / 4 = 82.5, so the labels sit at 140.5 and the hint below at 58.5.
    s.prop("label_l", Transform::at(-kSlotX, kSlotY + 58), 30,
           {cutscenes::plaque(s, "label_l", "MEN", pal::blueLight)}, true);
    s.prop("label_r", Transform::at(kSlotX, kSlotY + 58), 30,
           {cutscenes::plaque(s, "label_r", "WOMEN", pal::pinkLight)}, true);
    s.prop("hint", Transform::at(0, kSlotY - 24), 30, {hint(s)}, true);
    s.prop("curtain_l", scaled(0, Stage::kTop, 3.5, 2.4), 40, {props::curtain(true)});
    s.prop("curtain_r", scaled(0, Stage::kTop, 3.5, 2.4), 40, {props::curtain(false)});
    s.prop("drape", scaled(0, Stage::kTop, 2, 2), 41, {props::drape()});
    s.prop("banner", Transform::at(0, 262), 42,
           {cutscenes::banner(s, "banner", "PICK YOUR PAIR", pal::red)});

    armature::Timeline& run = s.movement("Run", 90);
    run.key("curtain_l", 0).easing(ease::cubicOut);
    run.key("curtain_l", 40).posX(-64);
    run.key("curtain_r", 0).easing(ease::cubicOut);
    run.key("curtain_r", 40).posX(64);
    run.key("banner", 14).easing(ease::quadOut);
    // Position keys are offsets from the rest pose: from y 262 the banner drops to 204, then
    // settles through 208 to 205.
    run.key("banner", 34).posY(-58).easing(ease::sineInOut);
    run.key("banner", 40).posY(-54);
    run.key("banner", 46).posY(-57);
    for (const char* side : {"_l", "_r"}) {
        std::string ped = std::string("pedestal") + side, spot = std::string("spot") + side;
        std::string label = std::string("label") + side;
        run.key(ped, 0).posY(-40);
        // Repeats the value of frame 0 to hold the pedestal down until 24; without it the rise
        // would begin at once.
        run.key(ped, 24).posY(-40).easing(ease::quadOut);
        run.key(ped, 52).posY(0);
        run.key(spot, 50).display(0).scale(1, 0).easing(ease::quadOut);
        run.key(spot, 62).scale(1, 1.75);
        // The label grows to 1.2 and falls back to 1, a small overshoot once the light has begun
        // to open.
        run.key(label, 58).display(0).scale(0).easing(ease::quadOut);
        run.key(label, 66).scale(1.2);
        run.key(label, 70).scale(1);
    }
    run.key("hint", 70).display(0).scale(0.2).easing(ease::quadOut);
    run.key("hint", 78).scale(1);
    // Frames run from 0 to 89, so this holds the hint at full size to the last one.
    run.key("hint", 89).scale(1);
    return s.take();
}

}  // namespace actors

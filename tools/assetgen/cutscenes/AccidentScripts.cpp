// The fail events where nobody went through a door: a clock ran out and it was too late, or the
// person was pushed down the floor hatch.
#include <algorithm>

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/cutscenes/Acting.h"
#include "tools/assetgen/cutscenes/Captions.h"
#include "tools/assetgen/cutscenes/EventScripts.h"
#include "tools/assetgen/cutscenes/Props.h"
#include "tools/assetgen/figures/Look.h"

namespace cutscenes::scripts {

namespace {

using armature::Transform;
using figures::FigureBones;
using figures::keyPose;
using figures::Part;
namespace poses = figures::poses;
namespace pal = art::pal;
using namespace acting;

constexpr art::Rgba kPee{250, 224, 96, 230};
constexpr art::Rgba kWater{120, 190, 255, 230};

// The person in close-up at the middle of the screen, twice the size of the queue.
constexpr double kCloseX = 0, kCloseY = 40, kCloseSize = 1.6;

// In group 2 the variant is the creature, so it picks the look. For the other groups it only picks
// which accident happens, and the look is fixed at 0.
const figures::Look& lookOf(const FailEvent& e) {
    return e.group == 2 ? figures::characterLook(2, e.variant) : figures::characterLook(e.group, 0);
}

// Holding on, swaying from foot to foot faster and faster until frame `until`.
void holdingOn(armature::Timeline& run, const FigureBones& who, int until) {
    // The step shrinks before it is added, so for until = 40 the keys fall on frames 0, 11, 21, 30
    // and 38: squirming before frame 20, legs crossed after it. Frame until itself gets no key
    // here; the caller writes the pose that follows. Without the floor of 5 the step would reach 0
    // at frame 66 and a longer run would never end.
    int step = 12;
    bool left = true;
    for (int f = 0; f < until; f += step, left = !left) {
        keyPose(run, who, f, f < until / 2 ? poses::squirm(left) : poses::cross(left));
        step = std::max(5, step - 1);
    }
}

void tooLate(Stage& s, armature::Timeline& run, const FigureBones& who, art::Rgba colour) {
    // A jolt, the knees give, and the puddle spreads.
    holdingOn(run, who, 40);
    // Takes over on the frame where holdingOn stopped. The body is shifted by 2 for the jolt, and
    // the knees have given way by frame 50.
    keyPose(run, who, 40, poses::cross(true).shift(Part::Body, 0, 2).face(figures::kPanic),
            acting::ease::quadIn);
    keyPose(run, who, 50, poses::buckle());
    keyPose(run, who, 90, poses::buckle().face(figures::kBlink));
    keyPose(run, who, 120, poses::slump());
    s.prop("puddle", Transform::at(kCloseX, kCloseY + 1), 25, {props::puddle(colour, 48)}, true);
    // The puddle was set up hidden, so this key has to choose its picture as well as its starting
    // size. It appears two frames before the buckle is complete and goes on spreading until frame
    // 110.
    run.key("puddle", 48).display(0).scale(0.1, 0.3).easing(acting::ease::quadOut);
    run.key("puddle", 110).scale(1.3, 1.1);
    s.prop("drop", Transform::at(kCloseX + 13, kCloseY + 52), 60, {props::drop(pal::blueLight)},
           true);
    popIn(run, "drop", 30);
    // Prop positions are offsets from the place given at setup and y grows upwards, so the drop
    // slides 8 down before it is hidden one frame later.
    run.key("drop", 60).posY(-8);
    hideAt(run, "drop", 61);
}

void rocket(Stage& s, armature::Timeline& run, const FigureBones& who) {
    // Too much pressure: a green blast, and off he goes through the roof.
    holdingOn(run, who, 44);
    keyPose(run, who, 44, poses::buckle().face(figures::kPanic));
    // The two drop poses alternate every 8 frames to make the limbs flail, while the separate keys
    // of bone a carry the whole figure upwards.
    keyPose(run, who, 54, poses::drop(0), acting::ease::linear);
    keyPose(run, who, 62, poses::drop(1), acting::ease::linear);
    keyPose(run, who, 70, poses::drop(0), acting::ease::linear);
    // Repeats the starting position to hold him still until frame 50. Without it the rise would be
    // spread over all the frames since the key at 0.
    run.key("a", 50).pos(kCloseX, kCloseY).easing(acting::ease::quadIn);
    run.key("a", 100).pos(kCloseX + 10, 280).turn(30);
    const art::Rgba gas{150, 200, 90, 255};
    s.prop("blast", Transform::at(kCloseX, kCloseY + 6), 25, {props::cloud(gas, 60, 30, 1)}, true);
    // The blast starts two frames before lift-off. It overshoots to 1.75 at frame 54, settles at
    // 1.4 by frame 58 and then swells to 1.8; the second cloud starts just as the first one peaks.
    popIn(run, "blast", 48, 0, 1.4);
    run.key("blast", 100).scale(1.8).posY(6);
    s.prop("blast2", Transform::at(kCloseX - 20, kCloseY + 16), 26, {props::cloud(gas, 40, 22, 2)},
           true);
    popIn(run, "blast2", 54);
    run.key("blast2", 110).pos(-12, 20).scale(1.5);
}

void faint(Stage& s, armature::Timeline& run, const FigureBones& who) {
    // She goes stiff and topples over; her soul drifts off.
    holdingOn(run, who, 40);
    keyPose(run, who, 44, poses::stand().face(figures::kPained), acting::ease::quadIn);
    // Pins her upright at frame 44, so that the fall takes only the 26 frames up to 70 and not the
    // whole time since frame 0. The key at 76 then lets her rock back from 90 to 88 degrees.
    run.key("a", 44).pos(kCloseX, kCloseY).turn(0).easing(acting::ease::quadIn);
    run.key("a", 70).pos(kCloseX - 28, kCloseY + 6).turn(90).easing(acting::ease::quadOut);
    run.key("a", 76).pos(kCloseX - 28, kCloseY + 8).turn(88);
    s.prop("soul", Transform::at(kCloseX + 10, kCloseY + 14), 60, {props::soul()}, true);
    // The soul waits until she is lying still. It climbs by about 20 between keys while x and the
    // turn change sides, and it is still drifting when the movement ends.
    run.key("soul", 80).display(0).scale(0.3).easing(acting::ease::sineOut);
    run.key("soul", 100).pos(-4, 20).scale(1.6).turn(-10);
    run.key("soul", 120).pos(4, 40).scale(1.6).turn(10);
    run.key("soul", 149).pos(-2, 64).scale(1.6).turn(-5);
}

// Each branch continues from frame 36, where holdingOn stops, and has its own props. Creatures 0
// to 2 have their own cases, and any other value plays the dog.
void creatureAccident(Stage& s, armature::Timeline& run, const FigureBones& who, int creature) {
    holdingOn(run, who, 36);
    switch (creature) {
        case 0: {  // the slime melts into a puddle of itself
            keyPose(run, who, 36, poses::buckle());
            run.key("a", 36).pos(kCloseX, kCloseY).scale(kCloseSize).easing(acting::ease::quadIn);
            // Nearly doubles the width while the height drops to 0.15, flattening the slime. Its
            // puddle starts at frame 70, before the body is quite flat, so that one seems to turn
            // into the other.
            run.key("a", 100).pos(kCloseX, kCloseY).scale(kCloseSize * 1.9, 0.15);
            s.prop("puddle", Transform::at(kCloseX, kCloseY + 1), 25,
                   {props::puddle({96, 206, 86, 255}, 48)}, true);
            run.key("puddle", 70).display(0).scale(0.4).easing(acting::ease::quadOut);
            run.key("puddle", 110).scale(1.4, 1.2);
            break;
        }
        case 1: {  // the ghost swells up and bursts
            keyPose(run, who, 36, poses::cross(true));
            run.key("a", 36).pos(kCloseX, kCloseY).scale(kCloseSize).easing(acting::ease::quadIn);
            // Grows by a fifteenth of the close-up size every 4 frames, with 0.05 added on every
            // second key to make the swelling tremble: 1.71 at frame 40, 1.86 at 44, 2.77 at 80.
            // The divisor must stay a double, as integer division would give no growth at all.
            for (int f = 40; f < 84; f += 4)
                run.key("a", f).scale(kCloseSize * (1 + (f - 36) / 60.0) + (f % 8 ? 0.05 : 0));
            run.key("a", 86).scale(0).step();
            s.prop("burst", Transform::at(kCloseX, kCloseY + 30), 40,
                   {props::cloud({168, 120, 220, 255}, 70, 40, 2)}, true);
            popIn(run, "burst", 86, 0, 1.3);
            s.prop("pop", Transform::at(kCloseX, kCloseY + 34), 41, {props::impact(0)}, true);
            popIn(run, "pop", 84, 0, 2);
            // The size passed here matches the 2 given to popIn, otherwise the star would jump in
            // size as it starts to shrink.
            popOut(run, "pop", 110, 2);
            break;
        }
        case 2: {  // the alien calls its ship and is lifted away, leaving a puddle
            s.prop("beam", Transform::at(kCloseX, Stage::kTop), 20, {props::beam(120)}, true);
            run.key("beam", 40).display(0).scale(0.2, 1).easing(acting::ease::quadOut);
            run.key("beam", 52).scale(1.6, 1.7);
            // The same scale as at frame 52 keeps the beam wide open for the whole lift, which
            // ends on this frame; only then does it narrow to nothing.
            run.key("beam", 130).scale(1.6, 1.7);
            run.key("beam", 140).scale(0, 1.7);
            keyPose(run, who, 40, poses::cheer().face(figures::kPanic));
            run.key("a", 50).pos(kCloseX, kCloseY).scale(kCloseSize).easing(acting::ease::quadIn);
            run.key("a", 130).pos(kCloseX, 200).scale(0.3).turn(20);
            s.prop("puddle", Transform::at(kCloseX, kCloseY + 1), 25, {props::puddle(kPee, 40)},
                   true);
            run.key("puddle", 50).display(0).scale(0.2).easing(acting::ease::quadOut);
            run.key("puddle", 100).scale(1.2);
            break;
        }
        default: {  // the dog cannot wait and is rather pleased about it
            keyPose(run, who, 40, poses::buckle().face(figures::kBlink));
            keyPose(run, who, 80, poses::cheer());
            keyPose(run, who, 90, poses::cheer().turn(Part::Head, 15));
            keyPose(run, who, 100, poses::cheer().turn(Part::Head, -15));
            keyPose(run, who, 110, poses::cheer());
            s.prop("puddle", Transform::at(kCloseX, kCloseY + 1), 25, {props::puddle(kPee, 48)},
                   true);
            run.key("puddle", 46).display(0).scale(0.1).easing(acting::ease::quadOut);
            run.key("puddle", 100).scale(1.3, 1.1);
            s.prop("heart", Transform::at(kCloseX + 18, kCloseY + 60), 60, {props::heart()}, true);
            popIn(run, "heart", 90);
            run.key("heart", 140).posY(10);
            break;
        }
    }
}

}  // namespace

void timeOut(Stage& s, const FailEvent& e) {
    FigureBones who = s.actor("a", lookOf(e), {}, 30);
    armature::Timeline& run = s.movement("Run", 150);
    // The actor is set up without an offset, so the pos keys of bone a are stage coordinates,
    // unlike those of the props.
    run.key("a", 0).pos(kCloseX, kCloseY).scale(kCloseSize);
    const char* words = "TOO LATE...";
    if (e.group == 2) {
        creatureAccident(s, run, who, e.variant);
        static const char* const kWords[] = {"MELTED!", "POP!", "GONE HOME!", "GOOD BOY?"};
        // The remainder keeps the index inside the four entries; their order must match the cases
        // of creatureAccident.
        words = kWords[e.variant % 4];
    } else if (e.variant == 0) {
        // Variant 0 is shared by groups 0 and 1, so it is tested before the group. Variant 1 then
        // splits into the rocket and the faint.
        tooLate(s, run, who, kPee);
    } else if (e.group == 0) {
        rocket(s, run, who);
        words = "KABOOM!";
    } else {
        faint(s, run, who);
        words = "SO CLOSE...";
    }
    addHeadline(s, words, pal::yellow, 190);
    // Late enough for each accident to have played its main beat, and it leaves over 40 frames to
    // read the words once they have settled.
    popIn(run, "caption", 96);
}

void downTheHatch(Stage& s, const FailEvent& e) {
    // Shoved down the floor hatch: a fall, a splash, and bubbles coming up.
    s.prop("hatch", Transform::at(0, 68), 10, {props::hatch(false), props::hatch(true)});
    FigureBones who = s.actor("a", lookOf(e), {}, 30);
    s.prop("splash", Transform::at(0, 64), 40, {props::splash(kWater)}, true);
    s.prop("bubble", Transform::at(6, 76), 41, {bubble(s, "bubble", "GLUG GLUG")}, true);
    addHeadline(s, "SPLASH!", pal::blueLight, 190);

    armature::Timeline& run = s.movement("Run", 150);
    // Shows the second of the two hatch pictures from the first frame; the key at 120 goes back to
    // the first.
    run.key("hatch", 0).display(1);
    run.key("a", 0).pos(0, 120).scale(1.2).easing(acting::ease::quadIn);
    keyPose(run, who, 0, poses::drop(0), acting::ease::linear);
    keyPose(run, who, 8, poses::drop(1), acting::ease::linear);
    keyPose(run, who, 16, poses::drop(0), acting::ease::linear);
    keyPose(run, who, 24, poses::drop(1), acting::ease::linear);
    // Falling from 120 to 62 while shrinking from 1.2 to 0.45 reads as depth. One frame later the
    // scale drops to 0, just after the splash has begun to cover the spot.
    run.key("a", 28).pos(0, 62).scale(0.45).turn(20);
    run.key("a", 29).scale(0).step();
    popIn(run, "splash", 28, 0, 1.3);
    run.key("splash", 50).posY(4).scale(1.4);
    popOut(run, "splash", 60, 1.4);
    popIn(run, "caption", 40);
    popIn(run, "bubble", 80);
    // Starts on frame 90, where the pop-in of the bubble has its last key, so the wobble does not
    // disturb the growth.
    jitter(run, "bubble", 90, 140, 0, 0, 1, 6);
    run.key("hatch", 120).display(0).step();
}

}  // namespace cutscenes::scripts

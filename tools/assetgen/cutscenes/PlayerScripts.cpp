// Group 5: the player's own character is the one who fails, one cut-scene per character type.
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/cutscenes/Acting.h"
#include "tools/assetgen/cutscenes/Captions.h"
#include "tools/assetgen/cutscenes/EventScripts.h"
#include "tools/assetgen/cutscenes/Props.h"
#include "tools/assetgen/figures/Look.h"

namespace cutscenes::scripts {

namespace {

using armature::Timeline;
using armature::Transform;
using figures::FigureBones;
using figures::keyPose;
using figures::Part;
namespace poses = figures::poses;
namespace pal = art::pal;
using namespace acting;

constexpr double kGround = 52;

int detailOf(int type) {
    return type == 0 ? 1 : 2;
}

void slip(Stage& s) {
    // The attendant mops up, steps in the wet and goes flying.
    s.prop("sign", Transform::at(-44, kGround), 20, {props::wetSign(s)});
    // Centred on x = 6 and 50 wide, the puddle spans -19 to 31, so the walk below, which ends at x
    // = 14, stops on it. Move one and the other has to follow.
    s.prop("wet", Transform::at(6, kGround), 15, {props::puddle({150, 210, 255, 200}, 50)});
    FigureBones who = s.actor("a", figures::playerLook(0), {}, 30);
    s.prop("bucket", {}, 50, {props::bucket()});
    s.prop("dizzy", {}, 55, {props::dizzy()}, true);
    addHeadline(s, "OOPS!", pal::yellow);
    Timeline& run = s.movement("Run", 160);
    run.key("a", 0).pos(90, kGround).scale(1.4).easing(ease::linear);
    run.key("a", 40).pos(14, kGround).easing(ease::quadOut);
    strides(run, who, 0, 40, 7);
    keyPose(run, who, 44, poses::flung(false).face(figures::kPanic));
    run.key("a", 46).pos(10, kGround + 16).turn(-100).easing(ease::quadIn);
    run.key("a", 66).pos(2, kGround + 4).turn(-95);
    keyPose(run, who, 70, poses::stand().face(figures::kPained).hands(figures::kOpenHand));
    // The bucket flies off his hand and lands on his head.
    run.key("bucket", 0).pos(100, kGround + 10).easing(ease::linear);
    // Bucket and actor both move 76 to the left in the same 40 frames, 100 to 24 and 90 to 14. The
    // equal span and the linear easing of both are what make the bucket look carried, at a steady
    // distance of 10.
    run.key("bucket", 40).pos(24, kGround + 10);
    arc(run, "bucket", 46, 84, 24, kGround + 10, -36, kGround + 6, 50, 1);
    run.key("dizzy", 90).display(0).pos(-36, kGround + 20);
    run.key("dizzy", 159).pos(-36, kGround + 20);
    popIn(run, "caption", 70);
}

void brokenTime(Stage& s) {
    // The timekeeper's great clock runs wild and bursts its springs.
    s.prop("clock", Transform::at(0, 168), 20, {props::clockFace()});
    // The hands hang on the clock's bone, so their (0, 0) is the middle of the face, and the shake
    // and the final tilt of the clock carry them along without extra keys.
    s.prop("hour", Transform::at(0, 0), 21, {props::clockHand(12, pal::ink)}, false, "clock");
    s.prop("minute", Transform::at(0, 0), 22, {props::clockHand(17, pal::red)}, false, "clock");
    for (int i = 0; i < 3; ++i)
        s.prop("spring" + std::to_string(i), Transform::at(0, 168), 25, {props::spring()}, true);
    FigureBones who = s.actor("a", figures::playerLook(1), {}, 30, detailOf(1));
    addHeadline(s, "TIME'S UP!", pal::yellowLight, 214);
    Timeline& run = s.movement("Run", 160);
    run.key("a", 0).pos(0, kGround).scale(1.4);
    keyPose(run, who, 0, poses::ready());
    keyPose(run, who, 30, poses::cheer().face(figures::kPanic));
    keyPose(run, who, 90, poses::facepalm());
    keyPose(run, who, 159, poses::facepalm().turn(Part::Head, -8));
    // 1440 is four full turns and -2880 is eight the other way, so the hands race in opposite
    // directions and end pointing where they began.
    run.key("hour", 0).turn(0).easing(ease::quadIn);
    run.key("hour", 80).turn(1440);
    run.key("minute", 0).turn(0).easing(ease::quadIn);
    run.key("minute", 80).turn(-2880);
    shake(run, "clock", 40, 80, 6, 3);
    // Keys are offsets from the place a prop was given, not stage positions: the clock rests at y
    // = 168, so posY(-4) leaves it at 164. Frame 82 comes after the shake has ended, so the two do
    // not move the clock at once.
    run.key("clock", 82).turn(-12).posY(-4);
    for (int i = 0; i < 3; ++i) {
        std::string sp = "spring" + std::to_string(i);
        run.key(sp, 80).display(0);
        // The factor i - 1 is -1, 0 and 1: one spring flies 50 to the left, one comes straight
        // down and one flies 50 to the right. They end 120 below the clock's centre, at y = 48,
        // near the floor line.
        arc(run, sp, 80, 130, 0, 0, (i - 1) * 50.0, -120, 30, i - 1);
    }
    popIn(run, "caption", 96);
}

void chase(Stage& s) {
    // The cat forgets the queue: a rolling toilet roll is far more interesting.
    s.prop("roll", {}, 25, {props::roll()});
    s.prop("trail", Transform::at(-70, kGround + 4), 24, {props::paperTrail(120)}, true);
    FigureBones who = s.actor("a", figures::playerLook(2), {}, 30, detailOf(2));
    s.prop("heart", {}, 60, {props::heart()}, true);
    addHeadline(s, "MEOW?", pal::orange);
    Timeline& run = s.movement("Run", 160);
    run.key("roll", 0).pos(-70, kGround + 5).turn(0).easing(ease::sineOut);
    run.key("roll", 80).pos(50, kGround + 5).turn(1080);
    // The trail is 120 long, pivots at its left end and rests at x = -70, where the roll starts.
    // Growing in x from 0 to 1 over the same 80 frames, with the same easing as the roll's 120 of
    // travel, keeps its free end at the roll.
    run.key("trail", 0).display(0).scale(0, 1).easing(ease::sineOut);
    run.key("trail", 80).scale(1, 1);
    run.key("a", 0).pos(-100, kGround).scale(1.4).easing(ease::linear);
    run.key("a", 56).pos(10, kGround);
    strides(run, who, 0, 56, 6);
    // The leap takes over at the frame and place where the run ends, so the cat does not jump from
    // one spot to another. It lands at x = 46, just short of x = 50, where the roll came to rest
    // four frames earlier.
    arc(run, "a", 56, 84, 10, kGround, 46, kGround, 30);
    keyPose(run, who, 60, poses::cheer().face(figures::kHappy));
    keyPose(run, who, 84, poses::slump().face(figures::kHappy));
    run.key("a", 90).pos(46, kGround).turn(0);
    run.key("heart", 96).display(0).pos(46, kGround + 46).scale(0.5).easing(ease::quadOut);
    run.key("heart", 130).pos(50, kGround + 60).scale(1.2);
    popIn(run, "caption", 100);
}

// The visitor's saucer, three ways (picked by the script): abducting the toilet, crashing, or
// zapping the one who failed.
void saucer(Stage& s) {
    s.prop("toilet", Transform::at(0, kGround), 20, {props::toilet()});
    s.prop("beam", {}, 30, {props::beam(100)}, true);
    s.prop("ship", {}, 40, {props::saucer(false), props::saucer(true)});
    s.prop("smoke", Transform::at(-8, 6), 45, {props::cloud(pal::grey, 30, 16, 2)}, true, "ship");
    s.prop("boom", Transform::at(30, kGround + 6), 50, {props::impact(1)}, true);
    s.prop("caption", Transform::at(0, 210), 80,
           {caption(s, "abducted", "ABDUCTED!", pal::greenLight, 2),
            caption(s, "crash", "CRASH!", pal::orange, 2),
            caption(s, "zap", "ZAP!", pal::yellowLight, 2)},
           true);
    auto abduct = [&](Timeline& run) {
        run.key("ship", 0).pos(-120, 220).easing(ease::quadOut);
        run.key("ship", 40).pos(0, 170);
        run.key("beam", 44).display(0).pos(0, 164).scale(0.2, 1.1).easing(ease::quadOut);
        run.key("beam", 54).scale(1.2, 1.1);
        run.key("toilet", 56).posY(0).easing(ease::quadIn);
        run.key("toilet", 110).posY(104).scale(0.3);
        run.key("toilet", 111).scale(0).step();
        run.key("beam", 112).scale(1.2, 1.1);
        run.key("beam", 118).scale(0, 1.1);
        run.key("ship", 120).pos(0, 170).easing(ease::quadIn);
        run.key("ship", 150).pos(140, 240);
        popIn(run, "caption", 100, 0);
    };
    // Both movements get the same keys, so playing "Run" without a number shows the same scene as
    // "Run_0".
    abduct(s.movement("Run", 180));
    abduct(s.movement("Run_0", 180));
    Timeline& crash = s.movement("Run_1", 180);
    crash.key("ship", 0).pos(-110, 210).easing(ease::linear);
    // A straight descent with an alternating 6 and -6 on top gives the wobble: at f = 10 the ship
    // is at (-94, 207), turned 12, and at f = 20 at (-78, 186), turned -8.
    for (int f = 10; f < 80; f += 10)
        crash.key("ship", f)
            .pos(-110 + f * 1.6, 210 - f * 0.9 + (f % 20 ? 6 : -6))
            .turn(f % 20 ? 12 : -8);
    crash.key("ship", 30).display(1);
    crash.key("ship", 84).pos(30, kGround + 8).turn(28).easing(ease::quadIn);
    // One smoke prop serves for the whole trail of puffs: it grows and rises for 19 frames, then
    // starts again small on the next. The last round runs from 150 to 169.
    for (int f = 30; f < 170; f += 20) {
        crash.key("smoke", f).display(0).scale(0.4).posY(0).easing(ease::sineOut);
        crash.key("smoke", f + 19).scale(1.4).posY(20);
    }
    popIn(crash, "boom", 84, 0, 1.6);
    popOut(crash, "boom", 100, 1.6);
    popIn(crash, "caption", 90, 1);
    // The beam lands on the middle of the screen 1.8 s after the event appears, while the marks
    // of the one zapped blink there.
    Timeline& zap = s.movement("Run_2", 180);
    zap.key("ship", 0).pos(0, 260).easing(ease::quadOut);
    zap.key("ship", 40).pos(0, 180);
    for (int f = 40; f < 170; f += 20)
        zap.key("ship", f).posY(f % 40 ? 183 : 180);
    const int hit = atScriptTime(1.8);
    // The times count from hit: the beam opens four frames early so that it has its full width on
    // the hit itself, when the caption comes too. To shift the zap, change hit alone.
    zap.key("beam", hit - 4).display(0).pos(0, 174).scale(0.2, 0.55).easing(ease::quadOut);
    zap.key("beam", hit).scale(1.2, 0.55);
    zap.key("beam", hit + 21).scale(1.2, 0.55);
    zap.key("beam", hit + 27).scale(0, 0.55);
    popIn(zap, "caption", hit, 2);
}

}  // namespace

// The variant is not read here: the three ways of the saucer are movements of one armature, not
// events of their own. Type 3 takes the default branch.
void playerEvent(Stage& s, const FailEvent& e) {
    switch (e.type) {
        case 0:
            slip(s);
            break;
        case 1:
            brokenTime(s);
            break;
        case 2:
            chase(s);
            break;
        default:
            saucer(s);
            break;
    }
}

}  // namespace cutscenes::scripts

// Groups 3 and 4: mishaps of the queue itself, whichever way the wrong tap went.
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
using props::DoorState;
namespace poses = figures::poses;
namespace pal = art::pal;
using namespace acting;

// The stage holds only the wind and what it moves; like storm and flushed, this scene places no
// actor.
void whoosh(Stage& s) {
    // (3, 0, 0): the failing character dashes in from the right and out again; the wind of it
    // unrolls a toilet roll along the floor.
    s.prop("lines", Transform::at(0, 74), 20, {props::speedLines()}, true);
    s.prop("dust", Transform::at(40, 66), 30, {props::cloud(pal::creamDark, 30, 14)}, true);
    s.prop("trail", Transform::at(80, 62), 24, {props::paperTrail(120)}, true);
    s.prop("roll", Transform::at(80, 64), 25, {props::roll()});
    addHeadline(s, "WHOOSH!", pal::white);
    Timeline& run = s.movement("Run", 150);
    showAt(run, "lines", 0);
    run.key("lines", 0).posX(60).easing(ease::linear);
    run.key("lines", 90).posX(-60);
    hideAt(run, "lines", 91);
    popIn(run, "dust", 40, 0, 1.2);
    run.key("dust", 70).posX(-10).scale(1.6);
    popOut(run, "dust", 76, 1.6);
    run.key("roll", 30).posX(0).turn(0).easing(ease::cubicOut);
    run.key("roll", 110).posX(-120).turn(-1440);
    run.key("trail", 30).display(0).scale(0, 1).easing(ease::cubicOut);
    // The trail pivots at its left end, so a scale of -1 in x lays its 120 out to the left.
    // Frames, easing and distance match the roll's, which keeps the paper's end at the roll.
    run.key("trail", 110).scale(-1, 1);
    popIn(run, "caption", 44);
}

void storm(Stage& s) {
    // (3, 1, 0): the character trudges back in under a cloud of its own.
    s.prop("cloud", Transform::at(0, 176), 30, {props::cloud(pal::greyDark, 76, 30, 1)}, true);
    // The cloud is 30 high around y = 176, so its lower edge, at about 161, covers the tops of the
    // rain at 164 and of the bolt at 162. For that it needs the highest layer number of the three.
    s.prop("rain", Transform::at(0, 164), 20, {props::rain()}, true);
    s.prop("bolt", Transform::at(6, 162), 25, {props::lightning()}, true);
    addHeadline(s, "WHAT A DAY...", pal::greyLight, 214);
    Timeline& run = s.movement("Run", 180);
    popIn(run, "cloud", 10, 0, 1.2);
    // Each round lowers the rain by 20 in 19 frames and starts again at the top on the next. The
    // last round begins at 160 and ends at 179, the movement's last frame.
    for (int f = 20; f < 170; f += 20) {
        run.key("rain", f).display(0).posY(0).easing(ease::linear);
        run.key("rain", f + 19).posY(-20);
    }
    for (int f : {70, 110, 150}) {
        showAt(run, "bolt", f);
        hideAt(run, "bolt", f + 6);
        jitter(run, "cloud", f, f + 12, 0, 0, 2);
    }
    popIn(run, "caption", 120);
}

void flushed(Stage& s) {
    // (3, 2, 0): the floor hatch becomes a whirlpool and swallows what the queue dropped.
    s.prop("pool", Transform::at(0, 68), 10, {props::whirlpool()}, true);
    const Pic things[] = {props::shoe(), props::roll(), props::handbag()};
    // Each thing hangs on a group at the pool's centre, at a distance of 26, 21 or 16. Turning the
    // group makes the thing circle, and scaling the group to 0 draws it into the middle.
    for (int i = 0; i < 3; ++i) {
        std::string orbit = "orbit" + std::to_string(i);
        s.group(orbit, Transform::at(0, 68));
        s.prop("thing" + std::to_string(i), Transform::at(26 - i * 5, 0), 20, {things[i]}, false,
               orbit);
    }
    addHeadline(s, "FLUSHED!", pal::blueLight);
    Timeline& run = s.movement("Run", 150);
    popIn(run, "pool", 0, 0, 1.3);
    for (int f = 20; f < 150; f += 20)
        run.key("pool", f).scale(f % 40 ? 1.25 : 1.35);
    for (int i = 0; i < 3; ++i) {
        std::string orbit = "orbit" + std::to_string(i), thing = "thing" + std::to_string(i);
        run.key(orbit, 0).turn(i * 120.0).scale(1).easing(ease::quadIn);
        // -900 is two and a half turns. The end frames are 130, 120 and 110, so the innermost
        // thing goes under first.
        run.key(orbit, 130 - i * 10).turn(i * 120.0 - 900).scale(0, 0);
        run.key(thing, 0).turn(0).easing(ease::linear);
        run.key(thing, 130 - i * 10).turn(720).scale(0.2);
    }
    popIn(run, "caption", 60);
}

void pingPong(Stage& s) {
    // (4, 2, 0): a creature sent to a door, bounced from one door to the other and down.
    for (bool women : {false, true})
        s.prop(women ? "door_w" : "door_m", Transform::at(women ? 62 : -62, Stage::kFloor), 20,
               {props::door(women, DoorState::Closed), props::door(women, DoorState::Ajar)});
    s.prop("hatch", Transform::at(0, 68), 10, {props::hatch(false), props::hatch(true)});
    FigureBones who = s.actor("a", figures::characterLook(2, 0), {}, 30);
    s.prop("splash", Transform::at(0, 64), 40, {props::splash({120, 190, 255, 230})}, true);
    addHeadline(s, "NOT FOR YOU!", pal::greenLight);
    Timeline& run = s.movement("Run", 180);
    run.key("a", 0).pos(0, Stage::kFront).easing(ease::quadIn);
    keyPose(run, who, 0, poses::flung(true), ease::linear);
    // The creature stops at x = -44, by the door at -62, on frame 20, and the door goes ajar on
    // that same frame, for six frames. Frame 44 does the same on the right. If a bounce is moved,
    // its door keys must move with it.
    run.key("a", 20).pos(-44, Stage::kFront + 4).turn(-20);
    run.key("door_m", 20).display(1).step();
    run.key("door_m", 26).display(0);
    keyPose(run, who, 22, poses::flung(false), ease::linear);
    run.key("a", 44).pos(44, Stage::kFront + 10).turn(20);
    run.key("door_w", 44).display(1).step();
    run.key("door_w", 50).display(0);
    keyPose(run, who, 46, poses::drop(0), ease::linear);
    run.key("hatch", 50).display(1);
    run.key("a", 70).pos(0, 110).turn(0).easing(ease::quadIn);
    keyPose(run, who, 76, poses::drop(1), ease::linear);
    run.key("a", 90).pos(0, 64).scale(0.5).turn(15);
    // The creature vanishes the frame after it reaches the hatch, just as the splash, on a higher
    // layer, pops up over it.
    run.key("a", 91).scale(0).step();
    popIn(run, "splash", 90, 0, 1.2);
    popOut(run, "splash", 120, 1.2);
    run.key("hatch", 150).display(0).step();
    popIn(run, "caption", 100);
}

}  // namespace

// The group is tested first because (4, 2, 0) has type 2 and would otherwise end in flushed, which
// is for type 2 of group 3.
void queueEvent(Stage& s, const FailEvent& e) {
    if (e.group == 4)
        pingPong(s);
    else if (e.type == 0)
        whoosh(s);
    else if (e.type == 1)
        storm(s);
    else
        flushed(s);
}

}  // namespace cutscenes::scripts

// The fail events of someone sent through the wrong door: a man into the women's room, a woman
// into the men's, a creature into either.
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
using props::DoorState;
namespace poses = figures::poses;
namespace pal = art::pal;
using namespace acting;

// These numbers index the picture list given to the "door" prop, so addDoor and gentsRush must
// both list their pictures as closed, ajar, open. Reordering one list would make every display()
// call on that door show the wrong state.
constexpr int kClosed = 0, kAjar = 1, kOpen = 2;

// The door the person was sent through, and which way is "into it".
struct Wrong {
    // Held by reference, so the event has to outlive the Wrong built from it; wrongDoor builds one
    // on its own stack for the length of a call.
    const FailEvent& e;
    // Type 1 is the women's door; any other type counts as the men's.
    bool womensDoor() const { return e.type == 1; }
    double doorX() const { return womensDoor() ? 62 : -62; }
    // A sign for mirroring offsets, so one script serves both doors. doorX() - toward() * 12 is 12
    // nearer the middle either way: 62 - 12 = 50 at the women's door, -62 + 12 = -50 at the men's.
    double toward() const { return womensDoor() ? 1 : -1; }
    const figures::Look& who() const {
        return e.group == 2 ? figures::characterLook(2, 0) : figures::characterLook(e.group, 0);
    }
    const char* onlyWho() const { return womensDoor() ? "LADIES ONLY" : "GENTS ONLY"; }
};

void addDoor(Stage& s, const Wrong& w, int z = 20) {
    s.prop("door", Transform::at(w.doorX(), Stage::kFloor), z,
           {props::door(w.womensDoor(), DoorState::Closed),
            props::door(w.womensDoor(), DoorState::Ajar),
            props::door(w.womensDoor(), DoorState::Open)});
}

// Shoved from the front of the queue in through the door, which shuts behind: frames 0..22.
void shovedIn(Timeline& run, const FigureBones& who, const Wrong& w) {
    // Works on the names "a" and "door", so the caller must have made that actor and called
    // addDoor before running this.
    run.key("a", 0).pos(0, Stage::kFront).scale(1).easing(ease::quadIn);
    // The flag given to flung is true when the flight goes left. Going in through the women's door
    // is a move to the right, so it is false here, and thrownOut uses the opposite test for the
    // way back.
    keyPose(run, who, 0, poses::flung(w.toward() < 0));
    // Opens well before the person reaches the doorway at frame 18 and closes at 22, three frames
    // after they have been scaled away, so the door never shuts on a visible figure.
    run.key("door", 4).display(kOpen);
    run.key("a", 18).pos(w.doorX(), Stage::kFloor + 2).scale(0.8).turn(w.toward() * 20);
    // Scale zero takes the person out of sight while inside. Whatever follows must key the scale
    // back to 1 at the doorway, as thrownOut, brawl and monster do.
    run.key("a", 19).scale(0).step();
    run.key("door", 22).display(kClosed);
}

// Thrown back out, tumbling, to land flat on the back; returns the head's place.
std::pair<double, double> thrownOut(Timeline& run, const FigureBones& who, const Wrong& w, int f0,
                                    int f1) {
    // The landing spot lies a little past the middle, on the side away from the door: x = -18 for
    // the women's door, 18 for the men's.
    const double landX = -w.toward() * 18, landY = 70;
    // The door opens two frames ahead of the body. f0 must therefore be above 24, or this key
    // would not come after the closing one that shovedIn puts at 22.
    run.key("door", f0 - 2).display(kOpen);
    run.key("a", f0).pos(w.doorX(), Stage::kFloor + 4).scale(1).turn(0).easing(ease::quadOut);
    keyPose(run, who, f0, poses::flung(w.toward() > 0));
    // The top of the flight is halfway in both time and x. With frames 58 and 86 and the women's
    // door that is frame 72 at x = (62 - 18) / 2 = 22. The rise slows down toward this key and the
    // fall speeds up after it, which gives the throw its weight.
    run.key("a", (f0 + f1) / 2)
        .pos((w.doorX() + landX) / 2, 140)
        .turn(-w.toward() * 360)
        .easing(ease::quadIn);
    // 630 degrees is one full turn and three quarters of another, so the tumble carries on in the
    // same direction past 360 and stops a quarter turn from upright, which lays the figure flat.
    run.key("a", f1).pos(landX, landY).turn(-w.toward() * 630);
    keyPose(run, who, f1, poses::stand().face(figures::kPained).hands(figures::kOpenHand));
    run.key("door", f1).display(kClosed);
    // Lying on the back, the head points away from the door.
    return {landX + w.toward() * 30, landY + 2};
}

// The beats follow one another: in by 22, the door shaking until 50, out from 58 to 86, the
// missile hitting at 92, dizziness from 94 and the caption at 100. Moving one beat means moving
// those after it.
void thrownBack(Stage& s, const Wrong& w) {
    addDoor(s, w);
    FigureBones who = s.actor("a", w.who(), {}, 30);
    // The creature, group 2, never gets here because wrongDoor sends it elsewhere first, so this
    // tells the man from the woman.
    const bool man = w.e.group == 0;
    s.prop("yell", Transform::at(w.doorX() - w.toward() * 6, 150), 60,
           {bubble(s, "yell", man ? "KYAA!" : "OI! OUT!", w.toward() > 0)}, true);
    // The final true goes with props that a later popIn or display(0) brings up. A prop made this
    // way needs such a key in the movement.
    s.prop("missile", {}, 50, {man ? props::handbag() : props::roll()}, true);
    s.prop("dizzy", {}, 55, {props::dizzy()}, true);
    addHeadline(s, "WRONG DOOR!", pal::yellow);

    Timeline& run = s.movement("Run", 170);
    shovedIn(run, who, w);
    shake(run, "door", 22, 50, 3);
    popIn(run, "yell", 24);
    hideAt(run, "yell", 60);
    // The returned place is where the missile and the dizzy stars are aimed, so they follow if the
    // landing changes. For the women's door it is (-18 + 30, 70 + 2) = (12, 72).
    auto [hx, hy] = thrownOut(run, who, w, 58, 86);
    run.key("missile", 62).display(0);
    // The missile leaves the doorway while the person is still in the air and arrives at 92, six
    // frames after the landing at 86.
    arc(run, "missile", 62, 92, w.doorX(), 130, hx, hy + 6, 30, 2);
    run.key("missile", 100).pos(hx, hy + 6).turn(720);
    popIn(run, "dizzy", 94);
    run.key("dizzy", 94).pos(hx, hy + 14);
    // The second key, on the last frame of the 170, holds the stars in place to the end.
    run.key("dizzy", 169).pos(hx, hy + 14).turn(0);
    popIn(run, "caption", 100);
}

void brawl(Stage& s, const Wrong& w) {
    // Something goes on behind the door, and they crawl out again the worse for it.
    addDoor(s, w);
    FigureBones who = s.actor("a", w.who(), {}, 30);
    // The marks sit 14 apart around the door, at 24, 46 and 24 above the floor, so the middle one
    // is raised.
    for (int i = 0; i < 3; ++i)
        s.prop("bang" + std::to_string(i),
               Transform::at(w.doorX() + (i - 1) * 14, Stage::kFloor + 24 + (i % 2) * 22), 50,
               {props::impact(i)}, true);
    s.prop("dizzy", {}, 55, {props::dizzy()}, true);
    addHeadline(s, "OUCH!", pal::orange);

    Timeline& run = s.movement("Run", 170);
    shovedIn(run, who, w);
    shake(run, "door", 24, 96, 4, 3);
    for (int i = 0; i < 3; ++i) {
        std::string bang = "bang" + std::to_string(i);
        // The three marks take turns, one appearing every 8 frames: the first at 26, 50 and 74,
        // the second at 34, 58 and 82, the third at 42, 66 and 90. Each stays 14 frames, so
        // neighbours overlap, and the last goes at 104, just as the crawl begins.
        for (int f = 26 + i * 8; f < 92; f += 24) {
            popIn(run, bang, f, 0, 1.1);
            hideAt(run, bang, f + 14);
        }
    }
    run.key("door", 100).display(kAjar);
    // Crawling out on the belly toward the middle.
    const double lie = -w.toward() * 80;
    // Brings back the figure that shovedIn scaled to nothing, now 10 degrees short of lying flat.
    run.key("a", 104).pos(w.doorX(), 76).scale(1).turn(lie);
    // One arm reaches, then the other, with a neutral pose between, 14 frames apart. The pull
    // along the floor comes from the separate keys on "a".
    keyPose(run, who, 104, poses::cheer().face(figures::kPained));
    keyPose(run, who, 118, poses::cheer().turn(Part::ArmL, 120).face(figures::kPained));
    keyPose(run, who, 132, poses::cheer().face(figures::kPained));
    keyPose(run, who, 146, poses::cheer().turn(Part::ArmR, -120).face(figures::kPained));
    run.key("a", 160).pos(w.doorX() * 0.45, 76).turn(lie);
    // The stars travel the same distance as the body, from 62 to 27.9 at the women's door, staying
    // 24 ahead on the side of the middle.
    run.key("dizzy", 110).display(0).pos(w.doorX() - w.toward() * 24, 84);
    run.key("dizzy", 160).pos(w.doorX() * 0.45 - w.toward() * 24, 84);
    popIn(run, "caption", 120);
}

void barrage(Stage& s, const Wrong& w) {
    // The door slams in their face and everything in reach comes flying out at them.
    addDoor(s, w);
    FigureBones who = s.actor("a", w.who(), {}, 30);
    s.prop("plaque", Transform::at(w.doorX() - w.toward() * 12, Stage::kFloor + 80), 25,
           {plaque(s, "plaque", w.onlyWho(), pal::white)}, true);
    const bool man = w.e.group == 0;
    std::vector<Pic> thrown = man ? std::vector<Pic>{props::handbag(), props::shoe(), props::roll()}
                                  : std::vector<Pic>{props::roll(), props::shoe(), props::roll()};
    for (int i = 0; i < 3; ++i)
        s.prop("missile" + std::to_string(i), {}, 50, {thrown[static_cast<size_t>(i)]}, true);
    addHeadline(s, w.onlyWho(), pal::pinkLight);

    Timeline& run = s.movement("Run", 160);
    // The seat is at 62 * 0.3 = 18.6 from the middle; the fall, the missiles and their resting
    // places are all measured from it.
    const double sitX = w.doorX() * 0.3;
    run.key("a", 0).pos(0, Stage::kFront).easing(ease::quadIn);
    keyPose(run, who, 0, poses::run(0));
    keyPose(run, who, 8, poses::run(1));
    // Stops 16 short of the door, exactly where the arc below starts, so the figure doesn't jump
    // when it is knocked back.
    run.key("a", 14).pos(w.doorX() - w.toward() * 16, Stage::kFront);
    run.key("door", 12).display(kClosed);
    popIn(run, "plaque", 14);
    arc(run, "a", 16, 38, w.doorX() - w.toward() * 16, Stage::kFront, sitX, 80, 14,
        -w.toward() * 0.1);
    keyPose(run, who, 16, poses::flung(w.toward() > 0));
    keyPose(run, who, 38, poses::slump().face(figures::kWorried));
    run.key("a", 40).pos(sitX, 80).turn(0);
    run.key("door", 56).display(kAjar);
    // Throws start at 60, 72 and 84 and hit 18 frames later, at 78, 90 and 102. The wince at each
    // hit gives way to the worried face after 6 frames, before the next hit. The missiles then
    // drop to 10 left of the seat, at it and 10 right of it, so they don't pile up in one spot.
    for (int i = 0; i < 3; ++i) {
        std::string m = "missile" + std::to_string(i);
        int f0 = 60 + i * 12;
        run.key(m, f0).display(0);
        arc(run, m, f0, f0 + 18, w.doorX() - w.toward() * 8, 120, sitX + (i - 1) * 3, 104, 24,
            1 + i);
        run.key(m, f0 + 30).pos(sitX + (i - 1) * 10, 72).turn(0).easing(ease::quadIn);
        keyPose(run, who, f0 + 18, poses::slump().face(figures::kPained));
        keyPose(run, who, f0 + 24, poses::slump().face(figures::kWorried));
    }
    popIn(run, "caption", 110);
}

void monster(Stage& s, const Wrong& w) {
    // A creature goes in and the people inside run for their lives.
    addDoor(s, w);
    FigureBones who = s.actor("a", w.who(), {}, 30);
    // The people who flee are those the room belongs to: group 1 from the women's, group 0 from
    // the men's. Both runners share the one look.
    const figures::Look& fleeing = figures::characterLook(w.womensDoor() ? 1 : 0, 0);
    FigureBones b = s.actor("b", fleeing, {}, 40);
    FigureBones c = s.actor("c", fleeing, {}, 40);
    s.prop("yell", Transform::at(w.doorX() - w.toward() * 6, 150), 60,
           {bubble(s, "yell", "A MONSTER!", w.toward() > 0)}, true);
    addHeadline(s, "EEEK!", pal::greenLight);

    Timeline& run = s.movement("Run", 170);
    shovedIn(run, who, w);
    shake(run, "door", 24, 40, 4);
    popIn(run, "yell", 30);
    run.key("door", 44).display(kOpen);
    // The first runner appears two frames after the door opens, the second 16 frames later. Each
    // crosses in 44 frames, ending at 90 and 106, so the stage is clear when the creature looks
    // out at 110. The stride changes every 6 frames.
    for (const auto& [person, name, start] : {std::tuple{&b, "b", 46}, {&c, "c", 62}}) {
        run.key(name, 0).pos(w.doorX(), Stage::kFloor).scale(0);
        run.key(name, start).scale(1).step();
        // A key of its own right after the step puts the run on linear easing, for a steady pace.
        run.key(name, start + 1).easing(ease::linear);
        run.key(name, start + 44).pos(-w.doorX() * 1.4, Stage::kFront - 4);
        // Running with the arms up in panic.
        for (int f = start; f <= start + 44; f += 6)
            keyPose(run, *person, f,
                    poses::run((f - start) / 6 % 2)
                        .turn(Part::ArmL, 150)
                        .turn(Part::ArmR, -150)
                        .face(figures::kPanic),
                    ease::linear);
    }
    // The creature peeks out, pleased with the room to itself.
    run.key("a", 110).pos(w.doorX() - w.toward() * 8, Stage::kFloor).scale(1).turn(0);
    keyPose(run, who, 110, poses::stand().face(figures::kHappy));
    run.key("door", 150).display(kAjar);
    popIn(run, "caption", 100);
}

// Makes no actor, so whoever calls it gets a door scene with the space in front left free. The
// length must leave room for the peeking loop below.
void peekingDoor(Stage& s, const Wrong& w, const char* shout, const char* words, int length) {
    // The door held ajar, an angry someone behind it: the real characters act in front.
    addDoor(s, w);
    s.prop("eyes", Transform::at(w.doorX() - w.toward() * 12, Stage::kFloor + 52), 21,
           {props::glowingEyes()}, true);
    s.prop("plaque", Transform::at(w.doorX() - w.toward() * 12, Stage::kFloor + 80), 25,
           {plaque(s, "plaque", w.onlyWho(), pal::white)});
    s.prop("yell", Transform::at(w.doorX() - w.toward() * 16, 176), 60,
           {bubble(s, "yell", shout, w.toward() > 0)}, true);
    addHeadline(s, words, pal::yellow, 205);
    Timeline& run = s.movement("Run", length);
    run.key("door", 10).display(kAjar);
    popIn(run, "eyes", 12);
    // A blink of 5 frames followed by a rattle, every 50 frames. A length of 250 gives 40, 90, 140
    // and 190, with the last rattle over at 214; a length of 200 stops at 140 and 164.
    for (int f = 40; f < length - 20; f += 50) {
        hideAt(run, "eyes", f);
        showAt(run, "eyes", f + 5);
        shake(run, "door", f + 10, f + 24, 2, 3);
    }
    popIn(run, "yell", 20);
    popIn(run, "caption", 36);
}

void bouncer(Stage& s, const Wrong& w) {
    // (0, 1, 4): the failing man runs in from the left; a woman guards the door on the right.
    addDoor(s, w);
    FigureBones g = s.actor("guard", figures::characterLook(2, 12), {}, 30);
    s.prop("yell", Transform::at(40, 150), 60, {bubble(s, "yell", "NO MEN!", true)}, true);
    addHeadline(s, "NO ENTRY!", pal::red);
    Timeline& run = s.movement("Run", 150);
    run.key("guard", 0).pos(w.doorX() - 20, Stage::kFloor - 4).scale(1.4);
    figures::Pose folded =
        figures::Pose().turn(Part::ArmL, -62).turn(Part::ArmR, 62).hands(figures::kFist);
    keyPose(run, g, 0, folded.face(figures::kWorried));
    // The head turns 12 one way at 10 and 30 and the other way at 20 and 40. It is set on a copy,
    // so folded still has the head straight for the key at 50.
    for (int f = 10; f < 50; f += 10)
        keyPose(run, g, f, figures::Pose(folded).turn(Part::Head, f % 20 ? 12 : -12));
    keyPose(run, g, 50, folded);
    keyPose(run, g, 60,
            poses::stand()
                .turn(Part::ArmR, 90)
                .show(Part::ArmR, figures::kOpenHand)
                .face(figures::kWorried));
    // Repeats the pose of frame 60 on the last frame, so the outstretched arm is held to the end.
    keyPose(run, g, 149,
            poses::stand()
                .turn(Part::ArmR, 90)
                .show(Part::ArmR, figures::kOpenHand)
                .face(figures::kWorried));
    popIn(run, "yell", 24);
    popIn(run, "caption", 60);
}

void sequel(Stage& s, const Wrong& w) {
    // (0, 1, 5): he comes back, looks both ways, and it all goes wrong again.
    peekingDoor(s, w, "AGAIN?!", "NOT AGAIN...", 200);
}

void gentsRush(Stage& s, const Wrong& w) {
    // (1, 0, 2): she runs across while men pop out of their door shouting. The game draws this
    // one mirrored, so the door goes on the right to be seen on the left, over the men's door.
    const double doorX = -w.doorX(), toward = -w.toward();
    // addDoor can't be used here: it would place the door at w.doorX(), while this one needs the
    // opposite side and still the men's picture.
    s.prop("door", Transform::at(doorX, Stage::kFloor), 20,
           {props::door(false, DoorState::Closed), props::door(false, DoorState::Ajar),
            props::door(false, DoorState::Open)});
    static const char* const kShouts[] = {"HEY!", "OUT!", "OI!"};
    for (int i = 0; i < 3; ++i) {
        std::string head = "head" + std::to_string(i);
        // The returned bones are dropped because the heads are moved whole and no pose is keyed.
        // The middle one gets a different look from the two beside it.
        s.actor(head, figures::characterLook(i == 1 ? 2 : 0, i == 1 ? 6 : 0), {}, 20 + i);
        s.prop("shout" + std::to_string(i),
               Transform::at(doorX - toward * (18 + i * 6), 140 + i * 16), 60,
               {bubble(s, "shout" + std::to_string(i), kShouts[i], toward > 0)}, true);
    }
    addHeadline(s, "WRONG WAY!", pal::yellow);
    Timeline& run = s.movement("Run", 150);
    run.key("door", 0).display(kOpen);
    for (int i = 0; i < 3; ++i) {
        std::string head = "head" + std::to_string(i);
        // The heads come out at 10, 24 and 38, each with its shout 8 frames later, so the last
        // shout at 46 is up before the caption at 60. Each stops 6 further out and 2 higher than
        // the one before, which keeps all three visible.
        int f = 10 + i * 14;
        run.key(head, 0).pos(doorX, Stage::kFloor).scale(0);
        run.key(head, f).pos(doorX, Stage::kFloor).scale(0.9).step();
        run.key(head, f + 1).easing(ease::quadOut);
        run.key(head, f + 10).pos(doorX - toward * (4 + i * 6), Stage::kFloor + 2 * i);
        popIn(run, "shout" + std::to_string(i), f + 8);
    }
    popIn(run, "caption", 60);
}

void puppetShow(Stage& s) {
    // (1, 0, 4): two characters posed frame by frame on strings, in a little theatre.
    s.prop("drape",
           [] {
               Transform t = Transform::at(0, Stage::kTop);
               t.sx = t.sy = 2;
               return t;
           }(),
           70, {props::drape()});
    for (bool left : {true, false}) {
        Transform t = Transform::at(left ? Stage::kLeft + 14 : Stage::kRight - 14, Stage::kTop);
        t.sy = 2.4;
        s.prop(left ? "curtain_l" : "curtain_r", t, 71, {props::curtain(left)});
    }
    // The puppets stand at x = -50 (the copy) and x = 50 (the man), 15 up, at one and a half
    // times the queue's size: their hands are about 20 above their feet.
    static const double kPuppetX[2] = {-50, 50};
    // Two different lists, so the puppets don't change pose in step. atScriptTime turns the times
    // into frames; the bars must tilt at the moments the puppets change.
    static const std::vector<double> kPoseTimes[2] = {{0.7, 1.0, 1.7, 2.0, 2.9},
                                                      {0.5, 0.9, 1.4, 2.1, 2.6, 3.4}};
    for (int p = 0; p < 2; ++p) {
        std::string bar = "bar" + std::to_string(p);
        // The bar's height goes with the strings: 196 - 160 = 36, next to the hands at about 15 +
        // 20 = 35. Change one and the other has to follow.
        s.prop(bar, Transform::at(kPuppetX[p], 196), 60, {props::puppetBar()});
        // The strings hang from the bar as their parent, 13 to each side of its middle, so tilting
        // the bar moves them too.
        for (int side = 0; side < 2; ++side)
            s.prop(bar + "_string" + std::to_string(side), Transform::at((side ? 13 : -13), 0), 59,
                   {props::puppetString(160)}, false, bar);
    }
    s.prop("banner", Transform::at(0, 214), 72, {banner(s, "banner", "PUPPET SHOW", pal::purple)},
           true);
    Timeline& run = s.movement("Run", 260);
    for (int p = 0; p < 2; ++p) {
        std::string bar = "bar" + std::to_string(p);
        int i = 0;
        for (double t : kPoseTimes[p]) {
            int f = atScriptTime(t);
            // Each pose tilts the bar the opposite way from the last, then eases it from 14 back
            // to 8 over 8 frames, like a hand giving a tug.
            run.key(bar, f).turn(i % 2 ? 14 : -14).posY(4).easing(ease::quadOut);
            run.key(bar, f + 8).turn(i % 2 ? 8 : -8).posY(0);
            ++i;
        }
        run.key(bar, 259).turn(0);
    }
    popIn(run, "banner", 10);
}

void broomOut(Stage& s, const Wrong& w) {
    // (2, 1, 1): the creature slides up to the women's door and gets swept at.
    addDoor(s, w);
    s.prop("broom", Transform::at(w.doorX() - 12, Stage::kFloor + 30), 25, {props::broom()}, true);
    s.prop("yell", Transform::at(w.doorX() - 14, 156), 60, {bubble(s, "yell", "SHOO!", true)},
           true);
    addHeadline(s, "NO CREATURES!", pal::greenLight);
    Timeline& run = s.movement("Run", 160);
    run.key("door", 20).display(kAjar);
    run.key("broom", 24).display(0).scale(-1, 1);
    // Eight sweeps, starting at 30 and then every 16 frames up to 142. Each swings from -35 to 10
    // in 8 frames, and the last ends at 150, inside the 160.
    for (int f = 30; f < 150; f += 16) {
        run.key("broom", f).turn(-35).easing(ease::quadIn);
        run.key("broom", f + 8).turn(10).easing(ease::quadOut);
    }
    popIn(run, "yell", 30);
    popIn(run, "caption", 80);
}

}  // namespace

void wrongDoor(Stage& s, const FailEvent& e) {
    const Wrong w{e};
    // The creature is settled before the switch, since its variant counts for nothing except in
    // the one broom scene at the women's door.
    if (e.group == 2) {
        if (e.type == 1 && e.variant == 1)
            broomOut(s, w);
        else
            monster(s, w);
        return;
    }
    switch (e.variant) {
        case 0:
            thrownBack(s, w);
            break;
        case 1:
            brawl(s, w);
            break;
        case 2:
            if (e.group == 1)
                gentsRush(s, w);
            else
                barrage(s, w);
            break;
        case 3:
            peekingDoor(s, w, "WRONG DOOR!", w.onlyWho(), 250);
            break;
        case 4:
            if (e.group == 1)
                puppetShow(s);
            else
                bouncer(s, w);
            break;
        // Variant 5 lands here, and so would any number without a case of its own.
        default:
            sequel(s, w);
            break;
    }
}

}  // namespace cutscenes::scripts

/*
 * Builds a character's animations by keying whole-body poses, and a few separate face changes, at
 * chosen frames of named timelines. addPersonMovements opens each timeline with its name, length
 * and loop flag and passes it to the function that fills it through keyPose. The last pose sits on
 * the final frame, length minus one, so a length changed there needs its keys changed too. Both
 * roles get the queue's and the player's movements, while the two fail movements are acted by
 * role.
 */
#include "tools/assetgen/figures/PersonMovements.h"

#include <string>

#include "game/data/MovementNameTables.h"
#include "tools/assetgen/figures/Pose.h"

namespace figures {

namespace {

using armature::Timeline;
namespace ease = armature::ease;

// A loop whose last key repeats the first, so that it runs on without a jump.
void loopOf(Timeline& tl, const FigureBones& who, std::initializer_list<std::pair<int, Pose>> keys,
            int easing = ease::sineInOut) {
    // Keys are written as given; repeating the first pose at the end is up to the caller.
    for (const auto& [fi, pose] : keys)
        keyPose(tl, who, fi, pose, easing);
}

void calmIdle(Timeline& tl, const FigureBones& who) {
    // Breathing only moves the body, the head and the arms; hat, item, legs and face keep a
    // single key, so looks changed while idle stay until the next pass.
    const std::initializer_list<Part> moving = {Part::Body, Part::Head, Part::ArmL, Part::ArmR};
    // Without the list, keyPose would also write display 0 to the hat and the item at these
    // frames.
    keyPose(tl, who, 0, poses::stand(), ease::sineInOut, moving);
    keyPose(tl, who, 50, poses::breathe(), ease::sineInOut, moving);
    keyPose(tl, who, 100, poses::stand(), ease::sineInOut, moving);
    keyPose(tl, who, 149, poses::stand(), ease::sineInOut, moving);
    // The blink falls in the still stretch between the equal poses at 100 and 149.
    tl.key(who.bone(Part::Face), 120).display(kBlink);
    tl.key(who.bone(Part::Face), 126).display(kCalm);
}

void urgentIdle(Timeline& tl, const FigureBones& who) {
    loopOf(tl, who,
           {{0, poses::squirm(true)}, {24, poses::squirm(false)}, {47, poses::squirm(true)}});
    // A nervous look round half way.
    tl.key(who.bone(Part::Face), 30).display(kBlink);
    // Returns to the face that squirm had set, ahead of the full pose at 47.
    tl.key(who.bone(Part::Face), 34).display(kWorried);
}

void desperateIdle(Timeline& tl, const FigureBones& who) {
    // shift replaces the offset from cross: y goes from -1.5 to 0.5, a hop of 2, while x stays at
    // -0.5.
    Pose hopL = poses::cross(true).shift(Part::Body, -0.5, 0.5);
    Pose hopR = poses::cross(false).shift(Part::Body, 0.5, 0.5);
    loopOf(tl, who,
           {{0, poses::cross(true)},
            {6, hopL},
            {12, poses::cross(false)},
            {18, hopR},
            {23, poses::cross(true)}},
           ease::quadInOut);
}

void thrown(Timeline& tl, const FigureBones& who, bool left) {
    // Flung sideways, legs still running and the body tumbling over.
    double s = left ? -1 : 1;
    // These turns replace flung's own leg angles, so the legs kick alike whichever side the person
    // flies to.
    Pose a = poses::flung(left).turn(Part::LegL, 30).turn(Part::LegR, -20);
    Pose b = poses::flung(left).turn(Part::LegL, -20).turn(Part::LegR, 30);
    // turn sets an angle instead of adding to it, so the old one is read first: for left, -25 from
    // flung and -12 here make -37; for right it is 37.
    b.turn(Part::Body, b[Part::Body].rot + s * 12).shift(Part::Body, 0, 3);
    loopOf(tl, who, {{0, a}, {8, b}, {15, a}});
}

void falling(Timeline& tl, const FigureBones& who) {
    loopOf(tl, who, {{0, poses::drop(0)}, {8, poses::drop(1)}, {15, poses::drop(0)}});
}

void accident(Timeline& tl, const FigureBones& who) {
    // The moment it is too late: a jolt, knees give way, down in a heap.
    Pose jolt = poses::cross(true).shift(Part::Body, 0, 2).face(kPanic);
    // shift overwrites both offsets, so buckle's y of -3 has to be given again beside the sideways
    // 1.
    Pose shiverL = poses::buckle().shift(Part::Body, -1, -3);
    Pose shiverR = poses::buckle().shift(Part::Body, 1, -3);
    keyPose(tl, who, 0, poses::stand().face(kWorried), ease::quadOut);
    keyPose(tl, who, 6, jolt, ease::quadIn);
    keyPose(tl, who, 16, shiverL, ease::linear);
    keyPose(tl, who, 20, shiverR, ease::linear);
    keyPose(tl, who, 24, shiverL, ease::linear);
    keyPose(tl, who, 28, poses::buckle(), ease::quadIn);
    keyPose(tl, who, 46, poses::slump(), ease::quadOut);
    // The heap is held from 46 to the end, and sobbing starts from the same pose, so that loop can
    // follow without a jump.
    keyPose(tl, who, 59, poses::slump());
}

void sobbing(Timeline& tl, const FigureBones& who) {
    // Presses slump a little lower: body height from 0.88 to 0.84, head offset from -2.5 to -3.2.
    Pose sob = poses::slump().stretch(Part::Body, 1.12, 0.84).shift(Part::Head, 0, -3.2);
    loopOf(tl, who,
           {{0, poses::slump()}, {12, sob}, {24, poses::slump()}, {34, sob}, {59, poses::slump()}});
}

void despair(Timeline& tl, const FigureBones& who) {
    keyPose(tl, who, 0, poses::ready(), ease::quadOut);
    // Each turn replaces facepalm's head angle of 10, so the head goes -6, 12, -8 and settles at
    // 10.
    keyPose(tl, who, 10, poses::facepalm().turn(Part::Head, -6), ease::quadOut);
    keyPose(tl, who, 22, poses::facepalm().turn(Part::Head, 12));
    keyPose(tl, who, 34, poses::facepalm().turn(Part::Head, -8));
    keyPose(tl, who, 49, poses::facepalm());
}

void headShake(Timeline& tl, const FigureBones& who) {
    // The shake takes the first 30 frames; the equal poses at 30 and 59 make a pause before the
    // next round.
    loopOf(tl, who,
           {{0, poses::facepalm().turn(Part::Head, -10)},
            {15, poses::facepalm().turn(Part::Head, 10)},
            {30, poses::facepalm().turn(Part::Head, -10)},
            {59, poses::facepalm().turn(Part::Head, -10)}});
}

void readyIdle(Timeline& tl, const FigureBones& who) {
    Pose in = poses::ready().stretch(Part::Body, 1, 1.04).shift(Part::Head, 0, 0.6);
    // Unlike calmIdle this keys all parts, so the hat and the item are set to display 0 as well.
    loopOf(tl, who, {{0, poses::ready()}, {40, in}, {80, poses::ready()}, {119, poses::ready()}});
    tl.key(who.bone(Part::Face), 90).display(kBlink);
    tl.key(who.bone(Part::Face), 96).display(kCalm);
}

void push(Timeline& tl, const FigureBones& who, bool left) {
    keyPose(tl, who, 0, poses::ready(), ease::quadIn);
    // Winds up towards the opposite side. For left, shove(false) has ArmL at -95 and the turn
    // eases it to -40; at frame 10 it swings over to 95.
    keyPose(tl, who, 5, poses::shove(!left).turn(Part::ArmL, left ? -40 : 40).face(kWorried),
            ease::quadIn);
    keyPose(tl, who, 10, poses::shove(left), ease::linear);
    keyPose(tl, who, 16, poses::shove(left), ease::quadInOut);
    // Ends on the pose readyIdle starts with, so the idle can take over without a jump.
    keyPose(tl, who, 23, poses::ready());
}

void pushDown(Timeline& tl, const FigureBones& who) {
    keyPose(tl, who, 0, poses::ready(), ease::quadOut);
    // The arms go up before they press down; the worried face replaces cheer's happy one.
    keyPose(tl, who, 6, poses::cheer().face(kWorried), ease::quadIn);
    keyPose(tl, who, 11, poses::pushDown(), ease::linear);
    keyPose(tl, who, 16, poses::pushDown(), ease::quadInOut);
    keyPose(tl, who, 23, poses::ready());
}

}  // namespace

void addPersonMovements(armature::ArmatureBuilder& b, const FigureBones& who, bool player) {
    // The string ends at the first zero character, so a table row has to be zero-terminated.
    auto name = [](const char(&row)[kMoveNameLength]) { return std::string(row); };
    // Movement numbers: 0 calm, 1 urgent, 2 desperate, 3 left, 4 right, 5 down, 6 fail, 7 loop.
    auto queueSet = [&] {
        calmIdle(b.movement(name(__hatName[0]), 150, true), who);
        urgentIdle(b.movement(name(__hatName[1]), 48, true), who);
        desperateIdle(b.movement(name(__hatName[2]), 24, true), who);
        thrown(b.movement(name(__hatName[3]), 16, true), who, true);
        thrown(b.movement(name(__hatName[4]), 16, true), who, false);
        falling(b.movement(name(__hatName[5]), 16, true), who);
    };
    auto playerSet = [&] {
        readyIdle(b.movement(name(__matName[0]), 120, true), who);
        push(b.movement(name(__matName[3]), 24, false), who, true);
        push(b.movement(name(__matName[4]), 24, false), who, false);
        pushDown(b.movement(name(__matName[5]), 24, false), who);
    };
    if (player) {
        playerSet();
        // Entries 6 and 7 carry the same names in both tables, so a character gets one pair only;
        // moving them into the two shared sets would add each name twice.
        despair(b.movement(name(__matName[6]), 50, false), who);
        headShake(b.movement(name(__matName[7]), 60, true), who);
        queueSet();
    } else {
        queueSet();
        accident(b.movement(name(__hatName[6]), 60, false), who);
        sobbing(b.movement(name(__hatName[7]), 60, true), who);
        playerSet();
    }
}

}  // namespace figures

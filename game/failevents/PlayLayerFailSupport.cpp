/*
 * Puts the characters of a fail event on the stage beside its armature. failEventSupport looks up
 * the event's row and runs the one beat it names; a beat moves the front character of the queue
 * itself or builds copies of it. Copies, shadows and marks are kept in the layer's fail slots so
 * that removeFailNodes can take them away. It runs before the armature's movement starts, which
 * lets a beat choose the version to be played through failRunIndex.
 */
#include <cstdio>
#include <string>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/data/PixelArt.h"
#include "game/failevents/CutSceneSteps.h"
#include "game/failevents/FailEventCatalogue.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;
using cutscene::Edge;
using cutscene::enterLane;
using cutscene::frontLook;
using cutscene::kCx;
using cutscene::kCy;
using cutscene::kLaneY;
using cutscene::kNoAnimation;
using cutscene::place;
using cutscene::playAnim;

// How the front character stands at the centre: its scale, and how far below kCy it is placed.
struct Entry {
    float scale;
    float drop;
};

Entry entryOf(const Hero* front) {
    if (front->kind == kCreatureKind && front->subKind == 1)
        return {1.0f, 180};
    if (front->kind == kCreatureKind && front->subKind == 2)
        return {1.0f, 240};
    return {1.2f, 240};
}

// The two animations played one after the other once the character has arrived.
struct Reaction {
    int first;
    int last;
};

// Gives {2, 6} in 3 of 9 cases, {1, 6} in 2 and {1, 2} in 4. The draw whose result is dropped
// makes both paths use two random numbers; without it the later draws would shift on that path.
Reaction pickReaction() {
    if (eng::random32() % 3 == 0) {
        eng::random32();
        return {2, 6};
    }
    return eng::random32() % 3 == 0 ? Reaction{1, 6} : Reaction{1, 2};
}

}  // namespace

// An event without a row gets no actors. The front character may be null here, so each beat that
// takes it tests it before use.
void PlayLayer::failEventSupport() {
    const FailEventRow* row = findFailEvent(failKind, wrongDirection, failVariant);
    if (!row)
        return;
    Hero* front = queue[0];
    switch (row->beat) {
        case FailBeat::None:
            break;
        case FailBeat::Dash:
            failBeatDash(front);
            break;
        case FailBeat::WalkOn:
            failBeatWalkOn(front, false);
            break;
        case FailBeat::WalkOnLookingAround:
            failBeatWalkOn(front, true);
            break;
        case FailBeat::SlideIn:
            failBeatSlideIn(front);
            break;
        case FailBeat::Cross:
            failBeatCross(front);
            break;
        case FailBeat::RunIn:
            failBeatRunIn(front);
            break;
        case FailBeat::Puppets:
            failBeatPuppets(front);
            break;
        case FailBeat::Beamed:
            failBeatBeamed(front);
            break;
        case FailBeat::Yanus:
            failEventSupportYanus();
            break;
        case FailBeat::Return:
            failBeatReturn(front);
            break;
        case FailBeat::FortuneCookie:
            failEventSupportFortuneCookie();
            break;
        case FailBeat::Physics:
            failEventSupportMario();
            break;
        case FailBeat::Undone:
            failEventSupportMIB();
            break;
        case FailBeat::Floating:
            failEventSupportDontPush();
            break;
        case FailBeat::MapReader:
            failEventSupportMap();
            break;
        case FailBeat::BlackFigures:
            failEventSupportDaguri();
            break;
    }
}

// The climb takes one second whatever fadeTime is. With 2.0 the shadow reaches the top about half
// opaque and goes on darkening in place.
void PlayLayer::risingShadow(float fadeTime) {
    failShadow = eng::Sprite::create("cs_fail_shadow.png");
    if (!failShadow)
        return;
    addChild(failShadow, 29);
    g_alise(failShadow.get());
    failShadow->setScale(2.5f);
    failShadow->setPosition({kCx, -200});
    failShadow->setOpacity(0);
    failShadow->run(spawn(easeSineIn(moveTo(1.0f, {kCx, 400})), fadeTo(fadeTime, 255)));
}

void PlayLayer::failBeatDash(Hero* front) {
    if (!front)
        return;
    // The width that enterLane returns sets the way out, so that the character ends wholly beyond
    // the right edge.
    const float bw = enterLane(front, Edge::Right, kLaneY, 31, kNoAnimation).width;
    const eng::Vec2 out{640 + bw, kLaneY};
    front->run(sequence(easeSineIn(moveTo(0.9f, {kCx * 1.5f, kLaneY})), delay(0.01f),
                        easeSineIn(moveTo(0.35f, out))));
}

// The shadow starts first, and the character follows half a second later. It stands at the centre
// after 0.5 + 0.6 = 1.1 seconds; the plain version then waits 0.15 and reacts, the other one goes
// through its looks.
void PlayLayer::failBeatWalkOn(Hero* front, bool looksAround) {
    if (!front)
        return;
    risingShadow(1.0f);
    const Entry entry = entryOf(front);
    const float y = kCy - entry.drop;
    enterLane(front, Edge::Right, y, 29, 3);
    front->setVisible(true);
    front->setScale(entry.scale);
    if (!looksAround) {
        const Reaction r = pickReaction();
        front->run(sequence(delay(0.5f), easeSineIn(moveTo(0.6f, {kCx, y})), delay(0.15f),
                            playAnim(front, r.first), delay(0.7f), playAnim(front, r.last)));
        return;
    }
    front->run(sequence(delay(0.5f), easeSineIn(moveTo(0.6f, {kCx, y})), playAnim(front, 0),
                        delay(0.5f), playAnim(front, 4), delay(0.1f), playAnim(front, 0),
                        delay(0.1f), playAnim(front, 3), delay(0.1f), playAnim(front, 0),
                        delay(0.5f), playAnim(front, 6), delay(0.2f), playAnim(front, 7)));
}

// The character stops at x 480 and stays there, unlike in the dash, which takes it out again.
void PlayLayer::failBeatSlideIn(Hero* front) {
    if (!front)
        return;
    enterLane(front, Edge::Right, kLaneY, 31, 2);
    front->run(easeSineIn(moveTo(0.9f, {480, kLaneY})));
}

void PlayLayer::failBeatCross(Hero* front) {
    if (!front)
        return;
    const float bw = enterLane(front, Edge::Right, kCy / 1.5f, 31, 3).width;
    // The target lies a full width and 30 more beyond the left edge, so nothing of the character
    // is left in view.
    front->run(easeSineIn(moveTo(1.75f, {-30 - bw, kCy / 1.5f})));
}

// The shadow rises even when there is no front character; only the puppets need one.
void PlayLayer::failBeatPuppets(Hero* front) {
    risingShadow(2.0f);
    if (!front)
        return;
    failExtras[1] = Hero::create(front->role, front->createdKind, front->subKind);
    failExtras[0] = Hero::create(0, 0, 0);
    // Index 0 is the man, playing animation 0 at x 520, and index 1 the copy, playing animation 2
    // at x 120. Both arrays must keep the order of failExtras.
    const int anim[2] = {0, 2};
    const eng::Vec2 at[2] = {{640 - 120, 60}, {120, 60}};
    for (int i = 0; i < 2; ++i) {
        Hero* extra = failExtras[i].get();
        if (!extra)
            continue;
        addChild(failExtras[i]);
        extra->scheduleUpdate();
        frontLook(extra);
        extra->runHeroAnimation(anim[i], 1);
        extra->setScale(1.5f);
        place(extra, at[i], 30);
    }
    auto pose = [this](Hero* hero, const char* name) { return cutscene::pose(this, hero, name); };
    // The two sequences are timed against each other. Counting the delays, the copy starts its two
    // jumps at 2.9 seconds and lands at 3.4, which is when the man takes his last pose and moves
    // 50 to the left.
    if (Hero* copy = failExtras[1].get()) {
        copy->run(sequence(delay(0.7f), pose(copy, "CS_8"), delay(0.3f), pose(copy, "CS_11"),
                           delay(0.7f), pose(copy, "CS_8"), delay(0.3f), pose(copy, "CS_11"),
                           delay(0.9f), pose(copy, "CS_0"), jumpBy(0.5f, {0, 0}, 50, 2)));
    }
    if (Hero* man = failExtras[0].get()) {
        man->run(sequence(delay(0.5f), pose(man, "CS_9"), delay(0.4f), pose(man, "CS_10"),
                          delay(0.5f), pose(man, "CS_9"), delay(0.7f), pose(man, "CS_10"),
                          delay(0.5f), pose(man, "CS_9"), delay(0.7f), delay(0.1f),
                          pose(man, "CS_4"), moveBy(0.1f, {-50, 0})));
    }
}

// Comes from the left in 0.4 seconds, halts at x 150 and reacts half a second later.
void PlayLayer::failBeatRunIn(Hero* front) {
    if (!front)
        return;
    enterLane(front, Edge::Left, kLaneY, 31, 2);
    front->setScale(1.2f);
    front->run(sequence(easeSineIn(moveTo(0.4f, {150, kLaneY})), delay(0.5f), playAnim(front, 6)));
}

void PlayLayer::failBeatBeamed(Hero* front) {
    if (!front)
        return;
    failHero = Hero::create(front->role, front->createdKind, front->subKind);
    if (failHero)
        addChild(failHero);
    // Versions 0 and 1 are equally likely; a man or a woman gets version 2 one time in three,
    // which leaves a third for each. runFailEvent turns the index into "Run_0" to "Run_2", and
    // only version 2 needs the actors below.
    failRunIndex = int(eng::random32() & 1u);
    if ((front->kind == kManKind || front->kind == kWomanKind) && eng::random32() % 3 == 0)
        failRunIndex = 2;
    if (failRunIndex != 2)
        return;
    risingShadow(2.0f);
    if (Hero* copy = failHero.get()) {
        copy->scheduleUpdate();
        const float bw = front->boundingBox().size.width;
        // Only a man or a woman gets this far: the man enters from the left with animation 4, the
        // woman from the right with 3.
        const float startX = front->kind == kManKind ? -bw : 640 + bw;
        copy->isPinned = true;
        copy->runHeroAnimation(2, 1);
        frontLook(copy);
        copy->setScale(1);
        place(copy, {startX, kCy - 150}, 30);
        copy->run(sequence(delay(0.8f),
                           spawn(easeSineIn(moveTo(0.8f, {kCx, kCy - 150})),
                                 playAnim(copy, front->kind == kManKind ? 4 : 3)),
                           delay(0.2f), blink(0.3f, 3), playAnim(copy, 5)));
    }
    // One number picks both pictures, so shadow and bones match: 2 loads "cs_532_shadow_2.png" and
    // "cs_532_bone_2.png" and sets both 25 lower, while 3 sets them 45 higher.
    const int mark = int(eng::random32() & 3u);
    const float offset = mark == 3 ? 45.0f : mark == 2 ? -25.0f : 0.0f;
    const char* const patterns[2] = {"cs_532_shadow_%d.png", "cs_532_bone_%d.png"};
    for (int i = 0; i < 2; ++i) {
        char file[40];
        std::snprintf(file, sizeof file, patterns[i], mark);
        failMarks[i] = eng::Sprite::create(file);
        eng::Sprite* sprite = failMarks[i].get();
        if (!sprite)
            continue;
        addChild(failMarks[i], 30);
        g_alise(sprite);
        sprite->setScale(1.8f);
        sprite->setPosition({kCx, kCy + offset});
        sprite->setOpacity(0);
        // The wait of 1.8 seconds equals the copy's 0.8 + 0.8 + 0.2, so the marks flash while the
        // copy blinks.
        sprite->run(sequence(delay(1.8f), fadeTo(0.05f, 255), blink(0.3f, 3), fadeTo(0.05f, 0)));
    }
}

void PlayLayer::failBeatReturn(Hero* front) {
    if (!front)
        return;
    // This is the direction of the wrong call, which startFailEvent puts back for themed events.
    // Direction 0 enters from the right with animation 3, 1 from the left with 4, 2 from the top
    // with 5.
    const int t = wrongDirection;
    const Entry entry = entryOf(front);
    const float y = kCy - entry.drop;
    const Edge edge = t == 1 ? Edge::Left : t == 2 ? Edge::Top : Edge::Right;
    enterLane(front, edge, y, 31, t + 3);
    // Visibility and scale are set after enterLane, so these values are the ones that hold when
    // the walk begins.
    front->setVisible(true);
    front->setScale(entry.scale);
    const Reaction r = pickReaction();
    front->run(sequence(easeSineIn(moveTo(0.6f, {kCx, y})), delay(0.15f), playAnim(front, r.first),
                        delay(0.7f), playAnim(front, r.last)));
}

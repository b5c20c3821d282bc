// The fortune cookie: the armature's paper shows one of its messages, and a copy of the failing
// character acts the fortune out; the distress call comes with its signal marks.
#include <cstdio>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/data/PixelArt.h"
#include "game/failevents/CutSceneSteps.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;
using cutscene::kCx;
using cutscene::playAnim;
using Steps = std::vector<eng::Ref<eng::FiniteTimeAction>>;

// The message index that brings the signal marks. A creature never gets it, and others only if the
// paper has at least seven displays.
constexpr int kDistressCall = 6;
// The distress call: short, short, short, long, long, long, short, short, short.
constexpr char kSignalMarks[9] = {'s', 's', 's', 'l', 'l', 'l', 's', 's', 's'};
constexpr float kSignalOffsets[9] = {-190, -160, -130, -70, 0, 70, 130, 160, 190};
// Seconds after each signal, on top of the 0.07 its pose is held. The poses and the marks both
// read this table, so a change here moves them together.
constexpr float kSignalGaps[9] = {0.12f, 0.12f, 0.12f, 0.25f, 0.25f, 0.3f, 0.12f, 0.12f, 0.12f};
constexpr float kSignalY = cutscene::kCy + 205;

}  // namespace

// Adds the copy and, for one message, the signal marks. The drawn index z links the parts: it
// picks the paper's display, the copy's steps and whether the marks appear. The nodes go into
// failHero, failProps and failProp, which removeFailNodes empties.
void PlayLayer::failEventSupportFortuneCookie() {
    Hero* front = queue[0];
    eng::Bone* message = failArmature ? failArmature->getBone("tm_bone") : nullptr;
    if (!message || !front)
        return;
    failHero = Hero::create(front->role, front->createdKind, front->subKind);
    Hero* copy = failHero.get();
    if (!copy)
        return;
    addChild(failHero);

    const int displays = int(message->displayCount());
    int z;
    if (copy->kind == kCreatureKind) {
        // A creature draws from these three only; 3 has steps of its own below, while 1 and 4 fall
        // to the default animation.
        constexpr int kSpecialMessages[3] = {1, 3, 4};
        z = kSpecialMessages[eng::random32() % 3];
    } else {
        // An empty paper counts as one display, which avoids a remainder by zero and gives message
        // 0.
        z = int(eng::random32() % uint32_t(displays > 0 ? displays : 1));
    }
    // A message the paper does not have is not shown, but the copy still acts it out.
    if (z < displays)
        message->changeDisplayWithIndex(z, true);

    copy->scheduleUpdate();
    const float bw = copy->boundingBox().size.width;
    // The copy comes from the side of the call: direction 1 from beyond the left edge, 2 already
    // at the centre, anything else from beyond the right edge. This relies on startFailEvent
    // having put the call's direction back.
    const float x = wrongDirection == 1 ? -bw : wrongDirection == 2 ? kCx : 640 + bw;
    float y = cutscene::kCy - 750;
    if (copy->kind == kCreatureKind && copy->subKind == 0)
        y += 150;
    else if (copy->kind == kCreatureKind && copy->subKind == 1)
        y += 200;
    copy->isPinned = true;
    copy->runHeroAnimation(2, 1);
    cutscene::frontLook(copy);
    copy->setVisible(true);
    copy->setScale(2);
    cutscene::place(copy, {x, y}, 31);

    const float grown =
        copy->kind == kCreatureKind && (copy->subKind == 1 || copy->subKind == 2) ? 1.0f : 1.2f;
    // Every message shares this entrance of 0.35 + 1.0 + 0.3 = 1.65 seconds; the switch appends
    // what follows.
    Steps steps{easeSineIn(moveTo(0.35f, {kCx, y})), delay(1.0f),
                spawn(scaleTo(0.3f, grown), easeSineIn(moveTo(0.3f, {kCx, 240})))};
    auto pose = [this](const char* name) { return cutscene::freezerPose(this, name); };
    switch (z) {
        case 0:
            steps.insert(steps.end(),
                         {pose("Step_Reset"), delay(0.1f), pose("Freeze_10"), delay(0.05f),
                          pose("Freeze_11"), delay(0.051f), pose("Freeze_10"), delay(0.051f),
                          pose("Step_Reset"), delay(0.1f), pose("Freeze_12"), delay(0.051f),
                          pose("Freeze_13"), delay(0.051f), pose("Freeze_12"), delay(0.051f),
                          pose("Step_Reset"), delay(0.1f), playAnim(copy, 1)});
            break;
        case 2:
            steps.insert(steps.end(),
                         {delay(0.8f), pose("Freeze_1"), delay(0.2f), pose("Freeze_3")});
            break;
        case 3:
            steps.insert(steps.end(),
                         {delay(0.3f), playAnim(copy, 1), delay(0.5f), playAnim(copy, 0)});
            break;
        case 5:
            steps.insert(steps.end(),
                         {delay(0.8f), pose("Step1_1"), delay(0.2f), pose("Step1_0"), delay(0.2f),
                          pose("Step0_0"), delay(0.2f), playAnim(copy, 2)});
            break;
        case kDistressCall:
            // A short signal takes 0.07 + 0.12 = 0.19 seconds and a long one 0.32, or 0.37 for the
            // last long one, so the nine last 2.15 seconds.
            for (float gap : kSignalGaps)
                steps.insert(steps.end(), {pose("CS_6"), delay(0.07f), pose("CS_7"), delay(gap)});
            break;
        default:
            steps.push_back(playAnim(copy, 6));
            break;
    }

    if (z == kDistressCall) {
        // Each mark waits on its own timer, counted from the start of the scene: the first shows
        // at 1.4 + 0.12 + 0.07 = 1.59 seconds, the second at 1.78, the fourth at 2.29. The steps
        // match the copy's poses.
        float at = 1.4f;
        for (int i = 0; i < 9; ++i) {
            char file[20];
            std::snprintf(file, sizeof file, "morse_%c2.png", kSignalMarks[i]);
            // Advanced before the picture is tested, so a missing mark leaves a gap and the later
            // ones stay on time.
            at = at + kSignalGaps[i] + 0.07f;
            eng::Ref<eng::Sprite> mark = eng::Sprite::create(file);
            if (!mark)
                continue;
            // Needs nine slots in failProps, one per signal.
            failProps[i] = mark;
            addChild(mark, 32);
            g_alise(mark.get());
            mark->setPosition({kCx + kSignalOffsets[i], kSignalY});
            mark->setScale(0);
            mark->run(sequence(delay(at), easeBackOut(scaleTo(0.1f, 2))));
        }
        // The paper lies one layer below the marks and fades in at 2.1 seconds, when the first
        // three are already showing.
        if (eng::Ref<eng::Sprite> paper = eng::Sprite::create("paper_cut.png")) {
            failProp = paper;
            addChild(paper, 31);
            g_alise(paper.get());
            paper->setPosition({kCx, kSignalY});
            paper->setOpacity(0);
            paper->run(sequence(delay(2.1f), fadeTo(0.2f, 255)));
        }
    }
    // The vector is moved from here, so every step must have been added before this line.
    copy->run(sequence(std::move(steps)));
}

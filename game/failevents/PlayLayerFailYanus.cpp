// Two characters rise beside the armature of a man sent right or a woman sent left: a fixed
// special character and a copy of the one that failed; one draw picks how the pair ends.
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/failevents/CutSceneSteps.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;
using cutscene::playAnim;
using Steps = std::vector<eng::Ref<eng::FiniteTimeAction>>;

// The pairs of gaps of the copy's rhythm: short, short, short, long, long, long, short ...
constexpr float kRhythmGaps[9] = {0.12f, 0.12f, 0.12f, 0.25f, 0.25f, 0.3f, 0.12f, 0.12f, 0.12f};

// Adds the steps at the end in the order given. The elements of an initializer list are const, so
// each reference is copied into the vector, not moved.
void append(Steps& steps, std::initializer_list<eng::Ref<eng::FiniteTimeAction>> more) {
    steps.insert(steps.end(), more.begin(), more.end());
}

// Three hops, 50 high, within one second. The zero offset brings the figure back down to where it
// stood.
eng::Ref<eng::FiniteTimeAction> bounce() {
    return jumpBy(1.0f, {0, 0}, 50, 3);
}

}  // namespace

// Both figures go through the same loop: start below the screen at double size, wait, rise while
// shrinking, then play the steps of the drawn ending. Everything after the wait is collected in
// one list and run as a single sequence, so an ending only has to append its steps. Without a hero
// at the front of the queue nothing is created and no ending is drawn.
void PlayLayer::failEventSupportYanus() {
    Hero* front = queue[0];
    if (!front)
        return;
    // Keeps the low three bits, so the draw is 0 to 7, each picking one case of the switch below;
    // 0 lands in the default, where the pair rises and does nothing more.
    const int ending = int(eng::random32() & 7u);
    const int createdKind = front->createdKind;
    const int subKind = front->subKind;
    const bool sentLeft = wrongDirection == 0;

    for (int i = 0; i < 2; ++i) {
        failExtras[i] = i == 0 ? Hero::create(0, 2, 13) : Hero::create(0, createdKind, subKind);
        Hero* c = failExtras[i].get();
        // A figure that could not be created is skipped and the other one still plays.
        if (!c)
            continue;
        addChild(failExtras[i], 30);
        cutscene::frontLook(c);
        c->scheduleUpdate();
        c->setScale(2);

        eng::Vec2 start, target;
        // The pair ends on opposite sides. Sent left, the special figure rises from x 0 to 150 and
        // the copy from the right to 490; otherwise the special figure goes to 490 and the copy to
        // 150.
        if (i == 0) {
            start = sentLeft ? eng::Vec2{0, -100} : eng::Vec2{640, -100};
            target = sentLeft ? eng::Vec2{150, 250} : eng::Vec2{640 - 150, 250};
        } else {
            start = sentLeft ? eng::Vec2{640 + 200, -100} : eng::Vec2{-200, -100};
            target = sentLeft ? eng::Vec2{490, 250} : eng::Vec2{150, 250};
        }
        float scale = 1.3f;
        // This picks the larger scale for whichever figure stands on the left. Sent left, that is
        // the special one (i 0, true == true); otherwise it is the copy (i 1, false == false).
        if (ending == 5)
            scale = (i == 0) == sentLeft ? 1.15f : 1.1f;
        c->setPosition(start);
        c->runHeroAnimation(2, 1);
        // The copy starts 200 outside the screen edge and first slides sideways, still below the
        // screen. The slide runs beside the main sequence and must be over before the rise, as
        // both move the position: it takes 0.3 s of the 0.6 s wait.
        if (i == 1) {
            const eng::Vec2 slide =
                sentLeft ? eng::Vec2{640 - 100, -100} : eng::Vec2{c->contentSize().width, -100};
            c->run(easeSineIn(moveTo(0.3f, slide)));
        }

        // The rise ends at 0.6 + 0.5 = 1.1 s, and the delays of the endings count from there.
        Steps steps{delay(0.6f), spawn(scaleTo(0.5f, scale), easeSineIn(moveTo(0.5f, target)))};
        const bool special = i == 0;
        switch (ending) {
            case 1:
                append(steps, {delay(0.5f), playAnim(c, 6)});
                break;
            case 2:
                append(steps, {delay(0.5f), playAnim(c, 5), bounce()});
                break;
            // The special figure acts first, after 0.8 s, and the copy follows at 1.2 s. Ending 4
            // swaps the roles.
            case 3:
                if (special)
                    append(steps, {delay(0.8f), playAnim(c, 6)});
                else
                    append(steps, {delay(1.2f), cutscene::freezerPose(this, "CS_4"), playAnim(c, 5),
                                   bounce()});
                break;
            case 4:
                if (special)
                    append(steps, {delay(1.2f), playAnim(c, 5), bounce()});
                else
                    append(steps, {delay(0.5f), playAnim(c, 6)});
                break;
            case 5: {
                const char* p0 = sentLeft ? "Freeze_3" : "Freeze_9";
                const char* p1 = sentLeft ? "Freeze_1" : "Freeze_8";
                append(steps,
                       {delay(0.5f), playAnim(c, 1), delay(0.4f), playAnim(c, 0), delay(0.4f)});
                // The copy takes its pose 0.05 s after the special figure.
                if (special)
                    append(steps, {cutscene::pose(this, c, p0)});
                else
                    append(steps, {delay(0.05f), cutscene::pose(this, c, p1)});
                break;
            }
            case 6:
            case 7:
                if (special) {
                    append(steps,
                           {delay(0.5f), playAnim(c, 1), delay(0.4f), playAnim(c, 0), delay(0.4f)});
                } else if (ending == 6) {
                    // No opening delay here: the copy starts as soon as it has risen. Each gap
                    // gives one pair of poses, and the waits add up to 9 x 0.07 + 1.52 = 2.15 s.
                    for (float gap : kRhythmGaps)
                        append(steps, {cutscene::pose(this, c, "CS_6"), delay(0.07f),
                                       cutscene::pose(this, c, "CS_7"), delay(gap)});
                } else {
                    append(steps, {delay(0.5f), cutscene::pose(this, c, "CS_1"), delay(0.5f)});
                    // Eight rounds of two poses, 0.36 s each, so 2.88 s of waits in all.
                    for (int k = 0; k < 8; ++k)
                        append(steps, {cutscene::pose(this, c, "CS_4"), delay(0.18f),
                                       cutscene::pose(this, c, "CS_5"), delay(0.18f)});
                }
                break;
            default:
                break;
        }
        c->run(sequence(std::move(steps)));
    }
}

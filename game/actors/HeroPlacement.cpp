/*
 * Places a character by its queue index, once per call. With index -1 it waits until the
 * character's own actions end, then hides and parks it. Otherwise it shows the character, shades
 * and scales it by place, and steps it toward the spot worked out from that place. The steps are
 * per call, as the elapsed time isn't used.
 */
#include <cmath>
#include <cstdint>

#include "engine/action/Actions.h"
#include "game/actors/Hero.h"
#include "game/actors/HeroScene.h"
#include "game/data/GNGameInfo.h"
#include "game/data/Globals.h"

namespace {
constexpr float kParked = -1000;
constexpr float kMaxStepX = 5;
constexpr float kMaxStepDown = 10;
}  // namespace

void Hero::setDrawOrder(int z) {
    if (localZOrder() != z && parent())
        parent()->reorderChild(this, z);
}

float Hero::queueTargetX(int p) const {
    const float cx = gameInfo->center.x;
    // Places further back stand further out; the growth slows along the line.
    const float f = (1 - float(p) / 35) * float(p);
    // At place 5, f is (1 - 5/35) x 5, about 4.3, so the lean is 4.3 times _gWideValue.
    const float lean = f * _gWideValue;
    switch (createdKind) {
        case 0:
            return cx - lean;  // men lean to the left door
        case 1:
            return cx + lean;  // women lean to the right door
        default:
            if (isPoolHero)
                return kind == kManKind ? cx - lean : kind == kWomanKind ? cx + lean : cx;
            return (_gCurMode != 0 || _gWideValue <= 10) ? cx + f * 20 : cx;
    }
}

void Hero::update(float) {
    const int p = queueIndex;
    if (p == -1) {
        if ((numberOfRunningActions() == 0 || forceSettle) && isVisible()) {
            setVisible(false);
            // Clearing this and, through the stop below, currentAnim lets the idle start on
            // return: runHeroAnimation refuses 0 to a frozen character and to a queue character
            // already on it.
            isFrozen = false;
            stopHeroAnimation(0);
            setPosition(kParked, kParked);
        } else if (numberOfRunningActions() > 0) {
            setDrawOrder(17);
        }
        return;
    }
    if (!isVisible()) {
        setVisible(true);
        runHeroAnimation(0, 1);
    }
    if (!isPinned)
        setDrawOrder(16 - p);

    const auto grey = static_cast<uint8_t>((1 - float(p) * 0.125f) * 255);
    armature->setColor({grey, grey, grey});
    const float s = (1 - float(p) / 15) * 4;
    armature->setScale(s);
    if (shadow)
        shadow->setScale(s / 1.4f);

    const eng::Vec2 c = gameInfo->center;
    const eng::Vec2 old = position();
    float x = queueTargetX(p);
    float y = (c.y - 110) + float(p) * 80 * (1 - float(p) / 35);
    // A target 12 away is reached in steps of 5, 5 and 2; places beyond 5 take theirs at once.
    if (std::fabs(x - old.x) > kMaxStepX && p <= 5)
        x = old.x + (x > old.x ? kMaxStepX : -kMaxStepX);
    if (y < old.y - kMaxStepDown)
        y = old.y - kMaxStepDown;

    eng::Vec2 next = old;
    const HeroScene* scene = registeredHeroScene();
    // x waits for the hero's own actions and the intro to end, while y follows the place
    // regardless; pinning holds both.
    if (numberOfRunningActions() == 0 && scene && !scene->showingIntro() && !isPinned)
        next.x = x;
    if (!isPinned)
        next.y = y;
    setPosition(next);

    // The little one hops when it steps down past the centre line.
    if (kind == kCreatureKind && subKind == 0 && next.y < c.y && old.y > c.y)
        armature->run(eng::act::easeSineInOut(eng::act::jumpBy(0.25f, {0, 0}, 130, 1)));
}

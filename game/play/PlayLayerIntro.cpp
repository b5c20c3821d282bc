/*
 * Fills the wait before the run when nobody taps. changeIntroType arms a variant, and
 * decideStartButNoTouchAction acts on it once introTime passes three seconds, clearing introType
 * so that it fires once. Variants 1 and 2 start the run, while variant 3 only animates the queue
 * and may arm one of them. Delayed steps run on introNode and hold heroes by weak reference, so a
 * hero may vanish before its turn.
 */
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/actors/Hero.h"
#include "game/play/PlayLayer.h"

namespace {
bool chance(int n) {
    return eng::random32() % uint32_t(n) == 0;
}
// Seconds without a tap before an intro variant acts.
constexpr float kIntroWait = 3;
}  // namespace

void PlayLayer::changeIntroType(int value) {
    // Delayed calls can land here after the intro has ended; they then store 0 and arm nothing.
    introType = isIntro ? value : 0;
}

void PlayLayer::decideStartButNoTouchAction() {
    if (!isIntro || introTime <= kIntroWait)
        return;
    switch (introType) {
        case 1:
            introType = 0;
            // The intro's urgent character is made as if the run were at 100 points.
            score = 100;
            makeWarning(true);
            score = 0;
            isStarted = true;
            break;
        case 2:
            introRunsOnItsOwn();
            break;
        case 3:
            introStirsTheQueue();
            break;
        default:
            break;
    }
}

// The run starts by itself with a short clock while the queue makes a scene.
void PlayLayer::introRunsOnItsOwn() {
    using namespace eng::act;
    isStarted = true;
    introType = 0;
    timeLeft = 2;
    if (queue[0]) {
        queue[0]->stopAllActions();
        queue[0]->runHeroAnimation(2, 1);
    }
    if (queue[1])
        queue[1]->runHeroAnimation(1, 1);

    // The variants are equally likely: 1/3 for the first, then half of the remaining 2/3 for each
    // of the others.
    const int variant = chance(3) ? 0 : chance(2) ? 1 : 2;
    float delayed = timeLeft;
    for (int i = 1; i < 8; ++i) {
        Hero* hero = queue[i];
        if (!hero)
            continue;
        eng::WeakRef<Hero> who(hero);
        if (variant == 0) {
            const eng::Vec2 at = hero->position();
            // The landing point is between 200 units left and 199 right of the present one, the
            // jump height 50 to 149.
            const float x = at.x - 200 + float(eng::random32() % 400);
            const float height = 50 + float(eng::random32() % 100);
            introNode->run(sequence(delay(2.5f), call([who, x, at, height] {
                                        if (eng::Ref<Hero> h = who.lock()) {
                                            h->runHeroAnimation(5, 1);
                                            h->run(jumpTo(3, {x, at.y}, height, 10));
                                        }
                                    })));
        } else if (variant == 1) {
            introNode->run(sequence(delay(2.5f), call([who] {
                                        if (eng::Ref<Hero> h = who.lock())
                                            h->runHeroAnimation(1, 1);
                                    })));
        } else {
            // The first hero acts at 2 seconds, each later one 0.3 to 2.2 seconds after the one
            // before.
            introNode->run(sequence(delay(delayed), call([who] {
                                        if (eng::Ref<Hero> h = who.lock())
                                            h->runHeroAnimation(7, 1);
                                    })));
            delayed += float(eng::random32() % 20) / 10 + 0.3f;
        }
    }
    if (chance(3))
        introNode->run(sequence(delay(0.5f), call([this] { changeIntroType(1); })));
}

// The queue rocks from front to back; it may hand over to another variant afterwards.
void PlayLayer::introStirsTheQueue() {
    using namespace eng::act;
    introType = 0;
    float delayed = 0;
    for (Hero* hero : queue) {
        if (!hero)
            continue;
        // Steps of 0.5 to 1.4 seconds add up along the queue, so the third hero starts between 1.5
        // and 4.2 seconds.
        delayed += float(eng::random32() % 10 + 5) / 10;
        const int rock = chance(3) ? 0 : 1;
        eng::WeakRef<Hero> who(hero);
        introNode->run(sequence(delay(delayed), call([who, rock] {
                                    if (eng::Ref<Hero> h = who.lock()) {
                                        h->runHeroAnimation(2, 1);
                                        h->runRockAnimation(rock);
                                    }
                                })));
    }
    // Waits as long as the last hero, then arms variant 1 in 1/3 of cases and variant 2 in 2/3 *
    // 1/3 = 2/9; in the other 4/9 nothing more is armed.
    introNode->run(sequence(delay(delayed), call([this] {
                                if (chance(3))
                                    changeIntroType(1);
                                else if (chance(3))
                                    changeIntroType(2);
                            })));
}

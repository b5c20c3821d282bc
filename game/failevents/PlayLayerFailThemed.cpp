// The supporting scripts of the themed fail events: the tumbling physics scene, the undone fail,
// the floating character, the trembling map reader and the black figures.
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/failevents/CutSceneSteps.h"
#include "game/failevents/Fail6.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;
using cutscene::kCx;
using cutscene::kCy;
using cutscene::kLaneY;
using cutscene::place;
using cutscene::playAnim;

// How long the map reader trembles and how it ends, by the version of the map shown.
struct Tremble {
    float seconds;
    int lastAnimation;
};
constexpr Tremble kTrembles[7] = {{2.9f, 0}, {2.5f, 6},  {3.0f, 6}, {3.1f, 6},
                                  {2.3f, 6}, {2.95f, 6}, {2.8f, 6}};

eng::Ref<eng::FiniteTimeAction> rotateNow(Hero* hero, float degrees) {
    eng::WeakRef<Hero> weak(hero);
    return call([weak, degrees] {
        if (eng::Ref<Hero> h = weak.lock())
            h->setRotation(degrees);
    });
}

// One dash of a black figure across the screen: flying to `to` while turning to `angle`.
eng::Ref<eng::FiniteTimeAction> dash(Hero* figure, eng::Vec2 to, int animation, float angle) {
    return spawn(easeSineIn(moveTo(0.2f, to)), playAnim(figure, animation), rotateTo(0.01f, angle));
}

// Shows the failing character just off the left edge of the lane, playing `animation`.
void enterLaneFromLeft(Hero* front, int animation) {
    cutscene::enterLane(front, cutscene::Edge::Left, kLaneY, 31, animation);
    front->setVisible(true);
}

eng::Ref<eng::FiniteTimeAction> snapTo(eng::Vec2 to) {
    return jumpTo(0.01f, to, 0, 1);
}

}  // namespace

void PlayLayer::failEventSupportMario() {
    failPhysics = Fail6::create(0);
    if (Fail6* physics = failPhysics.get()) {
        addChild(failPhysics, 30);
        eng::WeakRef<Fail6> weak(physics);
        auto kick = [weak] {
            if (eng::Ref<Fail6> p = weak.lock())
                p->impulseBottomDynamic();
        };
        physics->run(
            sequence(delay(1.2f), call(kick), delay(1.0f), call(kick), delay(0.2f), call([weak] {
                         if (eng::Ref<Fail6> p = weak.lock())
                             p->disableBottomStatic();
                     })));
    }
    risingShadow(2.0f);
    Hero* front = queue[0];
    if (!front)
        return;
    enterLaneFromLeft(front, 4);
    front->run(sequence(easeSineIn(moveTo(0.5f, {170, kLaneY})), playAnim(front, 1), delay(0.8f),
                        playAnim(front, 2), delay(0.3f), playAnim(front, 1), delay(0.8f),
                        playAnim(front, 2), delay(0.2f), playAnim(front, 6)));
}

void PlayLayer::failEventSupportMIB() {
    Hero* front = queue[0];
    if (!front)
        return;
    enterLaneFromLeft(front, 2);
    front->run(easeSineIn(moveTo(0.5f, {170, kLaneY})));
    // The fail is undone: the pending hand-over on this layer is cancelled and play goes on, with
    // no advertisement and no continue counted. Both happen in one call-back, since stopping
    // every action would also stop a sequence that still had the continue to call; when the
    // hand-over came first (a short movement) its offer or results stay in charge.
    run(sequence(delay(1.99f), call([this] {
                     if (continueMenu || continueBanner || finishLayer)
                         return;
                     stopAllActions();
                     ContinueGame();
                 })));
}

void PlayLayer::failEventSupportDontPush() {
    risingShadow(1.0f);
    Hero* front = queue[0];
    if (!front)
        return;
    enterLaneFromLeft(front, 1);
    front->run(easeSineIn(moveTo(0.5f, {165, kLaneY})));
    front->run(sequence(delay(1.3f), playAnim(front, 2), delay(0.5f), playAnim(front, 5)));
    front->run(sequence(
        delay(2.0f), easeSineIn(moveBy(0.3f, {0, 100})),
        repeat(easeSineInOut(sequence(moveBy(0.3f, {0, -10}), moveBy(0.3f, {0, 20}))), 5)));
}

void PlayLayer::failEventSupportMap() {
    failRunIndex = int(eng::random32() % 7);
    risingShadow(1.0f);
    Hero* front = queue[0];
    if (!front)
        return;
    front->setVisible(true);
    place(front, {165, kLaneY}, 31);
    front->runHeroAnimation(2, 1);
    const Tremble tremble = kTrembles[failRunIndex];
    const unsigned cycles = unsigned(int(tremble.seconds / 0.3f) - 1);
    front->run(sequence(delay(tremble.seconds), playAnim(front, tremble.lastAnimation),
                        rotateNow(front, 0)));
    front->run(repeat(
        sequence(rotateTo(0.1f, -10), rotateTo(0.05f, 0), rotateTo(0.1f, 10), rotateTo(0.05f, 0)),
        cycles));
}

void PlayLayer::failEventSupportDaguri() {
    risingShadow(1.0f);
    Hero* front = queue[0];
    if (!front)
        return;
    const float frontWidth = front->contentSize().width;
    front->setVisible(true);
    place(front, {-frontWidth, kLaneY}, 31);
    front->runHeroAnimation(4, 1);
    front->run(sequence(easeSineIn(moveTo(0.4f, {kCx, kLaneY})), playAnim(front, 0)));
    front->armature->run(
        sequence(delay(0.7f), tintTo(0.01f, 0, 0, 0), delay(2.6f), tintTo(0.01f, 255, 255, 255)));
    front->run(sequence(delay(1.5f), playAnim(front, 1), delay(0.2f), playAnim(front, 2),
                        delay(0.2f), playAnim(front, 3), delay(0.3f), playAnim(front, 4),
                        delay(0.3f), playAnim(front, 6)));

    failExtras[0] = Hero::create(0, 0, 0);
    failExtras[1] = Hero::create(0, 1, 0);
    for (auto& figure : failExtras) {
        if (figure)
            addChild(figure, 31);
    }
    Hero* man = failExtras[0].get();
    Hero* woman = failExtras[1].get();
    if (!man || !woman)
        return;
    for (Hero* figure : {man, woman}) {
        figure->armature->setColor({0, 0, 0});
        figure->setVisible(true);
        figure->setScale(0.5f);
        if (figure->shadow)
            figure->shadow->setVisible(false);
        place(figure, figure->position(), 31);
    }
    const float cw = man->contentSize().width;
    man->setPosition({-cw, 200});
    man->run(sequence(delay(1.35f), dash(man, {640 + cw, 650}, 3, -45), snapTo({640 + cw, 200}),
                      delay(0.2f), dash(man, {-cw, 650}, 4, 45), snapTo({-cw, kCy / 1.2f}),
                      delay(0.15f), dash(man, {640 + cw, kCy / 1.2f}, 3, 0)));
    const float ww = woman->contentSize().width;
    woman->setPosition({640 + ww, 200});
    woman->run(sequence(delay(1.5f), dash(woman, {-ww, 650}, 4, 45), snapTo({-ww, 200}),
                        delay(0.2f), dash(woman, {640 + ww, 650}, 3, -45),
                        snapTo({640 + ww, kCy / 1.2f}), dash(woman, {-ww, kCy / 1.2f}, 4, 0)));
}

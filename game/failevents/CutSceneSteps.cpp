/*
 * Supplies the steps of the fail cut-scenes: some build actions that run later in a sequence, the
 * others change a node at once. The deferred ones capture weak references and lock them only when
 * they run, so a character or play scene destroyed in the meantime makes the step do nothing.
 */
#include "game/failevents/CutSceneSteps.h"

#include "engine/action/Actions.h"
#include "game/actors/Hero.h"
#include "game/play/PlayLayer.h"

namespace cutscene {

eng::Ref<eng::FiniteTimeAction> playAnim(Hero* hero, int number) {
    eng::WeakRef<Hero> weak(hero);
    return eng::act::call([weak, number] {
        if (eng::Ref<Hero> h = weak.lock())
            h->runHeroAnimation(number, 1);
    });
}

eng::Ref<eng::FiniteTimeAction> freezerPose(PlayLayer* play, const std::string& name) {
    eng::WeakRef<PlayLayer> weak(play);
    return eng::act::call([weak, name] {
        if (eng::Ref<PlayLayer> p = weak.lock())
            p->failEventFreeze(name);
    });
}

eng::Ref<eng::FiniteTimeAction> pose(PlayLayer* play, Hero* hero, const std::string& name) {
    eng::WeakRef<Hero> weak(hero);
    return eng::act::sequence(freezerPose(play, name), eng::act::call([weak] {
                                  if (eng::Ref<Hero> h = weak.lock())
                                      h->freezeCutScene();
                              }));
}

void frontLook(Hero* c) {
    c->isPinned = true;
    // Tested before queueIndex becomes 0 below; a character with any other index keeps its x.
    if (c->queueIndex == -1)
        c->setPosition({kCx, c->position().y});
    c->queueIndex = 0;
    c->setScale(1);
    c->armature->setScale(4);
    c->armature->setColor({255, 255, 255});
    c->update(0);
    c->setVisible(true);
}

void place(eng::Node* node, eng::Vec2 at, int z) {
    node->setPosition(at);
    if (node->parent())
        node->parent()->reorderChild(node, z);
}

eng::Size enterLane(Hero* hero, Edge edge, float y, int z, int animation) {
    // Measured before the move, since the size sets the starting point: a character 100 wide
    // starts at x = -100 on the left or 740 on the right, and one 200 high at y = 760 from the
    // top.
    const eng::Size size = hero->boundingBox().size;
    const eng::Vec2 at = edge == Edge::Left    ? eng::Vec2{-size.width, y}
                         : edge == Edge::Right ? eng::Vec2{640 + size.width, y}
                                               : eng::Vec2{kCx, 960 - size.height};
    place(hero, at, z);
    if (animation != kNoAnimation)
        hero->runHeroAnimation(animation, 1);
    return size;
}

}  // namespace cutscene

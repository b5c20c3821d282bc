/*
 * Provides small steps for action sequences to end with. Both sprite call-backs accept null and
 * stop the node's actions, but only UnloadSprite takes it out of the scene.
 */
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "game/data/GameSound.h"
#include "game/play/PlayLayer.h"

void PlayLayer::UnloadSprite(eng::Node* node) {
    if (!node)
        return;
    node->stopAllActions();
    node->removeFromParent(true);
}

void PlayLayer::UnvisibleSprite(eng::Node* node) {
    if (!node)
        return;
    node->setVisible(false);
    node->stopAllActions();
}

void PlayLayer::PlayEfSound(const std::string& name) {
    playGameEffect(name);
}

void PlayLayer::MakeTouchable() {
    touchGuard = 0;
}

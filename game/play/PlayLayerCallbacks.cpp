#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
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
    eng::Director::shared().audio().playEffect(name, false);
}

void PlayLayer::MakeTouchable() {
    touchGuard = 0;
}

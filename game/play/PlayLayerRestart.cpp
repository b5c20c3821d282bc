#include "engine/director/Director.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"

void PlayLayer::restartScene() {
    PlayLayer* old = _gPlayLayer;
    _gPlayLayer = nullptr;
    if (old)
        old->unscheduleUpdate();
    eng::Director::shared().replaceScene(scene());
}

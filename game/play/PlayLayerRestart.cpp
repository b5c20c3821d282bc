#include "engine/director/Director.h"
#include "game/data/GNGameInfo.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"

void PlayLayer::restartScene(bool logsPool) {
    PlayLayer* old = _gPlayLayer;
    publish(nullptr);
    if (old)
        old->unscheduleUpdate();
    // The pooled characters leave the old scene with an extra reference each; the new scene's
    // queue set-up takes them in and gives the references back.
    GNGameInfo::sharedGameInfo()->detachHeroPool(logsPool ? GNGameInfo::PoolLog::Counts
                                                          : GNGameInfo::PoolLog::Quiet);
    eng::Director::shared().replaceScene(scene());
}

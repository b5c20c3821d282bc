#include "engine/action/Actions.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/online/PiggyPannel.h"
#include "game/play/PlayLayer.h"
#include "game/screens/FinishLayer.h"

void PlayLayer::FinishGame() {
    if (!finishLayer) {
        if (eng::Ref<FinishLayer> results = FinishLayer::create()) {
            results->setPosition(gameInfo->center);
            addChild(results, 32);
            overlayList.push_back(results);
            finishLayer = results.get();
        }
    }
    // Held here too: a fail event without an armature never reaches runFailEvent, and the play
    // time must not go on counting after the run.
    gameInfo->isPlayTimeHeld = true;

    const int best = userInfo->env[kEnvBest];
    const int s = score;
    if (best < 30 && s < 30 && ((best < 20 && s < 20) || _gADContinueCount > 0)) {
        userInfo->env[kEnvGuideSeen] = 0;
        userInfo->updateENV();
    }

    // The weekly best already holds this run's score: the results screen raised it.
    DP_sendScore(s, userInfo->env[kEnvWeeklyBest]);
    DP_getRanking();
    PiggyPannel::showOrCreate(true);

    if (failArmature) {
        failArmature->run(eng::act::fadeTo(0.5f, 0));
        eng::WeakRef<eng::Armature> shown(failArmature);
        run(eng::act::sequence(eng::act::delay(0.51f), eng::act::call([this, shown] {
                                   // Only the cut-scene this call faded out is unloaded.
                                   if (shown.lock() && shown.lock() == failArmature)
                                       UnloadFail();
                               })));
    }

    if (continueBanner)
        continueBanner->run(eng::act::easeSineInOut(
            eng::act::moveTo(0.2f, {gameInfo->center.x, gameInfo->center.y * 2.2f})));
    for (auto& button : continueButtons) {
        if (!button)
            continue;
        button->setEnabled(false);
        button->run(eng::act::fadeTo(0.2f, 0));
    }

    userInfo->enr[kEnrPlayTime] = int(_gDPPlayTime);
    userInfo->updateENR();
}

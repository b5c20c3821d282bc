#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/screens/OverlayControls.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// The coin reward played when the service grants points for play time: a piggy slides in, a
// coin pops out with the amount, the panel's balance is refreshed, and the panel goes back to
// where it was. One reward runs at a time; while it runs, the results screen's home button, the
// back key and the ranking table's slide-in wait.
class PiggyGiveCoin : public eng::Node, public CoinRewardState {
  public:
    static constexpr int kZOrder = 72;

    static eng::Ref<PiggyGiveCoin> create();
    bool init() override;

    void rewardAction(int amount);
    void showPiggyPannel();
    void coinAction();
    void updateCoin();
    void endReward();
    void UnvisibleSprite(eng::Node* node);
    void PlayEfSound(const std::string& name);
    bool isRewardRunning() const override { return isRewarding; }

    // Set while a reward animation runs.
    bool isRewarding = false;
    bool wasPannelShown = false;
    eng::Ref<eng::Sprite> piggy;
    eng::Ref<eng::AtlasLabel> amountLabel;
    eng::Ref<eng::Sprite> coin;
    eng::Vec2 coinStart;

  private:
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
};

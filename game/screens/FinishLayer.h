#pragma once

#include "engine/base/Object.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/screens/TouchShield.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// The results screen over the play scene after a lost run: it counts the run, keeps the best
// scores, feeds the leaderboards and offers home, share, rate and the maker's other games.
class FinishLayer : public eng::Layer {
  public:
    static eng::Ref<FinishLayer> create();
    bool init() override;
    void onEnter() override;

    void initObject();
    void initMenu();
    void MakeVisible();
    void ShowHome();
    void PlayEfSound(const std::string& name);
    void openRoll();
    void closeRoll();
    void menuCallBack(eng::Object* sender);

    bool isRollOpen = false;
    bool isSnapshotSaved = false;
    bool isRatedAtCreation = false;

    eng::Ref<eng::Sprite> dimming;
    eng::Ref<eng::Sprite> panel;
    eng::Ref<eng::Node> content;
    eng::Ref<eng::Sprite> drawer;
    eng::Ref<eng::Sprite> stamp;
    eng::Ref<eng::AtlasLabel> scoreLabel;
    eng::Ref<eng::AtlasLabel> bestLabel;
    eng::Ref<eng::MenuItem> homeButton, shareButton, rollButton, moreButton, rateButton;
    eng::Ref<eng::Menu> homeMenu, shareMenu, rollMenu, drawerMenu;
    // Taps on the open drawer, and on the results board, that miss their buttons.
    eng::Ref<TouchShield> drawerShield, boardShield;

  private:
    int runScore() const;
    void takeSnapshot();

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
};

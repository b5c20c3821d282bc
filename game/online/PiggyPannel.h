#pragma once

#include "engine/base/Object.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/screens/TouchShield.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;
class PlayLayer;

// The piggy-bank panel at the right edge of the play scene: a piggy button and, while the player
// is logged in to the reward service, a bar with the balance. While logged out a speech bubble
// invites a login every few seconds. The slide node's x shows or hides the panel.
class PiggyPannel : public eng::Node {
  public:
    static constexpr int kZOrder = 62;
    // The balance label is squeezed to this width when the text is wider.
    static constexpr float kBalanceWidth = 47;

    static eng::Ref<PiggyPannel> create();
    // The one routine by which the panel is shown: the play scene's panel slides in; without
    // one, a panel is created first when the service is available on this device.
    // `play` is the play scene, by default the published one (a scene still being created
    // passes itself).
    static void showOrCreate(bool refresh, PlayLayer* play = nullptr);
    bool init() override;

    void showHidePannel(bool show, bool refresh);
    void updateCoin();
    void talkPiggy();
    void menuCallBack(eng::Object* sender);
    void layoutPannel() {}

    bool isShown = true;
    bool isFirstPlacement = true;

    eng::Ref<eng::Sprite> dot;
    eng::Ref<eng::Node> slideNode;
    eng::Ref<eng::Node> barNode;
    eng::Ref<eng::Sprite> bar;
    eng::Ref<eng::AtlasLabel> balance;
    eng::Ref<eng::Sprite> bubble;
    eng::Ref<eng::MenuItem> piggyButton, barButton;
    eng::Ref<eng::Menu> piggyMenu, barMenu;
    // Taps on the speech bubble, which is no button.
    eng::Ref<TouchShield> bubbleShield;

  private:
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
};

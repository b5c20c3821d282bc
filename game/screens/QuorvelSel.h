#pragma once

#include "engine/armature/Armature.h"
#include "engine/base/Object.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/actors/Hero.h"

class GNGameInfo;
class GNUserInfo;

// The character select screen over the play scene: two characters side by side, one per slot
// (left: the men's line, right: the women's line). A tap on either half steps that slot to its
// next character; "sel_1" saves the pair and starts a fresh play scene with it, "sel_0" closes
// the screen and keeps the saved pair. While it is open no touch reaches the scene below.
// Placed at the design centre; positions are relative to it.
class QuorvelSel : public eng::Layer {
  public:
    // Ahead of the piggy-bank panel, which it covers (see OverlayTouchPriorities.h).
    static constexpr int kTouchPriority = -136;
    static constexpr int kMenuTouchPriority = -137;

    static eng::Ref<QuorvelSel> create();
    ~QuorvelSel() override;
    bool init() override;

    void initAnimation();
    void initMenu();
    void startScene();
    void loadCharacter(int slot, bool next);
    void loadInitCharacter();
    void makeStarted();
    void menuCallBack(eng::Object* sender);

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;

    // The index after `index` in the slot's row of the select table, past empty places.
    static int nextIndex(int slot, int index);

    // The chosen index of each slot (0 to 6 into its row of _gSelWho).
    int chosen[2] = {0, 0};
    eng::Ref<Hero> shown[2];
    eng::Ref<eng::MenuItem> closeButton;
    eng::Ref<eng::MenuItem> startButton;
    eng::Ref<eng::Sprite> dimming;
    eng::Ref<eng::Menu> menu;
    eng::Ref<eng::Armature> armature;
    // Clear until the opening has finished; taps do nothing before.
    bool isStarted = false;

  private:
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
};

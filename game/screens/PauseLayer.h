#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/screens/TouchShield.h"

class GNGameInfo;
class GNUserInfo;

// The screen over a paused run: it dims the play scene and offers resume (with the countdown),
// home (a fresh play scene at the title) and restart (a fresh play scene waiting for the first
// tap). The play scene opens it, freezes everything beneath it, and lists it in its overlays.
class PauseLayer : public eng::Layer {
  public:
    static eng::Ref<PauseLayer> create();
    ~PauseLayer() override;
    bool init() override;
    void onEnter() override;

    void initMenu();
    void menuCallBack(eng::Object* sender);
    // What the resume button does (the back key presses it too): the countdown, then the run.
    void resumeGame();
    // Home (a fresh scene at the title) or restart (a fresh scene waiting for the first tap).
    void leaveGame(bool restart);

    eng::Ref<eng::Sprite> dimming;
    eng::Ref<eng::Sprite> panel;
    eng::Ref<eng::MenuItem> resumeButton, homeButton, restartButton;
    eng::Ref<eng::Menu> resumeMenu, choiceMenu;
    // Taps on the board that miss its buttons.
    eng::Ref<TouchShield> boardShield;

  private:
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
};

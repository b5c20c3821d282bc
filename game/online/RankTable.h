#pragma once

#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "game/online/RankTableCellDataSource.h"
#include "game/screens/OverlayControls.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// The weekly ranking table: a modal panel that slides down over the play scene with the
// service's weekly ranking, the player's own weekly rank and best, and this run's score. Its
// back button (and the back key) slide it up again and remove it.
class RankTable : public eng::Layer, public BackKeyOverlay {
  public:
    static constexpr int kZOrder = 62;
    static constexpr int kTouchPriority = -134;
    static constexpr int kListTouchPriority = -135;

    static eng::Ref<RankTable> create();
    ~RankTable() override;
    bool init() override;

    void showHidePannel(bool show);
    void ShowPannelWithDelay();
    void menuCallBack(eng::Object* sender);
    // The back key closes the table as its back button does.
    void pressBackButton() override;
    void freeMe();
    void myScoreChangeCheck();
    void layoutPannel() {}
    // The digits of a text, in order, at most `limit` of them.
    static std::string removeFromString(const std::string& text, size_t limit = 19);

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;

    bool isScoreShown = false;
    eng::Ref<eng::Node> content;
    eng::Ref<eng::Node> timer;
    eng::Ref<eng::Sprite> dimming;
    eng::Ref<eng::Sprite> base;
    eng::Ref<eng::TableView> table;
    eng::Ref<eng::AtlasLabel> rankLabel, bestLabel, scoreLabel;
    eng::Ref<eng::Sprite> bestUnit, scoreUnit;
    eng::Ref<eng::MenuItem> backButton;
    eng::Ref<eng::Menu> backMenu;

  private:
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    // Outlives the table view, which keeps a plain pointer to it.
    std::unique_ptr<RankTableCellDataSource> dataSource;
};

#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

class GNGameInfo;
class GNUserInfo;

// The modal dialog: a dimmed screen, a panel with one message of the message tables, and a
// cancel and an OK button (OK alone for the notices that only inform). While open it swallows
// every touch; either button closes it, and OK may start the operation the row asks for. A box
// is used once: the creator adds it to the play scene at z order 1062 at the origin and calls
// showPannel(true).
class MessageBoxBig : public eng::Layer {
  public:
    static constexpr int kZOrder = 1062;
    static constexpr int kTouchPriority = -138;
    static constexpr int kMenuTouchPriority = -139;

    static eng::Ref<MessageBoxBig> create(int row);
    // Creates the box for `row`, adds it to `parent` at kZOrder at the origin and shows it.
    static MessageBoxBig* open(eng::Node* parent, int row);
    ~MessageBoxBig() override;
    bool init(int row);

    void initPannel();
    void initMenu();
    void showPannel(bool show);
    void menuCallBack(eng::Object* sender);
    void FreeMe();

    void onEnter() override;
    void onExit() override;
    // Boxes stacked in one parent dim everything under them: the box on top leaves undrawn
    // those no pixel of which can show through the dimming above them.
    void update(float dt) override;

    // Every touch is taken while the box is open; only its buttons react.
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

    // Rows that only inform show the OK button alone.
    static bool isOkOnly(int row) { return row == 21 || row == 22 || row == 23; }

    int row = 0;
    eng::Ref<eng::Sprite> dimming;
    eng::Ref<eng::Node> container;
    eng::Ref<eng::Sprite> panel;
    eng::Ref<eng::TextLabel> text;
    // Index 0 cancel, index 1 OK.
    eng::Ref<eng::MenuItem> buttons[2];
    eng::Ref<eng::Menu> menu;

  private:
    void confirm();
    // Open boxes in the order they entered, the one drawn on top last.
    static std::vector<MessageBoxBig*>& openBoxes();
    // Set once the box closes: its dimming fades away, so it hides nothing any more.
    bool isClosing = false;

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
};

#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

class GNGameInfo;
class GNUserInfo;

// The option panel at the right edge of the play scene: a column of ranking, sound-effects and
// music buttons, and, on the left of the screen, "new_0" (character select) and "new_1" (a
// fresh scene with every selectable character mixed into the queue). The toggles show and
// change the saved option text ("ControlType") and _gIsOption, and are saved at once.
// The panel is not paused with the play scene: its menus keep working over a paused run.
class SubOption : public eng::Node {
  public:
    // Main menu items.
    static constexpr int kRankButton = 0;
    static constexpr int kEffectsButton = 1;
    static constexpr int kMusicButton = 2;

    static eng::Ref<SubOption> create();
    ~SubOption() override;
    bool init() override;

    void initMenu();
    void initNewMenu();
    void menuCallBack(eng::Object* sender);
    void newMenuCallBack(eng::Object* sender);
    // Applies option 0 (effects) or 1 (music) to the audio engine.
    void affectOption(int index);
    // Gives toggle button 1 (effects) or 2 (music) the pictures of its option's state.
    void changeMenuImage(int position);

    // 0 when option `index`'s character is "0", else 1: the state the pictures name.
    int optionState(int index) const;

    eng::Ref<eng::Menu> mainMenu;
    eng::Ref<eng::MenuItem> mainItems[3];
    eng::Ref<eng::Menu> newMenu;
    eng::Ref<eng::MenuItem> newItems[2];

  private:
    void toggleOption(int index);
    // Opens the weekly ranking table over the play scene, or finds it open already. False while
    // there is no ranking table to show; the ranking button then asks the host for the game
    // service's leaderboards instead.
    bool openRankingTable();

    // The user data store, reached anew each time: the panel lives as long as its scene, and a
    // store reloaded meanwhile must not leave it holding the old one.
    GNUserInfo* store() const;

    GNGameInfo* gameInfo = nullptr;
};

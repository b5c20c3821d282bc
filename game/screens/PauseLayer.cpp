/*
 * Builds the screen over a paused run and turns its buttons into ways out of the pause. init()
 * lays out the dimmed panel, the menus and the shield; menuCallBack() passes a press to
 * resumeGame(), which lets the play scene go on, or to leaveGame(), which replaces that scene.
 * Both do nothing unless the screen still has a parent and _gPlayLayer is set.
 */
#include "game/screens/PauseLayer.h"

#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/GameSound.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"
#include "game/screens/DimmedPanel.h"
#include "game/screens/OverlayTouchPriorities.h"
#include "game/screens/PixelButton.h"
#include "game/screens/TouchShield.h"

namespace {

void playEffect(const char* file) {
    playGameEffect(file);
}

}  // namespace

eng::Ref<PauseLayer> PauseLayer::create() {
    return eng::createWithInit<PauseLayer>();
}

PauseLayer::~PauseLayer() {
    removeAllChildren(true);
}

bool PauseLayer::init() {
    if (!eng::Layer::init())
        return false;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    DimmedPanel ground = addDimmedPanel(this);
    dimming = ground.dimming;
    panel = ground.panel;
    initMenu();
    return true;
}

void PauseLayer::initMenu() {
    auto button = [this](const std::string& name) {
        return pixelButton(name, 4, [this](eng::MenuItem* sender) { menuCallBack(sender); });
    };

    resumeButton = button("return");
    resumeMenu = menuOfPresent({resumeButton});
    resumeMenu->setPosition({0, -200});
    addChild(resumeMenu, 30);

    homeButton = button("pauhome");
    restartButton = button("paures");
    choiceMenu = menuOfPresent({homeButton, restartButton});
    choiceMenu->alignItemsHorizontallyWithPadding(30);
    choiceMenu->setPosition({0, 50});
    addChild(choiceMenu);
    // Ahead of the play scene's buttons; the shield is added after the menus, so they go first.
    for (eng::Menu* menu : {resumeMenu.get(), choiceMenu.get()})
        menu->setTouchPriority(OverlayTouch::kScreen);
    boardShield = TouchShield::create(panel, OverlayTouch::kScreen);
    if (boardShield)
        addChild(boardShield);
}

void PauseLayer::onEnter() {
    eng::Layer::onEnter();
    // The sheet goes to 120 of 255, about 47% opacity, which is lighter than the 178 of the
    // message box.
    if (dimming)
        dimming->run(eng::act::fadeTo(0.3f, 120));
    eng::log("ENTER TRFIN");
}

void PauseLayer::menuCallBack(eng::Object* sender) {
    // A button whose pictures are missing is null, so a null sender would match it and act as its
    // press.
    if (!sender)
        return;
    if (sender == resumeButton.get())
        resumeGame();
    else if (sender == homeButton.get())
        leaveGame(false);
    else if (sender == restartButton.get())
        leaveGame(true);
}

void PauseLayer::resumeGame() {
    PlayLayer* play = _gPlayLayer;
    if (!parent() || !play)
        return;
    // Resuming takes this screen out of the play scene, which may hold its last reference.
    eng::Ref<PauseLayer> keep(this);
    play->pauseResumeChildren(play, true, false);
    playEffect("ButtonSub.mp3");
    // The play scene lists this screen among its overlays; an entry left behind would keep a
    // closed screen in that list.
    std::erase_if(play->overlayList,
                  [this](const eng::Ref<eng::Object>& o) { return o.get() == this; });
}

void PauseLayer::leaveGame(bool restart) {
    if (!parent() || !_gPlayLayer)
        return;
    eng::Ref<PauseLayer> keep(this);
    if (!restart) {
        // A pending advertisement given up by going home must not come back at the next start
        // of the program.
        userInfo->env[kEnvPending] = 0;
        userInfo->updateENV();
    }
    // Set before the restart, because the flag tells the fresh scene how the run was left: true
    // waits for the first tap, false shows the title.
    _gIsRestart = restart;
    PlayLayer::restartScene();
    playEffect("ButtonMinor.mp3");
}

/*
 * Shows the reward service's panel and keeps its place, login look and balance in step with the
 * play scene. showOrCreate finds or creates the panel and leads to showHidePannel, which picks the
 * height from the scene's state and slides the inner node sideways. Height and slide are separate:
 * the panel itself holds y, slideNode holds x. The globals _gIsDonPush and _gDPMoney are read at
 * the time of each call, so a login or a new balance shows only after the panel is updated again.
 * talkPiggy runs beside this as a loop that ends at login.
 */
#include "game/online/PiggyPannel.h"

#include "game/screens/OverlayTouchPriorities.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/host/Host.h"
#include "game/online/HostText.h"
#include "game/online/PiggyGiveCoin.h"
#include "game/play/PlayLayer.h"
#include "game/screens/MessageBoxBig.h"
#include "game/screens/OverlayTouchPriorities.h"

namespace {

using namespace eng::act;

constexpr eng::Color3 kPressedTint{166, 166, 166};
// Slide positions: resting while logged out (the bar collapsed), and out of the screen.
constexpr float kLoggedOutX = 220;
// These add to the panel's own x of designWidth - 255. A slide of 0 puts the node at designWidth -
// 255, kLoggedOutX at designWidth - 35, and kHiddenX at designWidth + 145, past the design width.
constexpr float kHiddenX = 400;

}  // namespace

eng::Ref<PiggyPannel> PiggyPannel::create() {
    return eng::createWithInit<PiggyPannel>();
}

void PiggyPannel::showOrCreate(bool refresh, PlayLayer* play) {
    if (!play)
        play = _gPlayLayer;
    if (!play)
        return;
    if (play->piggyPannel.get()) {
        play->piggyPannel.get()->showHidePannel(true, refresh);
        return;
    }
    // Availability is tested only for creating a panel; one that already exists is shown above
    // without this test.
    if (!_gIsDonPushAvail)
        return;
    eng::Ref<PiggyPannel> panel = create();
    if (!panel)
        return;
    const GNGameInfo* info = GNGameInfo::sharedGameInfo();
    panel->setPosition({info->designWidth - 255, info->designHeight - 340});
    play->addChild(panel, kZOrder);
    play->piggyPannel = panel.get();
    // The first placement puts the panel at its resting height; the second call then places it
    // for the scene's state.
    panel->showHidePannel(true, true);
    // From here on the height follows the scene. If the scene is not published yet, showHidePannel
    // finds no _gPlayLayer and keeps the height set by the first call.
    panel->isFirstPlacement = false;
    panel->showHidePannel(true, refresh);
}

bool PiggyPannel::init() {
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();

    slideNode = eng::Node::create();
    // Starts at the logged-out position; the first showHidePannel slides it to 0 if the player is
    // logged in.
    slideNode->setPosition({kLoggedOutX, 0});
    addChild(slideNode);
    barNode = eng::Node::create();
    slideNode->addChild(barNode);
    isFirstPlacement = true;

    dot = eng::Sprite::create("Dot.png");
    if (dot) {
        dot->setOpacity(0);
        addChild(dot, 0);
    }

    bar = pixelSprite("donpush_coinbar.png");
    if (bar) {
        bar->setScale(4);
        bar->setAnchorPoint({0, 0.5f});
        barNode->addChild(bar);
        // The label is a child of the bar, so it is placed in the bar's unscaled units and grows
        // with the bar's scale of 4. Anchored at its right edge, it extends to the left as the
        // amount gets longer.
        balance = eng::AtlasLabel::create("", "font_donpush.png", 7, 11, '+');
        if (balance) {
            const eng::Size size = bar->contentSize();
            balance->setAnchorPoint({1, 0.5f});
            balance->setPosition({size.width - 7, size.height / 2});
            bar->addChild(balance, 30);
        }
    }
    // Collapses the bar at once, so it does not show before the first placement.
    if (!_gIsDonPush)
        barNode->setScaleX(0);

    bubble = pixelSprite("donpush_text.png");
    if (bubble) {
        bubble->setScale(0);
        bubble->setAnchorPoint({1, 0});
        bubble->setPosition({-40, 10});
        bubble->setVisible(false);
        slideNode->addChild(bubble, 32);
    }
    // Needs the bubble created above. It also starts the repeating timer, so it is called once
    // here and then calls itself.
    talkPiggy();

    auto handler = [this](eng::MenuItem* sender) { menuCallBack(sender); };
    eng::Ref<eng::Sprite> piggyUp = pixelSprite("100btn_actdp_0.png");
    eng::Ref<eng::Sprite> piggyDown = pixelSprite("100btn_actdp_1.png");
    if (piggyUp && piggyDown) {
        piggyDown->setColor(kPressedTint);
        piggyButton = eng::MenuItem::create(piggyUp, piggyDown, handler);
        piggyMenu = eng::Menu::create({piggyButton});
        piggyMenu->setPosition({-15, 0});
        slideNode->addChild(piggyMenu, 30);
    }
    eng::Ref<eng::Sprite> barUp = pixelSprite("donpush_coinbar.png");
    eng::Ref<eng::Sprite> barDown = pixelSprite("donpush_coinbar.png");
    if (barUp && barDown) {
        barDown->setColor(kPressedTint);
        barButton = eng::MenuItem::create(barUp, barDown, handler);
        barButton->setScale(4);
        barButton->setAnchorPoint({0, 0.5f});
        // Fully transparent: the bar the player sees is `bar`, and this item, with the same scale
        // and anchor, only takes the taps. It hangs on slideNode, so collapsing barNode does not
        // affect it.
        barButton->setOpacity(0);
        barMenu = eng::Menu::create({barButton});
        barMenu->setPosition({0, 0});
        slideNode->addChild(barMenu, 30);
    }
    // Ahead of the results and the title it is drawn over; the shield is added after the
    // menus, so they go first.
    for (eng::Menu* menu : {piggyMenu.get(), barMenu.get()}) {
        // Either menu is null when its artwork could not be loaded.
        if (menu)
            menu->setTouchPriority(OverlayTouch::kPiggy);
    }
    bubbleShield = TouchShield::create(bubble, OverlayTouch::kPiggy);
    if (bubbleShield)
        addChild(bubbleShield);
    isShown = true;
    return true;
}

void PiggyPannel::talkPiggy() {
    if (_gIsDonPush) {
        // Logged in: the invitation is over for this panel.
        if (bubble)
            bubble->setVisible(false);
        // Returning without a new timer ends the loop; nothing in this class starts it again after
        // a later logout.
        return;
    }
    // A hidden panel skips the bubble but keeps the timer below running, so the invitation comes
    // back once the panel is shown.
    if (isShown && bubble) {
        bubble->setVisible(true);
        bubble->setOpacity(0);
        bubble->setScale(0);
        bubble->stopAllActions();
        // The bubble takes 0.3 + 1.5 + 0.2 = 2 seconds out of each 5-second round. The fade-in
        // below runs beside the scaling.
        bubble->run(sequence({easeBackOut(scaleTo(0.3f, 2)), delay(1.5f), fadeTo(0.2f, 0)}));
        bubble->run(fadeTo(0.3f, 255));
    }
    run(sequence({delay(5), call([this] { talkPiggy(); })}));
}

void PiggyPannel::showHidePannel(bool show, bool refresh) {
    // Ends a slide still under way, so that it does not pull the node towards its old target along
    // with the new one.
    slideNode->stopAllActions();
    eng::Vec2 target{0, 0};
    isShown = show;

    const float height = gameInfo->designHeight;
    float y = position().y;
    if (isFirstPlacement) {
        y = height - 340;
    } else if (const PlayLayer* play = _gPlayLayer) {
        // A first choice that the branches below may overwrite: a running reward wins, then a
        // leaving or gone title while play time is not held, then a run not yet started. With the
        // title gone, play time held and the run started, none of them applies and the finish
        // layer's height stays. When nothing matches at all, the panel keeps its current y.
        if (play->finishLayer)
            y = height - 60;
        if (play->piggyGiveCoin.get() && play->piggyGiveCoin.get()->isRewarding)
            y = height - 150;
        else if ((play->isTitleLeaving || play->isTitleGone) && !gameInfo->isPlayTimeHeld)
            y = height - 150;
        else if (!play->isStarted)
            y = height - 340;
    }
    setPosition({position().x, y});

    if (show) {
        if (_gIsDonPush) {
            barNode->setScaleX(1);
            // The balance is rewritten only on request; a plain slide keeps the text already
            // shown.
            if (refresh)
                updateCoin();
        } else {
            barNode->setScaleX(0);
            target.x = kLoggedOutX;
        }
        slideNode->run(easeSineInOut(moveTo(0.35f, target)));
    } else {
        slideNode->run(easeSineInOut(moveTo(0.2f, {kHiddenX, 0})));
        // Even while sliding out, the bar follows the login state, so a login or logout since the
        // last call takes effect here.
        barNode->setScaleX(_gIsDonPush ? 1 : 0);
    }
    eng::log("SHOW %s , DP %s [%f,%f]", show ? "YES" : "NO", _gIsDonPush ? "YES" : "NO", target.x,
             target.y);
}

void PiggyPannel::updateCoin() {
    // An empty balance leaves the label's earlier text in place instead of blanking it.
    if (_gDPMoney.empty() || !_gIsDonPush || !balance)
        return;
    // The balance font has "+" to "9" only (digits, "+", ",", "-", ".", "/").
    balance->setString(keepCharacters(_gDPMoney, '+', '9'));
    // Resets the squeeze left by an earlier, wider text. A text 94 wide gets 47 / 94 = 0.5, while
    // one of 47 or less stays at 1.
    balance->setScaleX(1);
    const float width = balance->contentSize().width;
    if (width > kBalanceWidth)
        balance->setScaleX(kBalanceWidth / width);
}

void PiggyPannel::menuCallBack(eng::Object*) {
    // Both buttons come here, so the login state alone decides between the host's service and the
    // message box.
    if (_gIsDonPush)
        hostCall("DPStartApplication", "()V");
    else
        MessageBoxBig::open(_gPlayLayer, 14);
}

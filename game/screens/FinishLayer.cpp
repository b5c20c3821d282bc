/*
 * Shows the results of a run and handles their buttons. init records the run and any new best
 * before it builds the labels and menus, and onEnter then plays the opening. The score is read
 * from _gPlayLayer, so the play scene has to be published while this layer is set up. Every button
 * reports to menuCallBack, which restarts the scene, opens or closes the side drawer, calls the
 * host or shares a snapshot. isRollOpen and isSnapshotSaved carry state from one tap to the next.
 */
#include "game/screens/FinishLayer.h"

#include <cstdio>
#include <filesystem>

#include "engine/action/Actions.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/GameSound.h"
#include "game/data/Globals.h"
#include "game/data/LeaderboardSettings.h"
#include "game/data/PixelArt.h"
#include "game/data/SavedRanges.h"
#include "game/host/Host.h"
#include "game/online/PiggyPannel.h"
#include "game/play/PlayLayer.h"
#include "game/screens/DimmedPanel.h"
#include "game/screens/OverlayTouchPriorities.h"
#include "game/screens/PixelButton.h"
#include "game/screens/TouchShield.h"

namespace {

using namespace eng::act;

using LeaderboardSettings::kRunsBoard;
using LeaderboardSettings::kScoreBoard;
using LeaderboardSettings::kSocialPage;

// The 16 characters hold any 32-bit int, whose longest form takes 11 and a terminator. The result
// may be null, so callers test it before placing the label.
eng::Ref<eng::AtlasLabel> scoreFont(int value, float scale) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    eng::Ref<eng::AtlasLabel> label = eng::AtlasLabel::create(text, "toilet_font.png", 8, 13, '0');
    if (label) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setScale(scale);
    }
    return label;
}

}  // namespace

eng::Ref<FinishLayer> FinishLayer::create() {
    return eng::createWithInit<FinishLayer>();
}

int FinishLayer::runScore() const {
    return _gPlayLayer ? _gPlayLayer->score : 0;
}

// The order matters: the counters and bests are saved first because initObject shows the weekly
// best, and initMenu uses the drawer and board shield that initObject creates. Each layer created
// counts as one run played.
bool FinishLayer::init() {
    if (!eng::Layer::init())
        return false;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    gameInfo->resultsCounter += 1;
    isRollOpen = isSnapshotSaved = isRatedAtCreation = false;

    if (userInfo->enr[kEnrRunsPlayed] < SavedRanges::kMaxCount)
        userInfo->enr[kEnrRunsPlayed] += 1;
    userInfo->updateENR();
    const int score = runScore();
    // The all-time best is only compared once the weekly one is beaten, which is enough as long as
    // the weekly best is not above it.
    if (score > userInfo->env[kEnvWeeklyBest]) {
        userInfo->env[kEnvWeeklyBest] = score;
        if (score > userInfo->env[kEnvBest])
            userInfo->env[kEnvBest] = score;
        userInfo->updateENV();
    }

    DimmedPanel ground = addDimmedPanel(this);
    dimming = ground.dimming;
    panel = ground.panel;
    content = eng::Node::create();
    addChild(content);
    initObject();
    initMenu();
    // Starts at nothing; onEnter scales it up.
    content->setScale(0);
    content->setPosition({0, 77});

    const int runs = userInfo->enr[kEnrRunsPlayed];
    hostCall("SetHighScore", "(Ljava/lang/String;J)V", {std::string(kScoreBoard), int64_t(score)});
    hostCall("SetHighScore", "(Ljava/lang/String;J)V", {std::string(kRunsBoard), int64_t(runs)});

    const bool boosted = _gPlayLayer && _gPlayLayer->isBoosted;
    // Any one of four reasons makes this run a candidate for the popup: a decent score with no
    // continue and no boost, a score above 120, a run still in its intro, or a one in five draw.
    // The best compared here already includes this run.
    bool candidate =
        userInfo->env[kEnvBest] > 35 && score > 15 && _gADContinueCount == 0 && !boosted;
    if (!candidate)
        candidate = score > 120;
    if (!candidate)
        candidate = _gPlayLayer && _gPlayLayer->isIntro;
    if (!candidate)
        candidate = eng::random32() % 5 == 0;
    // Even a candidate has to wait for the fifth run played and for the third results screen since
    // the last popup, because the counter goes back to 0 each time one is requested.
    if (candidate && runs > 4 && gameInfo->resultsCounter > 2) {
        gameInfo->resultsCounter = 0;
        hostCall("showAdmobPopup", "()V");
    }
    _gIsAD = false;
    hostCall("JavaCanADShow", "()V");
    return true;
}

void FinishLayer::initObject() {
    if (eng::Ref<eng::Sprite> base = pixelSprite("result_base.png", 4)) {
        content->addChild(base);
        // Only created here; initMenu adds it to the layer after everything else.
        boardShield = TouchShield::create(base, OverlayTouch::kScreen);
    }
    scoreLabel = scoreFont(runScore(), 4);
    if (scoreLabel) {
        scoreLabel->setPosition({0, 260});
        content->addChild(scoreLabel);
    }
    bestLabel = scoreFont(userInfo->env[kEnvWeeklyBest], 3.4f);
    if (bestLabel) {
        bestLabel->setPosition({85, 140});
        content->addChild(bestLabel);
    }
    stamp = pixelSprite("result_new.png", 4);
    if (stamp) {
        stamp->setPosition({85, 190});
        stamp->setOpacity(0);
        content->addChild(stamp);
    }
    // The closed drawer borrows the first frame of its opening animation. It is a child of the
    // layer and not of content, so the opening's scaling leaves it alone. Anchored at its left
    // edge, it sits at x = -320.
    drawer = eng::Sprite::create();
    if (animation) {
        if (eng::Ref<eng::Animate> roll = animation->getAnimate("CEF-RollOpen", 1)) {
            if (roll->animation() && !roll->animation()->frames().empty())
                drawer->setDisplayFrame(roll->animation()->frames().front());
        }
    }
    g_alise(drawer.get());
    drawer->setScale(4);
    drawer->setAnchorPoint({0, 0.5f});
    drawer->setPosition({-320, 0});
    addChild(drawer);
}

void FinishLayer::initMenu() {
    auto button = [this](const std::string& name) {
        return pixelButton(name, 4, [this](eng::MenuItem* sender) { menuCallBack(sender); });
    };

    homeButton = button("home");
    homeMenu = menuOfPresent({homeButton});
    homeMenu->setPosition({10, -120});
    content->addChild(homeMenu, 30);
    // Home stays hidden and disabled at first, then ShowHome brings it back after 0.78 seconds.
    if (_gIsDonPush && homeButton) {
        homeButton->setOpacity(0);
        homeButton->setEnabled(false);
        run(sequence(delay(0.78f), call([this] { ShowHome(); })));
    }

    shareButton = button("share");
    shareMenu = menuOfPresent({shareButton});
    shareMenu->setPosition({5, -365});
    content->addChild(shareMenu, 30);

    eng::Ref<eng::Sprite> rollUp = eng::Sprite::create();
    eng::Ref<eng::Sprite> rollDown = eng::Sprite::create();
    if (eng::SpriteFrame* frame = drawer->displayFrame()) {
        rollUp->setDisplayFrame(eng::Ref<eng::SpriteFrame>(frame));
        rollDown->setDisplayFrame(eng::Ref<eng::SpriteFrame>(frame));
    }
    g_alise(rollUp.get());
    g_alise(rollDown.get());
    // This button is never seen: the drawer sprite shows the picture, and the button at opacity 0
    // lies over it to take the tap. Both of its states use the drawer's current frame, which gives
    // it the same size.
    rollButton = eng::MenuItem::create(rollUp, rollDown,
                                       [this](eng::MenuItem* sender) { menuCallBack(sender); });
    rollButton->setScale(4);
    rollButton->setAnchorPoint({0, 0.5f});
    rollButton->setOpacity(0);
    rollMenu = menuOfPresent({rollButton});
    rollMenu->setPosition({-320, 0});
    addChild(rollMenu, 30);

    // Fixed when the screen is built, so that the button's picture and its action agree: a tap on
    // "review" sets kEnvRated, but the button goes on acting as "review" until the next results
    // screen.
    isRatedAtCreation = userInfo->env[kEnvRated] > 0;
    moreButton = button("moregame");
    rateButton = button(isRatedAtCreation ? "fb" : "review");
    drawerMenu = menuOfPresent({moreButton, rateButton});
    drawerMenu->alignItemsHorizontallyWithPadding(30);
    drawerMenu->setPosition({-25, 0});
    // The drawer's buttons are transparent and disabled until openRoll, since they would otherwise
    // take taps meant for the results.
    drawerMenu->setEnabled(false);
    for (auto& item : {moreButton, rateButton}) {
        if (item)
            item->setOpacity(0);
    }
    addChild(drawerMenu);
    // The drawer's menus go before the results' own buttons, which the open drawer covers, and
    // its shield after them: it is added last.
    for (eng::Menu* menu : {homeMenu.get(), shareMenu.get()})
        menu->setTouchPriority(OverlayTouch::kScreen);
    rollMenu->setTouchPriority(OverlayTouch::kDrawer);
    drawerMenu->setTouchPriority(OverlayTouch::kDrawer);
    drawerShield = TouchShield::create(drawer, OverlayTouch::kDrawer);
    if (drawerShield) {
        drawerShield->setActive(false);
        addChild(drawerShield);
    }
    if (boardShield)
        addChild(boardShield);
}

void FinishLayer::onEnter() {
    eng::Layer::onEnter();
    if (dimming)
        dimming->run(fadeTo(0.3f, 170));
    const int score = runScore();
    // init has already raised the weekly best to this score, so a new record shows up here as
    // equality. A run that ties the old best gets the stamp as well, while a score of 0 never
    // does.
    if (score >= userInfo->env[kEnvWeeklyBest] && score > 0 && stamp) {
        stamp->setOpacity(255);
        stamp->run(sequence(delay(0.2f), blink(2.0f, 7)));
        run(sequence(delay(0.21f), call([this] { PlayEfSound("NewRecord.mp3"); })));
    }
    content->run(
        sequence(delay(0.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 0.85f)));
    // The layer stays hidden for the same 0.2 seconds that content waits before it scales, so it
    // appears just as the panel starts to grow to 0.9, dip to 0.8 and settle at 0.85.
    setVisible(false);
    run(sequence(delay(0.2f), call([this] { MakeVisible(); })));
    eng::log("ENTER TRFIN");
}

void FinishLayer::MakeVisible() {
    setVisible(true);
    PlayEfSound("EffectEnd.mp3");
}

void FinishLayer::ShowHome() {
    if (!homeButton)
        return;
    homeButton->setEnabled(true);
    homeButton->run(fadeTo(0.3f, 255));
}

void FinishLayer::PlayEfSound(const std::string& name) {
    playGameEffect(name);
}

// Moves the invisible roll button to x = 170, where it serves to close the drawer, and turns on
// the drawer's menu and shield together. The buttons fade in one after the other: the first is
// fully visible after 0.17 seconds, the second after 0.3.
void FinishLayer::openRoll() {
    isRollOpen = true;
    rollMenu->setPosition({320 - 150, 0});
    drawer->stopAllActions();
    if (animation) {
        if (eng::Ref<eng::Animate> roll = animation->getAnimate("CEF-RollOpen", 1))
            drawer->run(roll);
    }
    drawerMenu->setEnabled(true);
    if (drawerShield)
        drawerShield->setActive(true);
    const float delays[2] = {0.1f, 0.2f}, times[2] = {0.07f, 0.1f};
    eng::MenuItem* items[2] = {moreButton.get(), rateButton.get()};
    for (int i = 0; i < 2; ++i) {
        if (!items[i])
            continue;
        // Ends a fade left over from a quick close, which would otherwise go on pulling the
        // opacity the other way.
        items[i]->stopAllActions();
        items[i]->run(sequence(delay(delays[i]), fadeTo(times[i], 255)));
    }
}

void FinishLayer::closeRoll() {
    isRollOpen = false;
    rollMenu->setPosition({-320, 0});
    if (animation) {
        if (eng::Ref<eng::Animate> roll = animation->getAnimate("CEF-RollClose", 1))
            drawer->run(roll);
    }
    drawerMenu->setEnabled(false);
    if (drawerShield)
        drawerShield->setActive(false);
    const float delays[2] = {0.05f, 0.01f}, times[2] = {0.05f, 0.03f};
    eng::MenuItem* items[2] = {moreButton.get(), rateButton.get()};
    for (int i = 0; i < 2; ++i) {
        if (!items[i])
            continue;
        items[i]->stopAllActions();
        items[i]->run(sequence(delay(delays[i]), fadeTo(times[i], 0)));
    }
}

// Draws the running scene into a picture the size of the window and saves it. isSnapshotSaved
// becomes true only if the target was created, the scene was drawn and the file was written; after
// a failure the next share tries again.
void FinishLayer::takeSnapshot() {
    eng::Files& files = eng::Files::shared();
    const std::string dir = files.writablePath();
    eng::log("PATH : %s", (dir + "passfromc.png").c_str());
    if (dir.empty()) {
        // No writable folder: nothing is written anywhere else.
        isSnapshotSaved = false;
        eng::log("FILE WRITE Finish : %s [%s]", "NO", "QuorvelSave.png");
        return;
    }
    const std::string path = dir + "/QuorvelSave.png";
    // A stale picture must never be shared in place of a snapshot that failed.
    std::error_code ignored;
    // The error_code form does not throw, and a file that is not there yet is no problem.
    std::filesystem::remove(path, ignored);
    const eng::Size size = eng::Director::shared().windowSize();
    eng::Ref<eng::RenderTexture> target =
        eng::RenderTexture::create(int(size.width), int(size.height));
    isSnapshotSaved = target && target->drawRunningScene() && target->saveToFile(path);
    eng::log("FILE WRITE Finish : %s [%s]", isSnapshotSaved ? "YES" : "NO", path.c_str());
}

// Common handler for all buttons, told apart by comparing the sender. A layer already taken off
// its parent ignores late calls.
void FinishLayer::menuCallBack(eng::Object* sender) {
    if (!parent())
        return;
    if (sender == homeButton.get()) {
        // Leaving now would cut the coin reward short.
        if (_gIsDonPush && _gPlayLayer && _gPlayLayer->isCoinRewardRunning()) {
            eng::Director::shared().audio().playEffect("Button.mp3");
            return;
        }
        PlayLayer::restartScene(/*logsPool=*/true);
        playGameEffect("Button.mp3");
    } else if (sender == rollButton.get()) {
        if (isRollOpen)
            closeRoll();
        else
            openRoll();
        PlayEfSound("ButtonBanner.mp3");
    } else if (sender == moreButton.get()) {
        hostCall("JavaSendGoogleAnalystics", "(I)V", {1});
        hostCall("GetAllGame", "()V");
        PlayEfSound("ButtonMinor.mp3");
    } else if (sender == rateButton.get()) {
        if (isRatedAtCreation) {
            hostCall("JavaSendGoogleAnalystics", "(I)V", {3});
            hostCall("OpenUrl", "(Ljava/lang/String;)V", {std::string(kSocialPage)});
        } else {
            hostCall("JavaSendGoogleAnalystics", "(I)V", {2});
            // Saved before the host is called, so the choice is kept even if the player does not
            // come back from the rating page.
            userInfo->env[kEnvRated] = 1;
            userInfo->updateENV();
            hostCall("RateThisApp", "()V");
        }
        PlayEfSound("ButtonMinor.mp3");
    } else if (sender == shareButton.get()) {
        // The piggy-bank panel stays out of the shared picture.
        PlayLayer* play = _gPlayLayer;
        // Remembered in a flag so that the panel is shown again only if it was hidden here. Both
        // changes happen within this call, around the snapshot, so the panel does not flicker on
        // screen.
        const bool hidePiggy = _gIsDonPushAvail && play && play->piggyPannel.get();
        if (hidePiggy)
            play->piggyPannel.get()->setVisible(false);
        hostCall("JavaShareReady", "()V");
        // The first picture that succeeds is reused for further shares from the same results
        // screen.
        if (!isSnapshotSaved)
            takeSnapshot();
        if (hidePiggy)
            play->piggyPannel.get()->setVisible(true);
        const bool korean = eng::Director::shared().currentLanguage() == eng::Language::Korean;
        hostCall("JavaShareGame", "(II)V", {0, korean ? 0 : 1});
        PlayEfSound("ButtonMinor.mp3");
    }
}

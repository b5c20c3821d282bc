/*
 * Creates the pause button and, for players with a good enough weekly best, a button that offers a
 * starting boost for watching an advertisement. offerBoost works out the numbers and then calls
 * initBoostMenu, which shows them. A press saves the pending state before asking the host for the
 * advertisement.
 */
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/host/Host.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;

// Both images are needed: if either is missing there is no button, and the callers then leave
// their menu out.
eng::Ref<eng::MenuItem> pixelButton(const char* normal, const char* pressed,
                                    eng::MenuItem::Callback callback) {
    eng::Ref<eng::Sprite> up = eng::Sprite::create(normal);
    eng::Ref<eng::Sprite> down = eng::Sprite::create(pressed);
    if (!up || !down)
        return nullptr;
    g_alise(up.get());
    g_alise(down.get());
    return eng::MenuItem::create(up, down, std::move(callback));
}

eng::Ref<eng::AtlasLabel> boostFont(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    eng::Ref<eng::AtlasLabel> label = eng::AtlasLabel::create(text, "toilet_font.png", 8, 13, '0');
    if (label) {
        if (label->texture())
            label->texture()->setAliasTexParameters();
        label->setAnchorPoint({0.5f, 0.5f});
        label->setScale(0.75f);
    }
    return label;
}

// The spread of the boost, in per cent of the cap above one half: mostly 10, sometimes more.
int boostSpread() {
    // Each draw is made only if the one before it failed, so the odds shrink along the chain: 20
    // has 1/5, 30 has 4/5 * 1/6 = 2/15, and 10 is left with about 52 per cent.
    if (eng::random32() % 5 == 0)
        return 20;
    if (eng::random32() % 6 == 0)
        return 30;
    if (eng::random32() % 8 == 0)
        return 40;
    if (eng::random32() % 9 == 0)
        return 50;
    return 10;
}

}  // namespace

void PlayLayer::initMenu() {
    eng::Ref<eng::MenuItem> button =
        pixelButton("btn_pause_0.png", "btn_pause_1.png",
                    [this](eng::MenuItem* sender) { menuCallBack(sender); });
    if (!button)
        return;
    button->setOpacity(0);
    button->setScale(5);
    eng::Ref<eng::Menu> menu = eng::Menu::create({button});
    menu->setPosition({gameInfo->designWidth - 60, gameInfo->designHeight - 50});
    addChild(menu, 30);
    pauseButton = button.get();
}

void PlayLayer::offerBoost() {
    const int weeklyBest = userInfo->env[kEnvWeeklyBest];
    // An existing boostMenu means the offer has been made already. The bound on the weekly best
    // also keeps the division in the log away from zero.
    if (!_gIsAD || _gIsRestart || weeklyBest <= 25 || boostMenu)
        return;
    // A weekly best of 200 gives a cap of 160 and a half cap of 80. The limit of 1000 takes hold
    // when the weekly best passes 1250.
    boostCap = static_cast<int>(weeklyBest * 0.8f);
    if (boostCap > 1000)
        boostCap = 1000;
    boostHalfCap = static_cast<int>(boostCap * 0.5f);
    const int spread = boostSpread();
    // The step runs from 0 to spread - 1. With a cap of 160 and a spread of 10 the score is 50 to
    // 59 per cent of the cap, 80 to 94. Even a spread of 50 stops at 99 per cent.
    const int step = static_cast<int>(eng::random32() % static_cast<uint32_t>(spread));
    boostScore = static_cast<int>(boostCap * static_cast<float>(step + 50) / 100.0f);
    eng::log("BOOST SCORE : [%d/%d]=%f Seed[%d]", boostScore, weeklyBest,
             static_cast<double>(boostScore) / weeklyBest, spread);
    initBoostMenu();
}

void PlayLayer::initBoostMenu() {
    eng::Ref<eng::MenuItem> button =
        pixelButton("btn_adbooster_0.png", "btn_adbooster_1.png",
                    [this](eng::MenuItem* sender) { boostMenuCallBack(sender); });
    if (!button)
        return;
    button->setOpacity(220);
    button->setScale(4);
    eng::Ref<eng::Menu> menu = eng::Menu::create({button});
    menu->setPosition(gameInfo->center);
    addChild(menu, 30);
    boostMenu = menu.get();
    boostButton = button.get();

    // The button shows the ends of the range, not the score that was drawn.
    const int values[2] = {boostHalfCap, boostCap};
    const eng::Vec2 places[2] = {{18.5f, 27}, {59, 27}};
    for (int k = 0; k < 2; ++k) {
        eng::Ref<eng::AtlasLabel> label = boostFont(values[k]);
        boostLabels[k] = label.get();
        if (!label)
            continue;
        label->setPosition(places[k]);
        // As a child of the button the label shares its scale: 0.75 * 4 = 3 on the scene.
        button->addChild(label, 25);
    }
}

void PlayLayer::boostMenuCallBack(eng::Object*) {
    // One press is one advertisement: the button stays disabled whatever the host answers.
    auto* button = dynamic_cast<eng::MenuItem*>(boostButton);
    // The cast also gives null for a null pointer, so a missing button ends here too.
    if (!button || !button->isEnabled())
        return;
    button->setEnabled(false);
    button->run(fadeTo(0.2f, 0));
    for (eng::Node* label : boostLabels) {
        if (label)
            label->run(fadeTo(0.2f, 0));
    }
    _gShowADType = 2;
    sendGoogleAnalystics(6);
    fillPendingAdvert(1);
    userInfo->updateENR();
    userInfo->updateENV();
    // Set before the host call, so that the flag already stands if the host reacts during the
    // call.
    isAdvertAwaited = true;
    // The pending advertisement is on disk before the host may end the process for it.
    userInfo->writePending();
    hostCall("JavaADShow", "()V");
    PlayEfSound("Button.mp3");
}

/*
 * Plays a coin reward as timed actions on a piggy, a coin and an amount label, while the play
 * scene's panel is shown in front. rewardAction raises isRewarding, brings the panel forward and
 * starts the piggy, whose sequence starts the coin once it has appeared. The coin step refreshes
 * the balance and sets the timer for endReward, which lowers the flag and puts the panel back. The
 * panel reads isRewarding when it picks its height, so the flag must change before the panel is
 * placed. Missing artwork is skipped and the reward still runs to its end.
 */
#include "game/online/PiggyGiveCoin.h"

#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/online/PiggyPannel.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;

}  // namespace

eng::Ref<PiggyGiveCoin> PiggyGiveCoin::create() {
    return eng::createWithInit<PiggyGiveCoin>();
}

bool PiggyGiveCoin::init() {
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();

    // The font's first character is '+', so the sign and the digits can both be drawn. The
    // right-hand anchor set below makes longer amounts grow to the left.
    amountLabel = eng::AtlasLabel::create("", "font_donpush.png", 7, 11, '+');
    if (amountLabel) {
        amountLabel->setAnchorPoint({1, 0.5f});
        amountLabel->setScale(4);
        amountLabel->setVisible(false);
        amountLabel->setOpacity(0);
        addChild(amountLabel, 30);
    }
    const float w = gameInfo->designWidth, cy = gameInfo->center.y;
    piggy = animation ? animation->spriteFromAnimation("DEF-PiggyShow") : nullptr;
    if (piggy) {
        g_alise(piggy.get());
        piggy->setScale(4);
        piggy->setRotation(-90);
        piggy->setAnchorPoint({1, 0});
        piggy->setPosition({w, cy * 1.4f});
        piggy->setVisible(false);
        piggy->setOpacity(0);
        addChild(piggy);
    }
    // Kept as a field because the coin moves away from it during a reward; coinAction puts the
    // coin back here and places the label relative to it.
    coinStart = {w - 120, cy * 1.4f - 50};
    coin = animation ? animation->spriteFromAnimation("DEF-CoinInit") : nullptr;
    if (coin) {
        g_alise(coin.get());
        coin->setScale(6);
        coin->setPosition(coinStart);
        coin->setVisible(false);
        coin->setOpacity(0);
        addChild(coin);
    }
    isRewarding = false;
    wasPannelShown = false;
    return true;
}

namespace {

// The named animation as an action; an animation the catalogue lacks takes no time.
eng::Ref<eng::FiniteTimeAction> animationOf(GNAnimation* catalogue, const char* name) {
    if (catalogue) {
        if (eng::Ref<eng::Animate> animate = catalogue->getAnimate(name, 1))
            return animate;
    }
    // A zero delay keeps the sequences below valid, so their later steps, including the calls,
    // still run.
    return delay(0);
}

}  // namespace

void PiggyGiveCoin::rewardAction(int amount) {
    if (amount == 0 || isRewarding) {
        isRewarding = false;
        return;
    }
    eng::log("REWARD START");
    // Raised before the panel is shown, because showHidePannel places the panel at designHeight -
    // 150 while this flag is set.
    isRewarding = true;
    showPiggyPannel();

    char text[24];
    std::snprintf(text, sizeof text, "+%d", amount);
    if (amountLabel)
        amountLabel->setString(text);
    PlayEfSound("PGShow.mp3");
    // The second sound follows a fixed 1.1 seconds from the start and is not tied to the piggy's
    // own sequence.
    run(sequence({delay(1.1f), call([this] { PlayEfSound("PGHide.mp3"); })}));

    // Without the piggy nothing would start the coin step, and with it the timer that ends the
    // reward, so it is started directly.
    if (!piggy) {
        coinAction();
        return;
    }
    piggy->stopAllActions();
    piggy->setVisible(true);
    piggy->setOpacity(0);
    // The coin step starts when the piggy has appeared, and the piggy then carries on by itself:
    // the reward's end is timed from coinAction, not from the end of this sequence.
    piggy->run(sequence({
        spawn({animationOf(animation, "DEF-PiggyShow"), fadeTo(0.1f, 255)}),
        call([this] { coinAction(); }),
        animationOf(animation, "DEF-PiggyBling"),
        delay(1),
        animationOf(animation, "DEF-PiggyBling"),
        spawn({animationOf(animation, "DEF-PiggyHide"), fadeTo(0.2f, 0)}),
        call([this] { UnvisibleSprite(piggy.get()); }),
    }));
}

void PiggyGiveCoin::showPiggyPannel() {
    PlayLayer* play = _gPlayLayer;
    if (!play || !play->piggyPannel.get())
        return;
    // Must be read before the next line, which sets isShown to true; endReward uses it to decide
    // whether the panel stays or slides out.
    wasPannelShown = play->piggyPannel.get()->isShown;
    play->piggyPannel.get()->showHidePannel(true, false);
    // Lifts the panel from its own order of 62 to this class's 72 for the length of the reward;
    // endReward undoes it.
    if (eng::Node* parent = play->piggyPannel.get()->parent())
        parent->reorderChild(play->piggyPannel.get(), kZOrder);
}

void PiggyGiveCoin::coinAction() {
    if (coin) {
        coin->stopAllActions();
        coin->setVisible(true);
        coin->setOpacity(0);
        coin->setPosition(coinStart);
        eng::Ref<eng::FiniteTimeAction> turn = animationOf(animation, "DEF-CoinTurn");
        coin->run(sequence({
            spawn({animationOf(animation, "DEF-CoinInit"), fadeTo(0.1f, 255)}),
            repeat(turn, 3),
            spawn({animationOf(animation, "DEF-CoinTurn"), fadeTo(0.2f, 0)}),
            hide(),
        }));
        // Runs beside the animation above and refreshes the balance when the move ends, 0.2 + 1.3
        // = 1.5 seconds after the coin starts.
        coin->run(sequence(
            {delay(0.2f), easeSineInOut(moveBy(1.3f, {0, 120})), call([this] { updateCoin(); })}));
    } else {
        updateCoin();
    }
    if (amountLabel) {
        amountLabel->stopAllActions();
        amountLabel->setVisible(true);
        amountLabel->setOpacity(0);
        amountLabel->setPosition({coinStart.x - 50, coinStart.y});
        amountLabel->run(fadeTo(0.3f, 255));
        // Moves in step with the coin and has faded out after 0.2 + 1.3 + 0.2 = 1.7 seconds, just
        // before endReward hides it at 1.8.
        amountLabel->run(
            sequence({delay(0.2f), easeSineInOut(moveBy(1.3f, {0, 120})), fadeTo(0.2f, 0)}));
    }
    // Runs on this node rather than on a sprite, so the reward ends even when the coin or the
    // label is missing.
    run(sequence({delay(1.8f), call([this] { endReward(); })}));
}

void PiggyGiveCoin::updateCoin() {
    PiggyPannel::showOrCreate(true);
    PlayEfSound("PlayUpdateCoin.mp3");
}

void PiggyGiveCoin::endReward() {
    eng::log("REWARD END");
    // Lowered before the panel is placed again, so that its height follows the scene's state and
    // no longer the reward.
    isRewarding = false;
    if (amountLabel)
        amountLabel->setVisible(false);
    PlayLayer* play = _gPlayLayer;
    if (wasPannelShown)
        PiggyPannel::showOrCreate(false);
    else if (play && play->piggyPannel.get())
        play->piggyPannel.get()->showHidePannel(false, true);
    // Looked up again after the branches above, since showOrCreate can create the panel.
    if (play && play->piggyPannel.get()) {
        if (eng::Node* parent = play->piggyPannel.get()->parent())
            parent->reorderChild(play->piggyPannel.get(), PiggyPannel::kZOrder);
    }
}

void PiggyGiveCoin::UnvisibleSprite(eng::Node* node) {
    if (!node)
        return;
    node->setVisible(false);
    // Called as the last step of the piggy's sequence, so stopping its actions cuts no later step
    // short.
    node->stopAllActions();
}

void PiggyGiveCoin::PlayEfSound(const std::string& name) {
    eng::Director::shared().audio().playEffect(name, false);
}

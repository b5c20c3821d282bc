/*
 * Builds the ranking panel, slides it in and out, and removes it. init hangs the list, labels and
 * back button on `content`, which starts out of view and is what showHidePannel moves, while the
 * dimming picture fades separately. The player's figures may arrive later than the panel, so
 * myScoreChangeCheck polls a global flag until DP_ScoreResult has set it. Closing runs from
 * menuCallBack through the slide to freeMe, which detaches the panel from the play layer.
 */
#include "game/online/RankTable.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/online/PiggyGiveCoin.h"
#include "game/online/PiggyPannel.h"
#include "game/online/RankTableCell.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;

constexpr float kShownY = 30;
constexpr float kHiddenY = 960;

void playEffect(const char* file) {
    eng::Director::shared().audio().playEffect(file, false);
}

}  // namespace

eng::Ref<RankTable> RankTable::create() {
    return eng::createWithInit<RankTable>();
}

RankTable::~RankTable() {
    // dataSource is declared after `table` and so is destroyed before it; clearing the view's
    // plain pointer here keeps it from dangling during the rest of the teardown.
    if (table)
        table->setDataSource(nullptr);
    removeAllChildren(true);
}

std::string RankTable::removeFromString(const std::string& text, size_t limit) {
    return RankTableCell::removeFromString(text, limit);
}

void RankTable::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), true);
}

bool RankTable::touchBegan(eng::Touch*) {
    // Accepts a touch wherever it lands, without testing its position, as a modal panel needs.
    return true;
}

bool RankTable::init() {
    if (!eng::Layer::init())
        return false;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    isScoreShown = false;
    // Scaled about its own origin, which the creator puts at the design centre.
    setAnchorPoint({0, 0});

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    content = eng::Node::create();
    addChild(content, 30);
    timer = eng::Node::create();
    addChild(timer);

    dimming = eng::Sprite::create("fadeout.png");
    if (dimming) {
        dimming->setScale(1.2f);
        dimming->setOpacity(0);
        addChild(dimming, 0);
    }

    // Must run before the list view is built, since its rows come from rankShown. When no complete
    // list is ready, the one saved by DP_clearRankData stays in place.
    if (_gIsDPRankUsable)
        gameInfo->rankShown = gameInfo->rankReceiving;

    dataSource = std::make_unique<RankTableCellDataSource>();
    table = eng::TableView::create(dataSource.get(), {544, 530});
    if (table) {
        table->setTouchPriority(kListTouchPriority);
        table->setPosition({-272, -240});
        content->addChild(table, 0);
    }

    base = pixelSprite("weekrank_base_1.png", 4);
    if (base)
        content->addChild(base, 1);

    // The font picture starts at '0', which is why texts are reduced to digits before they get
    // here. Labels anchored at x 1 grow to the left, so a longer number does not run into the unit
    // sprite on its right.
    auto numberLabel = [this](eng::Vec2 anchor, eng::Vec2 position) {
        eng::Ref<eng::AtlasLabel> label =
            eng::AtlasLabel::create("", "font_score.png", 11, 15, '0');
        if (label) {
            label->setAnchorPoint(anchor);
            label->setScale(2.5f);
            label->setPosition(position);
            content->addChild(label, 2);
        }
        return label;
    };
    auto unitSprite = [this](eng::Vec2 position) {
        eng::Ref<eng::Sprite> unit = pixelSprite("font_meter.png", 3);
        if (unit) {
            unit->setAnchorPoint({1, 0.5f});
            unit->setPosition(position);
            content->addChild(unit, 5);
        }
        return unit;
    };
    rankLabel = numberLabel({0, 0.5f}, {-120, -283});
    bestLabel = numberLabel({1, 0.5f}, {180, -283});
    bestUnit = unitSprite({220, -283});
    scoreLabel = numberLabel({1, 0.5f}, {100, -375});
    scoreUnit = unitSprite({140, -375});

    // Needs the labels and `timer` to exist already: it either fills the labels now or starts the
    // polling.
    myScoreChangeCheck();

    eng::Ref<eng::Sprite> up = pixelSprite("btn_weekrank_back_0.png", 1);
    eng::Ref<eng::Sprite> down = pixelSprite("btn_weekrank_back_1.png", 1);
    if (up && down) {
        backButton = eng::MenuItem::create(up, down,
                                           [this](eng::MenuItem* sender) { menuCallBack(sender); });
        backButton->setScale(5);
    }
    backMenu = eng::Menu::create(backButton ? std::vector{backButton}
                                            : std::vector<eng::Ref<eng::MenuItem>>{});
    backMenu->setPosition({240, -367});
    backMenu->setTouchPriority(kListTouchPriority);
    content->addChild(backMenu, 30);

    content->setPosition({0, kHiddenY});
    setScale(0.88f);
    return true;
}

// Uses up the flag once and then stops; otherwise it tries again every second. An empty best or
// rank leaves that label as it was, while the run's score is written even when it is 0.
void RankTable::myScoreChangeCheck() {
    if (_gIsDPScoreChanged && _gPlayLayer) {
        isScoreShown = true;
        _gIsDPScoreChanged = false;
        char text[16];
        std::snprintf(text, sizeof text, "%d", _gPlayLayer->score);
        if (scoreLabel)
            scoreLabel->setString(text);
        const std::string best = removeFromString(_gDPMyBest);
        if (!best.empty() && bestLabel)
            bestLabel->setString(best);
        const std::string rank = removeFromString(_gDPMyRank);
        if (!rank.empty() && rankLabel)
            rankLabel->setString(rank);
        return;
    }
    timer->run(sequence({delay(1), call([this] { myScoreChangeCheck(); })}));
}

void RankTable::ShowPannelWithDelay() {
    showHidePannel(true);
}

void RankTable::showHidePannel(bool show) {
    // Also cancels a pending retry or a pending freeMe from an earlier call, so the latest request
    // wins.
    stopAllActions();
    PlayLayer* play = _gPlayLayer;
    if (show) {
        if (play && play->piggyPannel.get() && parent() == play)
            play->reorderChild(this, play->piggyPannel.get()->localZOrder() + 1);
        // While the coin reward is playing, nothing moves or sounds; the call repeats every 0.1
        // seconds until isRewarding is false.
        if (play && play->piggyGiveCoin.get() && play->piggyGiveCoin.get()->isRewarding) {
            run(sequence({delay(0.1f), call([this] { ShowPannelWithDelay(); })}));
            return;
        }
        if (dimming)
            dimming->run(fadeTo(0.75f, 255));
        content->stopAllActions();
        content->run(easeBackOut(moveTo(0.75f, {0, kShownY})));
        playEffect("PageIn.mp3");
        _gTargetVolume = 0;
        PiggyPannel::showOrCreate(true);
        return;
    }
    if (dimming) {
        dimming->stopAllActions();
        dimming->run(fadeTo(0.5f, 0));
    }
    content->stopAllActions();
    content->run(easeSineInOut(moveTo(0.5f, {0, kHiddenY})));
    playEffect("PageOut.mp3");
    _gTargetVolume = 1;
}

void RankTable::menuCallBack(eng::Object* sender) {
    if (!sender || sender != backButton.get())
        return;
    showHidePannel(false);
    // Has to be queued after showHidePannel, whose stopAllActions would cancel it. The 0.51
    // seconds just outlast the 0.5 second slide, so the panel is out of view before it is removed.
    run(sequence({delay(0.51f), call([this] { freeMe(); })}));
    playEffect("ButtonSub.mp3");
    if (PlayLayer* play = _gPlayLayer) {
        std::erase_if(play->overlayList,
                      [this](const eng::Ref<eng::Object>& entry) { return entry.get() == this; });
    }
}

void RankTable::pressBackButton() {
    menuCallBack(backButton.get());
}

void RankTable::freeMe() {
    // Puts back the flag that myScoreChangeCheck used up, so the next table can show the same
    // figures at once instead of waiting for another result.
    _gIsDPScoreChanged = isScoreShown;
    PlayLayer* play = _gPlayLayer;
    if (play && play->rankTable.get() == this) {
        setTouchEnabled(false);
        // Cleared before removeFromParent, which may release the last reference to this panel; no
        // member may be touched after that call.
        play->rankTable = nullptr;
        removeFromParent(true);
    }
}

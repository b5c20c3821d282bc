/*
 * Answers questions about a play scene by reading its fields and those of its overlays at the
 * moment of the call. Nothing is cached, so two calls may differ if a frame runs between them.
 * Without a scene the state queries give false, 0 or an empty optional, and the two service
 * queries read globals and need no scene.
 */
#include "game/app/PlayProbe.h"

#include "game/actors/Hero.h"
#include "game/data/Globals.h"
#include "game/online/PiggyPannel.h"
#include "game/online/RankTable.h"
#include "game/play/PlayLayer.h"
#include "game/screens/FinishLayer.h"
#include "game/screens/MessageBoxBig.h"

namespace {

// Where a node's middle lies on the design screen.
eng::Vec2 centreOf(const eng::Node& node) {
    // Half the content size is the middle in the node's own space: a 100 by 40 node gives (50,
    // 20), which is then converted to world space.
    const eng::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

// A missing item becomes an empty optional, so callers can pass a button pointer without testing
// it.
std::optional<PlayProbe::Button> buttonOf(const eng::MenuItem* item) {
    if (!item)
        return std::nullopt;
    return PlayProbe::Button{centreOf(*item), item->isEnabled(), item->isVisible()};
}

}  // namespace

std::optional<PlayProbe::Front> PlayProbe::front() const {
    const Hero* hero = play_ ? play_->queue[0] : nullptr;
    if (!hero)
        return std::nullopt;
    int right = ownDoor(hero->kind);
    // When the own door is refused, the calls are tried in the order left, right, down and the
    // first accepted one wins. If only down is accepted, left and right fail and down is returned.
    // If none is accepted, the own door stays as the answer.
    if (!play_->isRightDecision(*hero, right)) {
        for (int decision : {kDecisionLeft, kDecisionRight, kDecisionDown}) {
            if (play_->isRightDecision(*hero, decision)) {
                right = decision;
                break;
            }
        }
    }
    return Front{hero->kind, hero->subKind, right};
}

bool PlayProbe::started() const {
    return play_ && play_->isStarted;
}

bool PlayProbe::failing() const {
    return play_ && play_->isFailing;
}

bool PlayProbe::paused() const {
    return play_ && play_->isPaused;
}

bool PlayProbe::titleLeaving() const {
    return play_ && play_->isTitleLeaving;
}

bool PlayProbe::titleGone() const {
    return play_ && play_->isTitleGone;
}

bool PlayProbe::advertAwaited() const {
    return play_ && play_->isAdvertAwaited;
}

bool PlayProbe::continuing() const {
    return play_ && play_->isContinuing;
}

// 0 also stands for no scene, so test the probe itself before reading it as a clock that has run
// out.
float PlayProbe::timeLeft() const {
    return play_ ? play_->timeLeft : 0;
}

std::optional<PlayProbe::Urgent> PlayProbe::urgent() const {
    const Hero* hero = play_ ? play_->warningHero : nullptr;
    if (!hero)
        return std::nullopt;
    return Urgent{hero->queueIndex, play_->warningTimeLeft};
}

std::optional<PlayProbe::MessageBox> PlayProbe::messageBox() const {
    if (!play_)
        return std::nullopt;
    // The last one added lies on top.
    const MessageBoxBig* box = nullptr;
    for (const auto& child : play_->children()) {
        if (const auto* found = dynamic_cast<const MessageBoxBig*>(child.get()))
            box = found;
    }
    if (!box)
        return std::nullopt;
    // Slot 1 holds OK and slot 0 cancel; an empty slot gives an empty optional.
    return MessageBox{box->row, buttonOf(box->buttons[1].get()), buttonOf(box->buttons[0].get())};
}

std::optional<PlayProbe::RankingTable> PlayProbe::rankingTable() const {
    const RankTable* table = play_ ? play_->rankTable.get() : nullptr;
    if (!table)
        return std::nullopt;
    // Sliding in, or waiting for a coin reward.
    const bool moving =
        (table->content && table->content->positionY() > 31) || table->numberOfRunningActions() > 0;
    return RankingTable{!moving, buttonOf(table->backButton.get())};
}

bool PlayProbe::resultsUp() const {
    return play_ && play_->finishLayer;
}

std::optional<PlayProbe::Button> PlayProbe::resultsHome() const {
    // The layer may be of another type; the cast then gives null, so resultsUp can be true while
    // this returns nothing.
    const auto* results = play_ ? dynamic_cast<const FinishLayer*>(play_->finishLayer) : nullptr;
    if (!results || !results->isVisible())
        return std::nullopt;
    return buttonOf(results->homeButton.get());
}

std::optional<PlayProbe::Button> PlayProbe::continueDecline() const {
    return play_ ? buttonOf(play_->continueButtons[0].get()) : std::nullopt;
}

std::optional<PlayProbe::Button> PlayProbe::continueWatch() const {
    return play_ ? buttonOf(play_->continueButtons[1].get()) : std::nullopt;
}

std::optional<PlayProbe::Piggy> PlayProbe::piggy() const {
    const PiggyPannel* panel = play_ ? play_->piggyPannel.get() : nullptr;
    if (!panel || !panel->isShown)
        return std::nullopt;
    // The slide runs as an action on slideNode, not on the panel, so that node is the one asked.
    const bool sliding = panel->slideNode && panel->slideNode->numberOfRunningActions() > 0;
    return Piggy{!sliding, buttonOf(panel->piggyButton.get())};
}

bool PlayProbe::serviceAvailable() {
    return _gIsDonPushAvail;
}

bool PlayProbe::loggedIn() {
    return _gIsDonPush;
}

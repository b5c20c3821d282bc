#include "desktop/Autoplayer.h"

#include <algorithm>

#include "game/actors/Hero.h"
#include "game/data/Globals.h"
#include "game/online/PiggyPannel.h"
#include "game/online/RankTable.h"
#include "game/play/PlayLayer.h"
#include "game/screens/FinishLayer.h"
#include "game/screens/MessageBoxBig.h"

namespace {
constexpr double kQuickest = 0.1;
constexpr double kShortest = 0.15;
constexpr double kLongest = 0.6;
// The share of the time left the player allows itself before the tap.
constexpr double kMargin = 0.5;

// The seed of the player's own generator differs from the game's seed, so the two sequences
// never line up.
constexpr unsigned kSeedSalt = 0x9e3779b9u;

// The message-box row that invites a login to the reward service.
constexpr int kLoginInvitationRow = 14;

eng::Vec2 pointFor(int type) {
    switch (type) {
        case 3:
            return {110, 300};
        case 4:
            return {530, 300};
        default:
            return {320, 300};
    }
}

int rightType(const Hero& hero) {
    return hero.kind == 0 ? 3 : hero.kind == 1 ? 4 : 5;
}
}  // namespace

Autoplayer::Autoplayer(double accuracy, unsigned seed)
    : accuracy_(std::clamp(accuracy, 0.0, 1.0)), gen_(seed ^ kSeedSalt) {}

std::optional<eng::Vec2> Autoplayer::centreOf(const eng::Node* node) {
    if (!node)
        return std::nullopt;
    const eng::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::optional<eng::Vec2> Autoplayer::answerOffer(const PlayLayer& play) {
    const eng::MenuItem* decline = play.continueButtons[0].get();
    const eng::MenuItem* watch = play.continueButtons[1].get();
    // Nothing is pressed while the advertisement is awaited, nor a button that does not act.
    if (!decline || !watch || play.isAdvertAwaited || play.isContinuing || !decline->isEnabled())
        return std::nullopt;
    // A person reads the offer first; most take the continue, and decline once it has failed.
    wait_ = uniform(0.5, 1.5);
    const bool takes = watch->isEnabled() && uniform(0, 1) < 0.7;
    ++taps_;
    return centreOf(takes ? watch : decline);
}

std::optional<eng::Vec2> Autoplayer::leaveResults(const PlayLayer& play) {
    const auto* results = dynamic_cast<const FinishLayer*>(play.finishLayer);
    if (!results || !results->isVisible() || !results->homeButton ||
        !results->homeButton->isEnabled())
        return std::nullopt;
    if (!resultsSeen_) {
        // A moment to look at the score before going home.
        resultsSeen_ = true;
        wait_ = uniform(1.0, 2.5);
        return std::nullopt;
    }
    resultsSeen_ = false;
    wait_ = uniform(0.8, 1.5);
    ++taps_;
    return centreOf(results->homeButton.get());
}

std::optional<eng::Vec2> Autoplayer::answerMessage(const PlayLayer& play) {
    const MessageBoxBig* box = nullptr;
    for (const auto& child : play.children()) {
        if (const auto* found = dynamic_cast<const MessageBoxBig*>(child.get()))
            box = found;
    }
    if (!box)
        return std::nullopt;
    const eng::MenuItem* ok = box->buttons[1].get();
    const eng::MenuItem* cancel = box->buttons[0].get();
    if (!ok || !ok->isEnabled()) {
        // Closing: wait until it is gone.
        wait_ = 0.2;
        return eng::Vec2{-1, -1};
    }
    if (!messageSeen_) {
        messageSeen_ = true;
        wait_ = uniform(1.0, 2.0);
        return eng::Vec2{-1, -1};
    }
    messageSeen_ = false;
    wait_ = uniform(0.5, 1.0);
    ++taps_;
    // The login invitation is taken; other choices (update offers, retries) are declined and
    // notices acknowledged.
    const bool declines =
        box->row != kLoginInvitationRow && cancel && cancel->isEnabled() && cancel->isVisible();
    return centreOf(declines ? cancel : ok);
}

std::optional<eng::Vec2> Autoplayer::closeRanking(const PlayLayer& play) {
    const RankTable* table = play.rankTable;
    if (!table)
        return std::nullopt;
    // Sliding in, or waiting for a coin reward: nothing to press yet.
    if (!table->backButton || table->content->positionY() > 31 ||
        table->numberOfRunningActions() > 0) {
        wait_ = 0.2;
        return eng::Vec2{-1, -1};
    }
    if (!rankingSeen_) {
        rankingSeen_ = true;
        wait_ = uniform(1.5, 3.0);
        return eng::Vec2{-1, -1};
    }
    rankingSeen_ = false;
    wait_ = uniform(0.5, 1.0);
    ++taps_;
    return centreOf(table->backButton.get());
}

std::optional<eng::Vec2> Autoplayer::askForLogin(const PlayLayer& play) {
    const PiggyPannel* piggy = play.piggyPannel;
    if (loginAsked_ || !_gIsDonPushAvail || _gIsDonPush || !piggy || !piggy->isShown ||
        !piggy->piggyButton || !piggy->piggyButton->isEnabled())
        return std::nullopt;
    if (piggy->slideNode && piggy->slideNode->numberOfRunningActions() > 0) {
        // Still sliding in.
        wait_ = 0.2;
        return eng::Vec2{-1, -1};
    }
    // Once per program run, as a person who wants the rewards would: the piggy button opens
    // the login invitation, which answerMessage then takes. A remembered login needs no more.
    loginAsked_ = true;
    wait_ = uniform(0.5, 1.0);
    ++taps_;
    return centreOf(piggy->piggyButton.get());
}

double Autoplayer::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(gen_);
}

double Autoplayer::nextWait(const PlayLayer& play) {
    double wait = uniform(kShortest, kLongest);
    double budget = play.isStarted ? play.timeLeft : kLongest;
    if (const Hero* urgent = play.warningHero) {
        // Everyone before the urgent character must pass before its clock runs out.
        const int taps = std::max(urgent->queueIndex, 0) + 1;
        budget = std::min(budget, double(play.warningTimeLeft) / taps);
    }
    return std::max(kQuickest, std::min(wait, budget * kMargin));
}

std::optional<eng::Vec2> Autoplayer::step(double dt, const PlayLayer* play) {
    wait_ -= dt;
    if (pending_ && play) {
        // The tap has landed: the new front character's clock decides the pause.
        pending_ = false;
        wait_ = nextWait(*play);
    }
    if (!play || wait_ > 0)
        return std::nullopt;
    // What lies on top is answered first; a point off the screen means "wait, tap nothing".
    for (auto answer : {&Autoplayer::answerMessage, &Autoplayer::closeRanking}) {
        if (std::optional<eng::Vec2> p = (this->*answer)(*play))
            return p->x < 0 ? std::nullopt : p;
    }
    if (play->finishLayer)
        return leaveResults(*play);
    if (play->isFailing)
        return answerOffer(*play);
    if (play->isPaused || play->isTitleLeaving)
        return std::nullopt;
    if (!play->isTitleGone) {
        if (std::optional<eng::Vec2> p = askForLogin(*play))
            return p->x < 0 ? std::nullopt : p;
        wait_ = uniform(0.4, 0.9);
        ++taps_;
        // Below the title picture, clear of the boost button in the middle of the screen.
        return eng::Vec2{320, 700};
    }
    const Hero* front = play->queue[0];
    if (!front)
        return std::nullopt;
    const int right = rightType(*front);
    int type = right;
    if (uniform(0, 1) >= accuracy_) {
        const int others[2] = {right == 3 ? 4 : 3, right == 5 ? 4 : 5};
        type = others[gen_() % 2];
    }
    // The pause is chosen once the next character is at the front, so it sees that clock.
    pending_ = true;
    ++taps_;
    return pointFor(type);
}

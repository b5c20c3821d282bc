#include "desktop/Autoplayer.h"

#include <algorithm>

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

// The calls, numbered as the game numbers them: the left door, the right door, down.
constexpr int kLeft = 3, kRight = 4, kDown = 5;

eng::Vec2 pointFor(int type) {
    switch (type) {
        case kLeft:
            return {110, 300};
        case kRight:
            return {530, 300};
        default:
            return {320, 300};
    }
}

}  // namespace

Autoplayer::Autoplayer(double accuracy, unsigned seed)
    : accuracy_(std::clamp(accuracy, 0.0, 1.0)), gen_(seed ^ kSeedSalt) {}

std::optional<eng::Vec2> Autoplayer::answerOffer(const PlayProbe& play) {
    const std::optional<PlayProbe::Button> decline = play.continueDecline();
    const std::optional<PlayProbe::Button> watch = play.continueWatch();
    // Nothing is pressed while the advertisement is awaited, nor a button that does not act.
    if (!decline || !watch || play.advertAwaited() || play.continuing() || !decline->enabled)
        return std::nullopt;
    // A person reads the offer first; most take the continue, and decline once it has failed.
    wait_ = uniform(0.5, 1.5);
    const bool takes = watch->enabled && uniform(0, 1) < 0.7;
    ++taps_;
    return takes ? watch->centre : decline->centre;
}

std::optional<eng::Vec2> Autoplayer::leaveResults(const PlayProbe& play) {
    const std::optional<PlayProbe::Button> home = play.resultsHome();
    if (!home || !home->enabled)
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
    return home->centre;
}

std::optional<eng::Vec2> Autoplayer::answerMessage(const PlayProbe& play) {
    const std::optional<PlayProbe::MessageBox> box = play.messageBox();
    if (!box)
        return std::nullopt;
    const std::optional<PlayProbe::Button>& ok = box->ok;
    const std::optional<PlayProbe::Button>& cancel = box->cancel;
    if (!ok || !ok->enabled) {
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
        box->row != kLoginInvitationRow && cancel && cancel->enabled && cancel->visible;
    return declines ? cancel->centre : ok->centre;
}

std::optional<eng::Vec2> Autoplayer::closeRanking(const PlayProbe& play) {
    const std::optional<PlayProbe::RankingTable> table = play.rankingTable();
    if (!table)
        return std::nullopt;
    // Sliding in, or waiting for a coin reward: nothing to press yet.
    if (!table->back || !table->settled) {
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
    return table->back->centre;
}

std::optional<eng::Vec2> Autoplayer::askForLogin(const PlayProbe& play) {
    const std::optional<PlayProbe::Piggy> piggy = play.piggy();
    if (loginAsked_ || !PlayProbe::serviceAvailable() || PlayProbe::loggedIn() || !piggy ||
        !piggy->button || !piggy->button->enabled)
        return std::nullopt;
    if (!piggy->settled) {
        // Still sliding in.
        wait_ = 0.2;
        return eng::Vec2{-1, -1};
    }
    // Once per program run, as a person who wants the rewards would: the piggy button opens
    // the login invitation, which answerMessage then takes. A remembered login needs no more.
    loginAsked_ = true;
    wait_ = uniform(0.5, 1.0);
    ++taps_;
    return piggy->button->centre;
}

double Autoplayer::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(gen_);
}

double Autoplayer::nextWait(const PlayProbe& play) {
    double wait = uniform(kShortest, kLongest);
    double budget = play.started() ? play.timeLeft() : kLongest;
    if (const std::optional<PlayProbe::Urgent> urgent = play.urgent()) {
        // Everyone before the urgent character must pass before its clock runs out.
        const int taps = std::max(urgent->queueIndex, 0) + 1;
        budget = std::min(budget, double(urgent->timeLeft) / taps);
    }
    return std::max(kQuickest, std::min(wait, budget * kMargin));
}

std::optional<eng::Vec2> Autoplayer::step(double dt, const PlayProbe& play) {
    wait_ -= dt;
    if (pending_ && play) {
        // The tap has landed: the new front character's clock decides the pause.
        pending_ = false;
        wait_ = nextWait(play);
    }
    if (!play || wait_ > 0)
        return std::nullopt;
    // What lies on top is answered first; a point off the screen means "wait, tap nothing".
    for (auto answer : {&Autoplayer::answerMessage, &Autoplayer::closeRanking}) {
        if (std::optional<eng::Vec2> p = (this->*answer)(play))
            return p->x < 0 ? std::nullopt : p;
    }
    if (play.resultsUp())
        return leaveResults(play);
    if (play.failing())
        return answerOffer(play);
    if (play.paused() || play.titleLeaving())
        return std::nullopt;
    if (!play.titleGone()) {
        if (std::optional<eng::Vec2> p = askForLogin(play))
            return p->x < 0 ? std::nullopt : p;
        wait_ = uniform(0.4, 0.9);
        ++taps_;
        // Below the title picture, clear of the boost button in the middle of the screen.
        return eng::Vec2{320, 700};
    }
    const std::optional<PlayProbe::Front> front = play.front();
    if (!front)
        return std::nullopt;
    const int right = front->rightDecision;
    int type = right;
    if (uniform(0, 1) >= accuracy_) {
        const int others[2] = {right == kLeft ? kRight : kLeft, right == kDown ? kRight : kDown};
        type = others[gen_() % 2];
    }
    // The pause is chosen once the next character is at the front, so it sees that clock.
    pending_ = true;
    ++taps_;
    return pointFor(type);
}

#pragma once

#include <optional>
#include <random>

#include "engine/base/Geometry.h"
#include "game/app/PlayProbe.h"

// A player for demos, soaks and benchmarks: it looks at the play scene the way a person would,
// waits a human-like moment, and taps the right place for the front character with the given
// accuracy (a wrong place otherwise). It dismisses the title and the how-to picture too, answers
// the continue offer, message boxes and the ranking table, logs in to the reward service, and
// leaves the results screen for home. Its draws come from a generator of its own, so the game's
// draws stay those of the seed.
class Autoplayer {
  public:
    Autoplayer(double accuracy, unsigned seed);

    // Advances the player's clock by dt; the design point to tap this frame, if any.
    std::optional<eng::Vec2> step(double dt, const PlayProbe& play);

    // The pause before the next tap: 0.15 to 0.6 s, shortened (to no less than 0.1 s) when the
    // front clock or an urgent character's clock would not allow it.
    double nextWait(const PlayProbe& play);

    long taps() const { return taps_; }

  private:
    double uniform(double lo, double hi);
    // The continue offer: watch the advertisement or decline. The results screen: home.
    std::optional<eng::Vec2> answerOffer(const PlayProbe& play);
    std::optional<eng::Vec2> leaveResults(const PlayProbe& play);
    // A message box: declined when it offers a choice, acknowledged otherwise. The ranking
    // table: looked at, then closed with its back button.
    std::optional<eng::Vec2> answerMessage(const PlayProbe& play);
    std::optional<eng::Vec2> closeRanking(const PlayProbe& play);
    // On the title, while the reward service is available and not logged in: the piggy button.
    std::optional<eng::Vec2> askForLogin(const PlayProbe& play);
    bool resultsSeen_ = false;
    bool messageSeen_ = false;
    bool rankingSeen_ = false;
    bool loginAsked_ = false;

    double accuracy_;
    std::mt19937 gen_;
    double wait_ = 0;
    bool pending_ = false;
    long taps_ = 0;
};

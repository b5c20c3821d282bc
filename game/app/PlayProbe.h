#pragma once

#include <optional>

#include "engine/base/Geometry.h"

class PlayLayer;

// A read-only look at the running play scene for an automatic player: what a person sees (the
// front character, the clocks, the overlay on top) and where the buttons are that they could
// press. Nothing here changes the game; a probe is made for one look and not kept.
class PlayProbe {
  public:
    // A look at `play`; null for no play scene.
    explicit PlayProbe(const PlayLayer* play) : play_(play) {}
    explicit operator bool() const { return play_ != nullptr; }

    // A button as the player sees it: where its middle is on the design screen, and whether a
    // tap on it acts now.
    struct Button {
        eng::Vec2 centre;
        bool enabled = false;
        bool visible = false;
    };

    // The character at the front of the queue and the call that is right for it (its own door
    // first, as the game judges the call).
    struct Front {
        int kind = 0;
        int subKind = 0;
        int rightDecision = 0;
    };
    std::optional<Front> front() const;

    // The run's state and clocks.
    bool started() const;
    bool failing() const;
    bool paused() const;
    bool titleLeaving() const;
    bool titleGone() const;
    // An advertisement for a continue is awaited, or a continue granted and not yet played.
    bool advertAwaited() const;
    bool continuing() const;
    // Seconds left on the front character's clock.
    float timeLeft() const;
    // The urgent character, when there is one: its place in the queue (0 the front) and the
    // seconds left on its clock.
    struct Urgent {
        int queueIndex = 0;
        float timeLeft = 0;
    };
    std::optional<Urgent> urgent() const;

    // The overlays, top first in the order a person answers them.
    // A message box: its row of the message table, OK and, where it offers one, cancel.
    struct MessageBox {
        int row = 0;
        std::optional<Button> ok, cancel;
    };
    std::optional<MessageBox> messageBox() const;
    // The weekly ranking table: settled once it has slid in and is not busy, and its back button.
    struct RankingTable {
        bool settled = false;
        std::optional<Button> back;
    };
    std::optional<RankingTable> rankingTable() const;
    // Whether the results screen is up; when it is a results screen, shown, with a home button,
    // that button.
    bool resultsUp() const;
    std::optional<Button> resultsHome() const;
    // The continue offer's decline and watch buttons, while it is shown.
    std::optional<Button> continueDecline() const;
    std::optional<Button> continueWatch() const;
    // The piggy-bank panel's login button, while the panel is shown: settled once it has slid in.
    struct Piggy {
        bool settled = false;
        std::optional<Button> button;
    };
    std::optional<Piggy> piggy() const;

    // The reward service: usable on this device, and logged in.
    static bool serviceAvailable();
    static bool loggedIn();

  private:
    const PlayLayer* play_;
};

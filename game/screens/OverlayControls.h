#pragma once

// What the back key of the play scene needs from the screens of the reward service. Each screen
// implements the interface that fits it; the play scene finds it with a dynamic_cast on the
// node it holds, and goes on without it when the node has none.

// An overlay in the play scene's overlay list that the back key closes by pressing its own back
// button (the weekly ranking table).
class BackKeyOverlay {
  public:
    virtual ~BackKeyOverlay() = default;
    // Does what the overlay's back button does; the overlay may leave the scene.
    virtual void pressBackButton() = 0;
};

// The coin reward, whose animation blocks the back key while it plays.
class CoinRewardState {
  public:
    virtual ~CoinRewardState() = default;
    virtual bool isRewardRunning() const = 0;
};

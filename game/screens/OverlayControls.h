#pragma once

// What the pausing and back-key code of the play scene needs from screens that other parts of
// the game build. Each screen implements the interface that fits it; the play scene finds it
// with a dynamic_cast on the node it holds, and goes on without it when the node has none.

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

// The option panel, which keeps working while the scene beneath is paused.
class PausedScenePanel {
  public:
    virtual ~PausedScenePanel() = default;
    // The scene was paused and the panel slides in: its sound toggles take presses again, its
    // ranking button (the first item of its main menu) is hidden and disabled.
    virtual void sceneDidPause() = 0;
    // The scene runs again and the panel slides out: its second menu (the character select and
    // the mixed queue) is disabled and hidden.
    virtual void sceneWillResume() = 0;
};

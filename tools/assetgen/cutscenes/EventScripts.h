#pragma once

#include "tools/assetgen/cutscenes/FailEvents.h"
#include "tools/assetgen/cutscenes/Stage.h"

// The cut-scenes of the fail events, one routine per family. Each fills the stage with its
// props and people and writes the "Run" movements. Frames count from the start of "Run", which
// the game plays 0.2 s after the event appears (its supporting scripts count from the
// appearance).
namespace cutscenes::scripts {

// A clock ran out: (0, 0, v), (1, 1, v) and (2, 2, creature).
void timeOut(Stage& s, const FailEvent& e);
// Someone pushed down the floor hatch who belongs behind a door: (0, 2, 0), (1, 2, 0).
void downTheHatch(Stage& s, const FailEvent& e);
// The wrong door: (0, 1, v), (1, 0, v), (2, 0, 0), (2, 1, v).
void wrongDoor(Stage& s, const FailEvent& e);
// Groups 3 and 4: the queue's own mishaps.
void queueEvent(Stage& s, const FailEvent& e);
// Group 5: the player's character fails.
void playerEvent(Stage& s, const FailEvent& e);
// Group 6: the themed events.
void themedEvent(Stage& s, const FailEvent& e);

// The start of "Run" counted in the game's script time, for lining up with the scripts.
inline constexpr double kRunDelay = 0.2;
// The frame of "Run" at which a script's moment `seconds` (from the event's appearance) falls.
inline int atScriptTime(double seconds) {
    return frames(seconds - kRunDelay);
}

}  // namespace cutscenes::scripts

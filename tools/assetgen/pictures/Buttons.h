/*
 * Painters that draw the game's buttons into a canvas the caller has already sized. Two-state
 * painters take the state as an argument, while single-picture ones take the canvas alone. The two
 * templates at the end fix the state at compile time, so normalState<btnHome> and
 * pressedState<btnHome> have the same signature as btnNewMix and can share a table with it.
 */
#pragma once

#include "tools/assetgen/art/Canvas.h"

namespace pictures {

// Button painters: `pressed` selects the "_1" state.
void btnHome(art::Canvas& c, bool pressed);
void btnShare(art::Canvas& c, bool pressed);
void btnMoreGame(art::Canvas& c, bool pressed);
void btnReview(art::Canvas& c, bool pressed);
void btnFacebook(art::Canvas& c, bool pressed);
void btnSelClose(art::Canvas& c, bool pressed);
void btnSelStart(art::Canvas& c, bool pressed);
void btnReturn(art::Canvas& c, bool pressed);
void btnPauseHome(art::Canvas& c, bool pressed);
void btnPauseRestart(art::Canvas& c, bool pressed);
void btnRank(art::Canvas& c, bool pressed);
void btnSoundOff(art::Canvas& c, bool pressed);
void btnSoundOn(art::Canvas& c, bool pressed);
void btnMusicOff(art::Canvas& c, bool pressed);
void btnMusicOn(art::Canvas& c, bool pressed);
void btnAdDecline(art::Canvas& c, bool pressed);
void btnAdWatch(art::Canvas& c, bool pressed);
void btnPause(art::Canvas& c, bool pressed);
void btnAdBooster(art::Canvas& c, bool pressed);
void btnWeekRankBack(art::Canvas& c, bool pressed);
void btnCheckCancel(art::Canvas& c, bool pressed);
void btnCheckOk(art::Canvas& c, bool pressed);
void btnPiggy(art::Canvas& c, bool pressed);
// Single pictures: the game makes their pressed look by tinting.
void btnNewSelect(art::Canvas& c);
void btnNewMix(art::Canvas& c);

// Adapters from a two-state painter to the picture table's one-picture painters.
template <void (*Paint)(art::Canvas&, bool)>
void normalState(art::Canvas& c) {
    Paint(c, false);
}

// The painter is a template argument, so each use becomes a plain function with its own address
// and needs no stored state.
template <void (*Paint)(art::Canvas&, bool)>
void pressedState(art::Canvas& c) {
    Paint(c, true);
}

}  // namespace pictures

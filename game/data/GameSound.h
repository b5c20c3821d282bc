#pragma once

#include <string>

// The game's sounds under the player's sound options (_gIsOption 0 effects, 1 music):
// - effects are always started; with sound effects off the effects volume is 0 (set by the play
//   scene and the option panel), so they are silent;
// - with music off no music is started; the track the game asks for is held back and starts
//   when music is turned on again (applyMusicOption). A run's start is the exception: it starts
//   its music and pauses it (PlayLayer::startGame).
// Everything goes to the director's audio engine.

// Plays an effect once; returns the effect id.
int playGameEffect(const std::string& file);
// Stops the music and starts `file`; with music off, holds `file` back instead.
void playGameMusic(const std::string& file, bool loop);
// Stops the music and forgets a held-back track.
void stopGameMusic();
// Music on: starts a held-back track or resumes the music, at volume 1. Music off: pauses the
// music at volume 0.
void applyMusicOption();
// The track held back while music is off; empty when there is none.
const std::string& heldBackMusic();

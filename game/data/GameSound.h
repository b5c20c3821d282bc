#pragma once

#include <string>

// The game's sounds under the player's sound options (_gIsOption 0 effects, 1 music), so that
// "off" is silence and not a sound played at volume 0:
// - with sound effects off no effect is started at all;
// - with music off no music is started; the track the game asks for is held back and starts
//   when music is turned on again (applyMusicOption).
// Everything goes to the director's audio engine.

// Plays an effect once when sound effects are on; returns the effect id, 0 when none started.
int playGameEffect(const std::string& file);
// Stops the music and starts `file`; with music off, holds `file` back instead.
void playGameMusic(const std::string& file, bool loop);
// Music on: starts a held-back track or resumes the music, at volume 1. Music off: pauses the
// music at volume 0.
void applyMusicOption();
// The track held back while music is off; empty when there is none.
const std::string& heldBackMusic();

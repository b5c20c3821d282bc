#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/sound/Synth.h"

namespace sound {

// A chip tune: three melodic voices and a drum line, written as step patterns.
//
// Note patterns are space-separated tokens: a note name with octave ("C5", "F#4", "Bb3"), a
// rest ".", each optionally followed by ":n" for a length of n steps (default 1). Drum
// patterns have one character per step: k kick, s snare, h hat, o open hat, x kick and hat,
// '.' nothing. Every pattern shorter than the lead repeats until the lead ends.
struct Song {
    double bpm = 120;
    int stepsPerBeat = 2;
    std::string lead, harmony, bass, drums;
    Wave leadWave = Wave::Pulse25;
    Wave harmonyWave = Wave::Pulse12;
    double leadStaccato = 0.85;  // share of a step a lead note sounds
};

// Renders the song once through. With `loop`, sounds that ring past the end are folded back
// onto the start, so that the file loops without a gap or a click.
Samples renderSong(const Song& song, bool loop);

// The MIDI number of a note name such as "C#4"; -1 for anything else.
int parseNote(const std::string& name);

}  // namespace sound

#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/sound/Sequencer.h"

namespace sound {

// Writes a short tune from a few choices, for the many cut-scene jingles: a scale, a chord
// progression (scale degrees, one chord per bar), a bass figure and a melodic shape. The same
// choices and seed always give the same tune.
struct TuneIdea {
    uint32_t seed;
    int root;                 // MIDI note of the key's tonic around octave 4
    std::vector<int> scale;   // semitones above the tonic, ascending
    std::vector<int> chords;  // scale degree (0-based) of each bar's chord
    double bpm;
    enum class Bass { OomPah, Walking, Pulse } bass;
    enum class Shape { Bouncy, Falling, Climbing } shape;
    const char* drums;  // one bar of drum pattern (8 steps)
    Wave lead = Wave::Pulse25;
};

Song compose(const TuneIdea& idea);

}  // namespace sound

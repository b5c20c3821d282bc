#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/sound/Synth.h"

namespace sound {

// A cartoon voice: a buzzing source shaped by the resonances of a vowel. Enough for "oh no",
// "yeah!" and "aaah!" from the characters; not speech.
struct Syllable {
    double length;              // seconds, without the gap
    double pitchFrom, pitchTo;  // Hz, glided exponentially
    char vowelFrom, vowelTo;    // 'a', 'e', 'i', 'o' or 'u'
    double gapAfter = 0.04;     // silence before the next syllable
};

struct VoiceStyle {
    double formantScale = 1.0;  // > 1: a smaller head (women, little creatures)
    double vibratoHz = 5.5;
    double vibratoSemitones = 0.3;
    double breath = 0.08;     // noise mixed into the source
    Wave source = Wave::Saw;  // Square gives a robot
    double tremoloHz = 0;     // amplitude shake (panic)
};

Samples speak(const std::vector<Syllable>& syllables, const VoiceStyle& style, uint32_t seed);

}  // namespace sound

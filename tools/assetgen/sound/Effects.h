#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/sound/Synth.h"

// Reusable effect recipes, shared by the effect table.
namespace sound::fx {

// A tone whose pitch glides from `from` to `to` Hz, fading with time constant `tau`.
Samples blip(Wave wave, double from, double to, double length, double tau, float gain = 1.0f);
// Notes one after another (MIDI numbers), each `step` seconds, ringing for `ring` seconds.
Samples arpeggio(Wave wave, const std::vector<int>& notes, double step, double ring);
// Noise through a band-pass sweeping from `from` to `to` Hz: whooshes and swishes.
Samples whoosh(double from, double to, double length, double q, uint32_t seed);
// A low sine drop with a noise click: thuds and impacts.
Samples thump(double from, double to, double length, double noise, uint32_t seed);
// A fart: a low buzzing pulse with a wobbling pitch and a flutter, ending in a puff.
Samples fart(double hz, double length, double wobble, double rise, uint32_t seed);
// A squeaky hinge: a saw whose pitch sticks and slips, through a hollow band-pass.
Samples creak(double length, uint32_t seed);
// A slide whistle between two pitches.
Samples slide(double from, double to, double length, double vibrato);

}  // namespace sound::fx

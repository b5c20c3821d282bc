#pragma once

#include <cstdint>
#include <vector>

// Small building blocks of a chip synthesiser: oscillators with a running phase, noise,
// envelopes, filters and mixing. Everything is deterministic: noise comes from a seeded
// generator, never from the clock.
namespace sound {

inline constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

inline int samplesFor(double seconds) {
    return static_cast<int>(seconds * kSampleRate + 0.5);
}

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

enum class Wave { Square, Pulse25, Pulse12, Triangle, Saw, Sine };

// An oscillator whose frequency may change every sample without clicks.
class Osc {
  public:
    explicit Osc(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}
    float next(double hz);
    void setWave(Wave w) { wave_ = w; }

  private:
    Wave wave_;
    double phase_;
};

// White noise in [-1, 1] from a seeded xorshift generator.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next();
    // Uniform in [0, 1).
    float uniform() { return (next() + 1.0f) * 0.5f; }

  private:
    uint32_t state_;
};

// Noise that changes value `hz` times a second and glides between values: for wobble.
class SmoothNoise {
  public:
    SmoothNoise(uint32_t seed, double hz) : noise_(seed), hz_(hz) {}
    float next();

  private:
    Noise noise_;
    double hz_;
    double t_ = 1;
    float from_ = 0, to_ = 0;
};

// A resonant band-pass (or low-pass) filter, the cookbook biquad.
class Biquad {
  public:
    static Biquad bandPass(double hz, double q);
    static Biquad lowPass(double hz, double q = 0.707);
    static Biquad highPass(double hz, double q = 0.707);
    float process(float x);
    // Re-tunes a band-pass keeping its state (for sweeps).
    void tuneBandPass(double hz, double q);
    void tuneLowPass(double hz, double q = 0.707);

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Envelope value at time t of a note lasting `length` seconds: linear attack, exponential
// decay toward `sustain`, linear release after the note ends.
float adsr(double t, double length, double attack, double decay, double sustain, double release);
// A plain exponential fade: 1 at t = 0, 1/e at t = tau.
float decay(double t, double tau);
// Exponential glide from a to b over `length` seconds (held at b after).
double glide(double a, double b, double t, double length);

// Adds src into dst starting at `at` seconds, growing dst as needed.
void mixInto(Samples& dst, const Samples& src, double at, float gain = 1.0f);
// Adds src into dst starting at sample `start`, wrapping past the end (for seamless loops).
void mixWrapped(Samples& dst, const Samples& src, long start, float gain = 1.0f);
// Scales so that the loudest sample reaches `peak`; silence stays silent.
void normalize(Samples& s, float peak);
// Short fades at both ends so that no click is heard.
void softEdges(Samples& s, double seconds = 0.004);

}  // namespace sound

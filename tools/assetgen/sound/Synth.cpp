/*
 * Provides the signal primitives that the effects and the sequencer combine. Oscillators, noise
 * sources and filters carry state that moves on by one sample per call, so each voice needs its
 * own instance, called once per output sample in order. Envelopes and glides are pure functions of
 * time and can be evaluated at any point. The mixing and level functions change the caller's
 * buffer in place.
 */
#include "tools/assetgen/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Twelve semitones double the frequency: 81 gives 880 Hz. Fractional numbers fall between the
// keys.
double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Returns the wave at the current phase, then advances by the fraction of a cycle one sample
// covers. Subtracting the floor keeps the phase in [0, 1), so a change of frequency alters the
// slope and never the position.
float Osc::next(double hz) {
    double p = phase_;
    phase_ += hz / kSampleRate;
    phase_ -= std::floor(phase_);
    switch (wave_) {
        case Wave::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Pulse25:
            return p < 0.25 ? 1.0f : -1.0f;
        case Wave::Pulse12:
            return p < 0.125 ? 1.0f : -1.0f;
        case Wave::Triangle:
            // Rises from -1 to 1 over the first half of the cycle and falls back over the second.
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Saw:
            return static_cast<float>(2 * p - 1);
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * kPi * p));
    }
    return 0;
}

// The shifts never turn a non-zero state into zero, and the constructor replaces a zero seed; a
// zero state would stay zero forever.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

// The position starts at 1, so the first call already draws a target and the curve sets out from
// 0. At 18 Hz a new target comes every 1225 samples.
float SmoothNoise::next() {
    t_ += hz_ / kSampleRate;
    if (t_ >= 1) {
        t_ -= std::floor(t_);
        from_ = to_;
        to_ = noise_.next();
    }
    // Smoothstep between the two values.
    double s = t_ * t_ * (3 - 2 * t_);
    return static_cast<float>(from_ + (to_ - from_) * s);
}

Biquad Biquad::bandPass(double hz, double q) {
    Biquad f;
    f.tuneBandPass(hz, q);
    return f;
}

Biquad Biquad::lowPass(double hz, double q) {
    Biquad f;
    f.tuneLowPass(hz, q);
    return f;
}

Biquad Biquad::highPass(double hz, double q) {
    Biquad f;
    // The cutoff is capped at 45% of the sample rate, 9922.5 Hz, just under the highest frequency
    // the samples can carry.
    double w = 2 * kPi * std::min(hz, kSampleRate * 0.45) / kSampleRate;
    double alpha = std::sin(w) / (2 * q), cw = std::cos(w), a0 = 1 + alpha;
    // All coefficients are divided by a0 here, so process needs no division. These three sum to
    // zero, which blocks a constant offset.
    f.b0_ = (1 + cw) / 2 / a0;
    f.b1_ = -(1 + cw) / a0;
    f.b2_ = (1 + cw) / 2 / a0;
    f.a1_ = -2 * cw / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// Writes the coefficients only and leaves the stored inputs and outputs alone, which lets whoosh
// retune in mid-sound. The gain is 1 at the centre frequency; a higher q narrows the band, and q
// must not be zero.
void Biquad::tuneBandPass(double hz, double q) {
    double w = 2 * kPi * std::clamp(hz, 20.0, kSampleRate * 0.45) / kSampleRate;
    double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    b1_ = 0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
}

void Biquad::tuneLowPass(double hz, double q) {
    double w = 2 * kPi * std::clamp(hz, 20.0, kSampleRate * 0.45) / kSampleRate;
    double alpha = std::sin(w) / (2 * q), cw = std::cos(w), a0 = 1 + alpha;
    // The scaling gives gain 1 at zero frequency, so low sounds pass at their own level.
    b0_ = (1 - cw) / 2 / a0;
    b1_ = (1 - cw) / a0;
    b2_ = (1 - cw) / 2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

// The output is computed from the two previous inputs and outputs before they are shifted, and
// each older value must be overwritten first or it would be lost.
float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

float adsr(double t, double length, double attack, double decayTime, double sustain,
           double release) {
    if (t < 0)
        return 0;
    double level;
    // With an attack of 0 this branch is never taken, so there is no division by zero.
    if (t < attack) {
        level = t / attack;
    } else {
        double d = t - attack;
        level = sustain + (1 - sustain) * std::exp(-d / std::max(decayTime, 1e-4));
    }
    if (t > length) {
        // The release starts from the level reached at the note's end, even in mid-attack: length
        // 0.1 with attack 0.2 lets go at 0.5 and, halfway through the release, is at 0.25.
        double r = (t - length) / std::max(release, 1e-4);
        if (r >= 1)
            return 0;
        // The level the note had when it was let go, fading out linearly.
        double held = length < attack
                          ? length / attack
                          : sustain + (1 - sustain) *
                                          std::exp(-(length - attack) / std::max(decayTime, 1e-4));
        level = held * (1 - r);
    }
    return static_cast<float>(level);
}

// Negative times give silence, so a caller can delay a sound by passing t minus its start, as fart
// does for its puff.
float decay(double t, double tau) {
    return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}

// Equal times cover equal musical intervals: from 400 to 100 Hz the midpoint is 200, not 250. Both
// ends must be non-zero and of the same sign. A zero length returns b before the division is
// reached.
double glide(double a, double b, double t, double length) {
    if (t >= length)
        return b;
    if (t <= 0)
        return a;
    return a * std::pow(b / a, t / length);
}

void mixInto(Samples& dst, const Samples& src, double at, float gain) {
    // A start before zero is moved to the beginning.
    size_t start = static_cast<size_t>(std::max(0, samplesFor(at)));
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[start + i] += src[i] * gain;
}

void mixWrapped(Samples& dst, const Samples& src, long start, float gain) {
    if (dst.empty())
        return;
    long n = static_cast<long>(dst.size());
    for (size_t i = 0; i < src.size(); ++i) {
        // The remainder can be negative in C++, hence the correction: start -3 in a buffer of 10
        // lands on index 7. A source longer than the buffer wraps more than once.
        long k = (start + static_cast<long>(i)) % n;
        if (k < 0)
            k += n;
        dst[static_cast<size_t>(k)] += src[i] * gain;
    }
}

void normalize(Samples& s, float peak) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    // Near-silence is left alone, as dividing by so small a peak would blow it up or divide by
    // zero.
    if (m < 1e-6f)
        return;
    float g = peak / m;
    for (float& v : s)
        v *= g;
}

void softEdges(Samples& s, double seconds) {
    // Capping at half the buffer keeps the two fades from overlapping in very short sounds, and
    // makes an empty buffer a no-op.
    size_t n = std::min(s.size() / 2, static_cast<size_t>(samplesFor(seconds)));
    for (size_t i = 0; i < n; ++i) {
        // The gain starts at 0, so the very first and last samples become exactly silent.
        float g = static_cast<float>(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

}  // namespace sound

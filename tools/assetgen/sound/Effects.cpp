/*
 * Each recipe renders a mono buffer sample by sample: it sizes the buffer from the requested
 * length, advances its own oscillators, noise sources and filters once per sample, and multiplies
 * the result by an envelope. All generators are locals, so equal arguments give equal samples and
 * separate calls may run on different threads. Most recipes end with softEdges to hide the cut at
 * the buffer's ends; whoosh and slide skip it because their envelopes already begin and end at
 * silence.
 */
#include "tools/assetgen/sound/Effects.h"

#include <algorithm>
#include <cmath>

namespace sound::fx {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

double timeOf(int i) {
    return static_cast<double>(i) / kSampleRate;
}

}  // namespace

Samples blip(Wave wave, double from, double to, double length, double tau, float gain) {
    Samples s(static_cast<size_t>(samplesFor(length)));
    Osc osc(wave);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = timeOf(static_cast<int>(i));
        s[i] = osc.next(glide(from, to, t, length)) * decay(t, tau) * gain;
    }
    // The decay envelope starts at full level and may not have died out by the end, so both ends
    // need a ramp, here 44 samples.
    softEdges(s, 0.002);
    return s;
}

// Note k starts at k * step, and a ring longer than the step makes neighbours overlap. Three notes
// with step 0.1 and ring 0.3 give 0.5 seconds; no notes give an empty buffer.
Samples arpeggio(Wave wave, const std::vector<int>& notes, double step, double ring) {
    Samples out;
    for (size_t k = 0; k < notes.size(); ++k) {
        Samples n(static_cast<size_t>(samplesFor(ring)));
        Osc osc(wave);
        double hz = noteHz(notes[k]);
        for (size_t i = 0; i < n.size(); ++i) {
            double t = timeOf(static_cast<int>(i));
            // The note is held for 60% of the ring and released over the other 40%, so it reaches
            // zero just as its buffer ends. Halving it keeps two overlapping notes within full
            // scale.
            n[i] = osc.next(hz) * adsr(t, ring * 0.6, 0.004, ring * 0.3, 0.4, ring * 0.4) * 0.5f;
        }
        mixInto(out, n, step * static_cast<double>(k));
    }
    softEdges(out, 0.002);
    return out;
}

Samples whoosh(double from, double to, double length, double q, uint32_t seed) {
    Samples s(static_cast<size_t>(samplesFor(length)));
    Noise noise(seed);
    Biquad bp = Biquad::bandPass(from, q);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = timeOf(static_cast<int>(i));
        // Retuning needs a power and trigonometry, so it happens every 16 samples, about 1378
        // times a second. The filter keeps its history across each change, so the sweep stays
        // continuous.
        if (i % 16 == 0)
            bp.tuneBandPass(glide(from, to, t, length), q);
        double u = t / length;
        // Half a sine wave: silent at both ends and loudest in the middle.
        float env = static_cast<float>(std::sin(3.14159265 * u));
        s[i] = bp.process(noise.next()) * env * 2.5f;
    }
    return s;
}

Samples thump(double from, double to, double length, double noiseAmount, uint32_t seed) {
    Samples s(static_cast<size_t>(samplesFor(length)));
    Osc osc(Wave::Sine);
    Noise noise(seed);
    Biquad lp = Biquad::lowPass(2500);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = timeOf(static_cast<int>(i));
        // The pitch reaches its final value at 60% of the length and stays there while the body
        // fades.
        float body = osc.next(glide(from, to, t, length * 0.6)) * decay(t, length * 0.35);
        // The 12 ms time constant confines the noise to the moment of impact; after 60 ms it is
        // below 1%.
        float click = lp.process(noise.next()) * decay(t, 0.012) * static_cast<float>(noiseAmount);
        s[i] = body + click;
    }
    softEdges(s, 0.001);
    return s;
}

Samples fart(double hz, double length, double wobble, double rise, uint32_t seed) {
    // The extra 0.12 seconds hold the buzz's 0.05 second release and the puff, which fades over
    // three of its time constants.
    Samples s(static_cast<size_t>(samplesFor(length + 0.12)));
    Osc osc(Wave::Pulse12);
    // Each noise source gets a different seed derived from the one argument, so that pitch,
    // loudness and puff do not move together.
    SmoothNoise pitchWobble(seed, 18), flutter(seed * 7 + 1, 35);
    Noise puff(seed * 13 + 5);
    Biquad tone = Biquad::lowPass(700, 1.2), air = Biquad::bandPass(900, 0.8);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = timeOf(static_cast<int>(i));
        double u = std::min(t / length, 1.0);
        // The rise is in octaves: at 100 Hz a rise of 0.5 ends near 141 Hz, and a negative one
        // falls. Since u stops at 1, the pitch does not climb further during the tail.
        double f = hz * std::pow(2.0, rise * u) * (1.0 + wobble * pitchWobble.next());
        float buzz = tone.process(osc.next(f));
        float shake = 0.65f + 0.35f * flutter.next();
        float env = adsr(t, length, 0.015, length, 0.9, 0.05);
        // The puff's noise and filter run from the first sample, so the filter has settled when
        // the gate opens after the length.
        float tail =
            air.process(puff.next()) * decay(t - length, 0.04) * (t > length ? 1.0f : 0.0f);
        s[i] = buzz * shake * env * 1.6f + tail * 0.8f;
    }
    softEdges(s, 0.003);
    return s;
}

Samples creak(double length, uint32_t seed) {
    Samples s(static_cast<size_t>(samplesFor(length)));
    Osc osc(Wave::Saw);
    SmoothNoise stick(seed, 9);
    Noise grain(seed * 3 + 1);
    Biquad body = Biquad::bandPass(1100, 3.5), low = Biquad::bandPass(420, 2.0);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = timeOf(static_cast<int>(i));
        double u = t / length;
        // The hinge catches and releases: pitch rises and falls in jerks, pulses of friction.
        double hz = 230 + 180 * u + 90 * stick.next();
        float pulses = 0.55f + 0.45f * static_cast<float>(std::sin(kTwoPi * 14 * t));
        float x = osc.next(hz) + grain.next() * 0.15f;
        // The factor 1.15 brings the envelope to zero at about 87% of the length; the min holds it
        // there instead of letting the sine turn negative.
        float env = static_cast<float>(std::sin(3.14159265 * std::min(u * 1.15, 1.0)));
        s[i] = (body.process(x) * 1.4f + low.process(x) * 0.8f) * pulses * env;
    }
    softEdges(s, 0.004);
    return s;
}

Samples slide(double from, double to, double length, double vibrato) {
    Samples s(static_cast<size_t>(samplesFor(length)));
    Osc osc(Wave::Triangle), air(Wave::Sine);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = timeOf(static_cast<int>(i));
        // The vibrato is a fraction of the pitch at 7 Hz: 0.02 swings it 2% either way.
        double hz = glide(from, to, t, length) * (1 + vibrato * std::sin(kTwoPi * 7 * t));
        // The hold ends 0.04 seconds early so that the release finishes exactly at the end of the
        // buffer.
        float env = adsr(t, length - 0.04, 0.01, 1.0, 0.9, 0.04);
        s[i] = (osc.next(hz) * 0.7f + air.next(hz * 2) * 0.3f) * env;
    }
    return s;
}

}  // namespace sound::fx

/*
 * Builds speech-like sounds by passing an oscillator plus noise through three parallel band-pass
 * filters, shaping the result with an envelope and mixing each syllable in at a running time. The
 * oscillator, noise and filters are created outside the syllable loop, so their state carries over
 * from one syllable to the next. The seed reaches only the noise.
 */
#include "tools/assetgen/sound/Voice.h"

#include <cmath>

namespace sound {

namespace {

struct Formants {
    double f1, f2, f3;
};

Formants vowel(char v) {
    switch (v) {
        case 'a':
            return {800, 1200, 2500};
        case 'e':
            return {500, 1900, 2500};
        case 'i':
            return {300, 2300, 3000};
        case 'o':
            return {480, 850, 2400};
        default:  // 'u'
            return {330, 750, 2300};
    }
}

}  // namespace

Samples speak(const std::vector<Syllable>& syllables, const VoiceStyle& style, uint32_t seed) {
    Samples out;
    Noise breath(seed);
    Osc source(style.source);
    Biquad f1, f2, f3;
    double at = 0;
    for (const Syllable& s : syllables) {
        const int n = samplesFor(s.length);
        const Formants a = vowel(s.vowelFrom), b = vowel(s.vowelTo);
        Samples part(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            double u = t / s.length;
            // The filters are retuned once per 32 samples, and i = 0 counts, so each syllable
            // starts on its own vowel. Halfway from 'o' to 'u' at scale 1, g1 is 480 + (330 - 480)
            // * 0.5 = 405 Hz.
            if (i % 32 == 0) {
                double k = style.formantScale;
                double g1 = (a.f1 + (b.f1 - a.f1) * u) * k;
                double g2 = (a.f2 + (b.f2 - a.f2) * u) * k;
                double g3 = (a.f3 + (b.f3 - a.f3) * u) * k;
                f1.tuneBandPass(g1, g1 / 90);
                f2.tuneBandPass(g2, g2 / 110);
                f3.tuneBandPass(g3, g3 / 160);
            }
            double vib = std::pow(2.0, style.vibratoSemitones / 12.0 *
                                           std::sin(2 * 3.14159265 * style.vibratoHz * t));
            double hz = glide(s.pitchFrom, s.pitchTo, t, s.length) * vib;
            float x = source.next(hz) + breath.next() * static_cast<float>(style.breath);
            float y = f1.process(x) + 0.6f * f2.process(x) + 0.3f * f3.process(x);
            float env = adsr(t, s.length - 0.05, 0.02, 0.3, 0.8, 0.05);
            // The gain swings between 0.4 and 1.0, so the shake never silences the voice.
            if (style.tremoloHz > 0)
                env *=
                    static_cast<float>(0.7 + 0.3 * std::sin(2 * 3.14159265 * style.tremoloHz * t));
            part[static_cast<size_t>(i)] = y * env;
        }
        mixInto(out, part, at);
        at += s.length + s.gapAfter;
    }
    return out;
}

}  // namespace sound

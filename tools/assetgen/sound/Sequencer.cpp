/*
 * Turns step patterns into a finished track. Each pattern string is parsed into events with
 * absolute step positions, every note or drum hit is synthesised into a buffer of its own, and
 * that buffer is mixed into the output at its start time. The lead alone fixes the track's length,
 * so the output is allocated before anything is placed. Levels are normalised only after all
 * voices are in, because the peak is not known earlier.
 */
#include "tools/assetgen/sound/Sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sound {

namespace {

// Positions and lengths are in steps from the start of the pattern; renderSong converts them to
// seconds.
struct Event {
    int step;
    int length;
    int note;  // MIDI, -1 for a rest
};

// Each token starts where the previous one ended: "C5:2 . E5" gives note 72 at step 0 for 2 steps,
// a rest at step 2 and note 76 at step 3.
std::vector<Event> parsePattern(const std::string& pattern) {
    std::vector<Event> events;
    std::istringstream in(pattern);
    std::string token;
    int step = 0;
    while (in >> token) {
        int length = 1;
        size_t colon = token.find(':');
        if (colon != std::string::npos) {
            // atoi gives 0 for a missing or unreadable number; the minimum of 1 makes every token
            // move time forward.
            length = std::max(1, std::atoi(token.c_str() + colon + 1));
            token.resize(colon);
        }
        // A name parseNote cannot read also becomes -1. It is silent but still takes up its steps,
        // so later notes keep their place.
        events.push_back({step, length, token == "." ? -1 : parseNote(token)});
        step += length;
    }
    return events;
}

// Rests are events too, so trailing rests count towards the length.
int patternSteps(const std::vector<Event>& events) {
    return events.empty() ? 0 : events.back().step + events.back().length;
}

Samples tone(Wave wave, int note, double seconds, double attack, double decayTime, double sustain,
             double release, bool vibrato) {
    // The release comes after the held time, so the buffer must have room for both.
    Samples s(static_cast<size_t>(samplesFor(seconds + release)));
    Osc osc(wave);
    double hz = noteHz(note);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = hz;
        // Vibrato waits 0.15 seconds, then bends the pitch by 0.6% at 5.5 Hz. The oscillator keeps
        // its phase, so the onset makes no jump in the wave.
        if (vibrato && t > 0.15)
            f *= 1 + 0.006 * std::sin(2 * 3.14159265 * 5.5 * t);
        s[i] = osc.next(f) * adsr(t, seconds, attack, decayTime, sustain, release);
    }
    return s;
}

Samples drum(char kind, uint32_t seed) {
    Noise noise(seed);
    Samples s;
    // Calls the sample function once per sample in rising time, as the oscillators and filters it
    // captures advance with every call.
    auto render = [&](double length, auto sample) {
        s.resize(static_cast<size_t>(samplesFor(length)));
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = sample(static_cast<double>(i) / kSampleRate);
    };
    if (kind == 'k') {
        Osc osc(Wave::Sine);
        render(0.14,
               [&](double t) { return osc.next(glide(160, 48, t, 0.08)) * decay(t, 0.05) * 1.2f; });
    } else if (kind == 's') {
        Osc osc(Wave::Triangle);
        Biquad bp = Biquad::bandPass(1800, 0.7);
        render(0.13, [&](double t) {
            return (bp.process(noise.next()) * 1.6f + osc.next(glide(240, 160, t, 0.05)) * 0.4f) *
                   decay(t, 0.045);
        });
    } else {
        // Every kind other than 'k' and 's' is played as a hat; 'o' only makes it longer. The time
        // constant is a third of the length, so the noise is down to about 5% at the cut.
        Biquad hp = Biquad::highPass(6000);
        double length = kind == 'o' ? 0.12 : 0.035;
        render(length,
               [&](double t) { return hp.process(noise.next()) * decay(t, length / 3) * 0.7f; });
    }
    return s;
}

}  // namespace

int parseNote(const std::string& name) {
    if (name.size() < 2)
        return -1;
    // Semitones above C, indexed from letter A.
    static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G')
        return -1;
    int n = kBase[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++n;
        ++i;
    } else if (name[i] == 'b') {
        --n;
        ++i;
    }
    // A digit must follow the letter and accidental, so negative octaves are rejected and no valid
    // note can collide with -1.
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
        return -1;
    int octave = std::atoi(name.c_str() + i);
    // "C#4" is 12 * 5 + 1 = 61 and "Bb3" is 12 * 4 + 10 = 58.
    return 12 * (octave + 1) + n;
}

Samples renderSong(const Song& song, bool loop) {
    // 120 bpm with 2 steps per beat gives 0.25 seconds. Both values must be above zero.
    const double step = 60.0 / song.bpm / song.stepsPerBeat;
    std::vector<Event> lead = parsePattern(song.lead);
    std::vector<Event> harmony = parsePattern(song.harmony);
    std::vector<Event> bass = parsePattern(song.bass);
    const int total = patternSteps(lead);
    // Rounding the whole length once, not each step, keeps errors from adding up.
    const long length = static_cast<long>(std::lround(total * step * kSampleRate));
    // An empty lead still yields one silent sample, so mixWrapped has a buffer to wrap in.
    Samples out(static_cast<size_t>(std::max(length, 1L)), 0.0f);

    auto place = [&](const Samples& s, double at, float gain) {
        long start = static_cast<long>(std::lround(at * kSampleRate));
        if (loop) {
            mixWrapped(out, s, start, gain);
        } else {
            Samples part = s;
            mixInto(out, part, at, gain);
        }
    };
    // A melodic line, repeated to the length of the lead.
    auto line = [&](const std::vector<Event>& events, Wave wave, float gain, double staccato,
                    double attack, double decayTime, double sustain, bool vibrato) {
        int steps = patternSteps(events);
        if (steps == 0)
            return;
        // An 8-step line under a 64-step lead plays eight times. Notes that would start at or
        // after the end are skipped, though one that starts earlier may ring past it.
        for (int base = 0; base < total; base += steps) {
            for (const Event& e : events) {
                if (e.note < 0 || base + e.step >= total)
                    continue;
                // Staccato shortens only the sound; the next note still starts on its own step.
                double seconds = e.length * step * staccato;
                place(tone(wave, e.note, seconds, attack, decayTime, sustain, 0.04,
                           vibrato && e.length >= 2),
                      (base + e.step) * step, gain);
            }
        }
    };
    line(lead, song.leadWave, 0.30f, song.leadStaccato, 0.004, 0.15, 0.6, true);
    line(harmony, song.harmonyWave, 0.14f, 0.8, 0.004, 0.1, 0.5, false);
    line(bass, Wave::Triangle, 0.50f, 0.9, 0.003, 0.3, 0.8, false);

    if (!song.drums.empty()) {
        // The fixed first seed makes every render identical, while counting up gives each hit its
        // own noise.
        uint32_t seed = 7;
        for (int i = 0; i < total; ++i) {
            char c = song.drums[static_cast<size_t>(i) % song.drums.size()];
            if (c == '.')
                continue;
            if (c == 'x') {
                place(drum('k', seed++), i * step, 0.5f);
                place(drum('h', seed++), i * step, 0.25f);
            } else {
                place(drum(c, seed++), i * step, c == 'k' ? 0.55f : 0.3f);
            }
        }
    }
    // The voice gains above therefore set only the balance between voices; the loudest sample ends
    // at 0.8. Edge fades are left out of loops, where they would be heard as a dip at the join.
    normalize(out, 0.8f);
    if (!loop)
        softEdges(out, 0.01);
    return out;
}

}  // namespace sound

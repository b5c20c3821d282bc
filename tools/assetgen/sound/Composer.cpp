/*
 * Generates a song as text patterns of note tokens, drawing its choices from a generator seeded by
 * the idea. The melody is written first, bar by bar, as a walk over scale degrees that become MIDI
 * notes and then names. Bass and harmony follow from the chords alone, without dice. Every bar
 * must fill eight steps in each of the three parts, or they would drift apart.
 */
#include "tools/assetgen/sound/Composer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sound {

namespace {

// Four beats of two steps, matching the stepsPerBeat set in compose.
constexpr int kStepsPerBar = 8;

// A seeded linear congruential generator: the composer must not depend on the library's.
class Dice {
  public:
    explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 1) {}
    // Returns 0 to n - 1; n must be positive. The lowest eight bits are dropped because they
    // repeat with short periods in this kind of generator.
    int roll(int n) {
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<int>((s_ >> 8) % static_cast<uint32_t>(n));
    }

  private:
    uint32_t s_;
};

// Note 60 gives "C4" and 61 gives "C#4". The note must not be negative, as it indexes the table.
std::string noteName(int midi) {
    static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    std::string name = kNames[midi % 12];
    name += std::to_string(midi / 12 - 1);
    return name;
}

// The MIDI note of a scale degree (may be negative or beyond one octave).
int degreeNote(const TuneIdea& idea, int degree) {
    int n = static_cast<int>(idea.scale.size());
    // Division has to round down, but C++ rounds towards zero, hence the separate negative case.
    // In a seven-note scale, degree -1 gives octave -1 and d = 6, the top note one octave lower.
    int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    int d = degree - octave * n;
    return idea.root + 12 * octave + idea.scale[static_cast<size_t>(d)];
}

// Appends a token such as "C4:2"; a length of one step is left implicit.
void add(std::string& pattern, const std::string& token, int length) {
    if (!pattern.empty())
        pattern += ' ';
    pattern += token;
    if (length > 1) {
        pattern += ':';
        pattern += std::to_string(length);
    }
}

}  // namespace

Song compose(const TuneIdea& idea) {
    Dice dice(idea.seed);
    Song song;
    song.bpm = idea.bpm;
    song.stepsPerBeat = 2;
    song.leadWave = idea.lead;
    song.leadStaccato = idea.shape == TuneIdea::Shape::Bouncy ? 0.6 : 0.85;
    const int bars = static_cast<int>(idea.chords.size());
    const int span = static_cast<int>(idea.scale.size());

    // Melody: a walk over the scale, landing on chord tones on the strong beats; the last bar
    // comes home to the tonic.
    int degree = idea.shape == TuneIdea::Shape::Falling ? span + 4 : span;
    for (int bar = 0; bar < bars; ++bar) {
        int chord = idea.chords[static_cast<size_t>(bar)];
        // The closing figure takes 1 + 1 + 4 + 2 steps, exactly one bar.
        if (bar == bars - 1) {
            int home = span;  // the tonic an octave up
            add(song.lead, noteName(degreeNote(idea, home + 2)), 1);
            add(song.lead, noteName(degreeNote(idea, home + 1)), 1);
            add(song.lead, noteName(degreeNote(idea, home)), 4);
            add(song.lead, ".", 2);
            break;
        }
        for (int s = 0; s < kStepsPerBar;) {
            bool strong = s % 4 == 0;
            int length = dice.roll(4) == 0 ? 2 : 1;
            // A two-step note on step 7 would spill into the next bar. One on step 3 is allowed,
            // and then the strong step 4 is passed over.
            if (s + length > kStepsPerBar)
                length = 1;
            // Strong steps never rest and skip this roll. The order and number of rolls decide the
            // tune, so changing either alters existing results.
            if (!strong && dice.roll(6) == 0) {
                add(song.lead, ".", length);
                s += length;
                continue;
            }
            if (strong) {
                // Nearest chord tone (root, third or fifth of the bar's chord).
                int best = degree, bestDist = 99;
                for (int k : {0, 2, 4}) {
                    for (int octave = 0; octave <= 2; ++octave) {
                        int cand = chord + k + octave * span;
                        int dist = std::abs(cand - degree);
                        // Ties keep the first candidate: with seven degrees, chord 0 and degree 8,
                        // both 7 and 9 are one away, and 7 wins.
                        if (dist < bestDist) {
                            best = cand;
                            bestDist = dist;
                        }
                    }
                }
                degree = best;
            } else {
                int stepBy = dice.roll(3) + 1;
                // Moves up or down evenly unless the shape overrides it: Falling goes down three
                // times in four, Climbing goes up as often.
                int dir = dice.roll(2) ? 1 : -1;
                if (idea.shape == TuneIdea::Shape::Falling)
                    dir = dice.roll(4) == 0 ? 1 : -1;
                else if (idea.shape == TuneIdea::Shape::Climbing)
                    dir = dice.roll(4) == 0 ? -1 : 1;
                degree += dir * stepBy;
            }
            // Keeps the walk in singing range, degrees 5 to 17 for a seven-note scale.
            degree = std::clamp(degree, span - 2, 2 * span + 3);
            add(song.lead, noteName(degreeNote(idea, degree)), length);
            s += length;
        }
    }

    // Bass and a quiet harmony on the chord of each bar.
    for (int bar = 0; bar < bars; ++bar) {
        int chord = idea.chords[static_cast<size_t>(bar)];
        // Bass sits two octaves below the chord's degrees and harmony one, leaving the melody room
        // above.
        int root = degreeNote(idea, chord) - 24, fifth = degreeNote(idea, chord + 4) - 24;
        int third = degreeNote(idea, chord + 2) - 12, upper = degreeNote(idea, chord + 4) - 12;
        // Each figure fills eight steps: four note-and-rest pairs, four two-step notes, or eight
        // single steps alternating octaves.
        switch (idea.bass) {
            case TuneIdea::Bass::OomPah:
                for (int beat = 0; beat < 4; ++beat) {
                    add(song.bass, noteName(beat % 2 == 0 ? root : fifth), 1);
                    add(song.bass, ".", 1);
                }
                break;
            case TuneIdea::Bass::Walking:
                for (int k : {0, 1, 2, 3})
                    add(song.bass, noteName(degreeNote(idea, chord + k) - 24), 2);
                break;
            case TuneIdea::Bass::Pulse:
                for (int s = 0; s < kStepsPerBar; ++s)
                    add(song.bass, noteName(s % 2 == 0 ? root : root + 12), 1);
                break;
        }
        // Harmony sounds on the off-beats, between the bass notes of the oom-pah figure.
        for (int beat = 0; beat < 4; ++beat) {
            add(song.harmony, ".", 1);
            add(song.harmony, noteName(beat % 2 == 0 ? third : upper), 1);
        }
    }
    song.drums = idea.drums;
    return song;
}

}  // namespace sound

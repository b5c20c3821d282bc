/*
 * Holds the music as data: two tunes written out note by note, and nine cut-scene tracks described
 * by a TuneIdea that compose turns into a Song. All of them go through renderSong with looping on.
 * The table stores function pointers, so nothing is rendered until a caller invokes make, and each
 * call builds its own song, sharing only the constant scales. Those scales are built during static
 * initialisation, so the makers must not run before it has finished.
 */
#include "tools/assetgen/sound/MusicTable.h"

#include "tools/assetgen/sound/Composer.h"

namespace sound {

namespace {

// Scales are semitones above the key note, rising within one octave: from C, this one gives C D E
// F G A B.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
// Differs from kMinor only in its last note, 11 instead of 10, which lies one semitone under the
// key note and pulls towards it.
const std::vector<int> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
// Six equal steps with no semitone, so no note sounds like home.
const std::vector<int> kWholeTone = {0, 2, 4, 6, 8, 10};
// The major scale without its 5 and 11, which removes every semitone clash.
const std::vector<int> kPentatonic = {0, 2, 4, 7, 9};
// The minor scale without its 2 and 8, again leaving no semitones.
const std::vector<int> kMinorPentatonic = {0, 3, 5, 7, 10};

// The title: a cheerful bouncing tune in C major, eight bars.
Samples title() {
    // At 132 bpm with the default two steps per beat, a step lasts about 0.227 seconds. Lead,
    // harmony and bass each fill 64 steps, eight bars of eight, or about 14.5 seconds. Keep the
    // three totals equal when editing: the lead sets the length, a shorter voice starts over, and
    // a longer one is cut.
    Song s;
    s.bpm = 132;
    s.lead =
        "E5 G5 C6:2 B5 G5 A5:2  G5 E5 C5:2 D5 E5 D5:2  F5 A5 C6:2 B5 A5 G5:2  E5 G5 F5 E5 D5:4 "
        "E5 G5 C6:2 B5 G5 A5:2  G5 E5 C5:2 D5 E5 F5:2  G5 F5 E5 D5 C5 D5 E5 G5  C5:4 . G4 A4 B4";
    s.harmony =
        "G4:2 E4:2 G4:2 E4:2  E4:2 C4:2 E4:2 C4:2  A4:2 F4:2 A4:2 F4:2  B4:2 G4:2 B4:2 G4:2 "
        "G4:2 E4:2 G4:2 E4:2  E4:2 C4:2 A4:2 F4:2  F4:2 D4:2 B4:2 G4:2  E4:4 D4:2 F4:2";
    // The closing G2 B2 climbs towards the C3 that opens the pattern, which leads the ear back
    // into the loop.
    s.bass =
        "C3 G3 C4 G3 C3 G3 C4 G3  A2 E3 A3 E3 A2 E3 A3 E3  F2 C3 F3 C3 F2 C3 F3 C3 "
        "G2 D3 G3 D3 G2 D3 G3 D3  C3 G3 C4 G3 C3 G3 C4 G3  A2 E3 A3 E3 F2 C3 F3 C3 "
        "D3 A3 D4 A3 G2 D3 G3 D3  C3 G3 C4 G3 C3 . G2 B2";
    s.drums = "k.h.s.h.k.h.s.h.k.h.s.h.k.h.s.h.k.h.s.h.k.h.s.h.k.h.s.h.k.h.s.ss";
    return renderSong(s, true);
}

// The run: driving A minor, faster, eight bars.
Samples play() {
    // A step is 0.2 seconds here, so the 64 steps of the lead last 12.8 seconds.
    Song s;
    s.bpm = 150;
    s.leadWave = Wave::Square;
    // A one-step note sounds for 0.14 of its 0.2 seconds, which gives the tune its clipped drive.
    s.leadStaccato = 0.7;
    s.lead =
        "A5 A5 C6 A5 G5 A5 E5:2  A5 A5 C6 D6 E6 D6 C6:2  G5 G5 B5 G5 F5 G5 D5:2  G5 A5 B5 C6 B5:2 "
        "G5:2 "
        "A5 A5 C6 A5 G5 A5 E5:2  F5 A5 C6 F6 E6 D6 C6:2  B5 C6 D6 B5 G5 A5 B5 G#5  A5:3 E5 A5:2 . "
        ".";
    // Each note follows a rest, so the harmony falls on the off-steps between the bass's lower
    // notes.
    s.harmony =
        ". E5 . E5 . E5 . E5  . F5 . F5 . F5 . F5  . D5 . D5 . D5 . D5  . B4 . B4 . B4 . B4 "
        ". E5 . E5 . E5 . E5  . F5 . F5 . F5 . F5  . D5 . D5 . B4 . B4  . C5 . C5 . E5 . E5";
    s.bass =
        "A2 A3 A2 A3 A2 A3 A2 A3  F2 F3 F2 F3 F2 F3 F2 F3  G2 G3 G2 G3 G2 G3 G2 G3 "
        "E2 E3 E2 E3 E2 E3 E2 E3  A2 A3 A2 A3 A2 A3 A2 A3  F2 F3 F2 F3 F2 F3 F2 F3 "
        "G2 G3 G2 G3 E2 E3 E2 E3  A2 A3 A2 A3 A2 . E2 G#2";
    // One string per bar. The last bar ends in four snares, a fill before the repeat.
    s.drums =
        "khshkksh"
        "khshkksh"
        "khshkksh"
        "khshkksh"
        "khshkksh"
        "khshkksh"
        "khshkksh"
        "khshssss";
    return renderSong(s, true);
}

// Rendering as a loop folds the last notes' tails onto the start, so a track can repeat for as
// long as its scene lasts.
Samples jingle(const TuneIdea& idea) {
    return renderSong(compose(idea), true);
}

using B = TuneIdea::Bass;
using S = TuneIdea::Shape;

// The cut-scene tracks, one per (kind, wrong direction) pair plus the themed ones.
Samples manRight() {  // a man in the women's room: a comic chase
    return jingle(
        {11, 67, kMajor, {0, 4, 3, 0}, 168, B::OomPah, S::Bouncy, "k.s.k.s.", Wave::Pulse25});
}
Samples manDown() {  // a man down the floor door: everything falls
    return jingle(
        {12, 65, kMajor, {0, 5, 1, 0}, 140, B::Walking, S::Falling, "k...s...", Wave::Square});
}
Samples womanLeft() {  // a woman in the men's room: frantic
    return jingle(
        {13, 64, kMinor, {0, 5, 6, 0}, 176, B::Pulse, S::Bouncy, "kkshkksh", Wave::Pulse25});
}
// Uses the same bass, shape and tempo value as manDown, but in minor and with a thinner pulse
// wave.
Samples womanDown() {
    return jingle(
        {14, 62, kMinor, {0, 3, 4, 0}, 140, B::Walking, S::Falling, "k..hs..h", Wave::Pulse12});
}
Samples otherLeft() {  // one who belongs to neither door, pushed aside: odd and wobbly
    return jingle({15,
                   60,
                   kWholeTone,
                   {0, 1, 2, 0},
                   120,
                   B::OomPah,
                   S::Climbing,
                   "k.h.k.s.",
                   Wave::Triangle});
}
// Key value 63 is E flat in MIDI numbering; the raised seventh of the harmonic minor gives the odd
// colour.
Samples otherRight() {
    return jingle({16,
                   63,
                   kHarmonicMinor,
                   {0, 3, 4, 0},
                   132,
                   B::OomPah,
                   S::Bouncy,
                   "k.hsk.hs",
                   Wave::Pulse25});
}
Samples themedLeft() {  // the themed cut-scenes: mystery, fable, adventure
    return jingle({17,
                   57,
                   kHarmonicMinor,
                   {0, 5, 4, 0},
                   100,
                   B::Walking,
                   S::Climbing,
                   "k...s..h",
                   Wave::Square});
}
// The five-note minor scale keeps the line free of semitones.
Samples themedRight() {
    return jingle({18,
                   62,
                   kMinorPentatonic,
                   {0, 2, 3, 0},
                   110,
                   B::Pulse,
                   S::Bouncy,
                   "k.h.s.hh",
                   Wave::Pulse25});
}
// The major counterpart of themedRight's scale, with a busier drum pattern that leaves no step
// empty.
Samples themedDown() {
    return jingle({19,
                   60,
                   kPentatonic,
                   {0, 3, 4, 0},
                   150,
                   B::OomPah,
                   S::Climbing,
                   "khskkhsh",
                   Wave::Pulse25});
}

}  // namespace

// The table is built once, on the first call, and the reference stays valid afterwards. In the
// cut-scene names the first digit is the kind (0 man, 1 woman, 2 other, 6 themed) and the second
// the direction (0 left, 1 right, 2 down). Keys and tempos in the descriptions are typed by hand,
// so change them together with the music.
const std::vector<MusicEntry>& musicTable() {
    // clang-format off
    static const std::vector<MusicEntry> table = {
        {"Main.mp3",        "title: cheerful C major bounce, 8 bars at 132 bpm, loops", title},
        {"Music.mp3",       "run: driving A minor, 8 bars at 150 bpm, loops", play},
        {"FailEvent0_1.mp3", "man sent right: comic chase in G major", manRight},
        {"FailEvent0_2.mp3", "man sent down: falling line in F major", manDown},
        {"FailEvent1_0.mp3", "woman sent left: frantic E minor", womanLeft},
        {"FailEvent1_2.mp3", "woman sent down: falling D minor", womanDown},
        {"FailEvent2_0.mp3", "other sent left: wobbly whole-tone", otherLeft},
        {"FailEvent2_1.mp3", "other sent right: bouncy harmonic minor", otherRight},
        {"FailEvent6_0.mp3", "themed, wrong left: slow mystery", themedLeft},
        {"FailEvent6_1.mp3", "themed, wrong right: pentatonic fable", themedRight},
        {"FailEvent6_2.mp3", "themed, wrong down: quick adventure", themedDown},
    };
    // clang-format on
    return table;
}

}  // namespace sound

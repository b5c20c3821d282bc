/*
 * Maps sound file names to descriptions and to functions that synthesize the samples. Most recipes
 * start with one generated sound, mix further layers into it at offsets in seconds, and finish in
 * done, which sets the level and softens the ends. The voices are forwarded from their own module
 * through small templates instead. Fetching the table renders nothing; the work happens when an
 * entry's function is called. Oscillators and filters are created inside the recipes, so no
 * running state passes from one effect to another.
 */
#include "tools/assetgen/sound/EffectTable.h"

#include <cmath>

#include "tools/assetgen/sound/Effects.h"
#include "tools/assetgen/sound/VoiceLines.h"

namespace sound {

namespace {

using namespace fx;

// Levelling comes last in a recipe because mixing layers changes the peak. The argument is taken
// by value, so the caller's buffer is not altered. Some recipes pass their own peak to sit
// slightly below or above the default.
Samples done(Samples s, float peak = 0.72f) {
    normalize(s, peak);
    softEdges(s, 0.002);
    return s;
}

// Buttons: short and dry, each kind with its own pitch.
Samples button() {
    return done(blip(Wave::Square, 880, 1320, 0.07, 0.03));
}
// The pitch hardly moves, 660 to 700 Hz, and the triangle wave has weaker overtones than the
// square used for the main button.
Samples buttonMinor() {
    return done(blip(Wave::Triangle, 660, 700, 0.05, 0.02), 0.7f);
}
Samples buttonSub() {
    Samples s = blip(Wave::Pulse25, 1047, 1047, 0.035, 0.015);
    // The second tick starts at 0.04 s, just after the first one of 0.035 s, and sounds a fifth
    // higher.
    mixInto(s, blip(Wave::Pulse25, 1568, 1568, 0.04, 0.015), 0.04);
    return done(s, 0.7f);
}
Samples buttonHard() {
    Samples s = thump(220, 60, 0.14, 0.4, 11);
    // The half-level square blip starts together with the thump and gives the low hit its audible
    // click.
    mixInto(s, blip(Wave::Square, 1200, 900, 0.025, 0.01), 0.0, 0.5f);
    return done(s);
}
Samples buttonBanner() {
    return done(whoosh(700, 3200, 0.2, 2.0, 12), 0.7f);
}

Samples ufoLaser() {
    Samples a = blip(Wave::Square, 1900, 180, 0.38, 0.2);
    // The saw runs 30 Hz above the square at the start and 10 Hz above it at the end, so the two
    // beat against each other during the fall.
    Samples b = blip(Wave::Saw, 1930, 190, 0.38, 0.18);
    mixInto(a, b, 0.0, 0.5f);
    return done(a);
}

Samples diaper() {
    // A springy boing, a soft puff, then a bright little chime: the clock is refilled.
    Samples s(static_cast<size_t>(samplesFor(0.45)));
    // One oscillator serves the whole loop: its frequency changes with every sample, and a new one
    // per sample would lose the phase.
    Osc osc(Wave::Triangle);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The pitch swings 16 times a second around 260 Hz, within 169 to 351 Hz at the widest,
        // and settles as the decay shrinks the swing.
        double hz = 260 * (1 + 0.35 * std::sin(2 * 3.14159265 * 16 * t) * decay(t, 0.15));
        s[i] = osc.next(hz) * decay(t, 0.16);
    }
    mixInto(s, whoosh(500, 1500, 0.18, 1.2, 21), 0.05, 0.4f);
    // The chime enters at 0.28 s, when the boing has mostly died away; its notes form a major
    // triad.
    mixInto(s, arpeggio(Wave::Square, {84, 88, 91}, 0.05, 0.16), 0.28, 0.6f);
    return done(s);
}

Samples alarm() {
    Samples s;
    // Six beeps of 0.1 s are laid end to end, 988 Hz on even k and 740 Hz on odd k, which makes
    // three high-low pairs in 0.6 s. The buffer starts empty, so its length comes from the mixing.
    for (int k = 0; k < 6; ++k)
        mixInto(s, blip(Wave::Square, k % 2 ? 740 : 988, k % 2 ? 740 : 988, 0.1, 1.0), k * 0.1,
                0.6f);
    return done(s, 0.7f);
}
Samples alarmDone() {
    Samples s = slide(784, 523, 0.3, 0.0);
    // A one-note arpeggio serves as the chime. It enters at 0.22 s, before the 0.3 s slide is
    // over, so there is no gap between them.
    mixInto(s, arpeggio(Wave::Triangle, {84}, 0.1, 0.25), 0.22, 0.7f);
    return done(s, 0.7f);
}

Samples doorOpen() {
    Samples s = thump(900, 600, 0.03, 1.0, 31);
    // The creak begins at 0.02 s, under the tail of the latch click, so that both are heard as one
    // movement.
    mixInto(s, creak(0.45, 32), 0.02);
    return done(s);
}
Samples doorClose() {
    Samples s = thump(95, 48, 0.28, 0.9, 33);
    // A lighter, higher knock follows after 0.09 s at 0.3 of its level, like the door settling in
    // its frame.
    mixInto(s, thump(140, 90, 0.08, 0.6, 34), 0.09, 0.3f);
    return done(s);
}

// Four different farts: a short one, a long wet one, a rising squeak, a rumbling sputter.
Samples fart0() {
    return done(fart(95, 0.3, 0.25, 0.1, 41));
}
Samples fart1() {
    return done(fart(72, 0.7, 0.35, -0.3, 42));
}
Samples fart2() {
    return done(fart(140, 0.45, 0.2, 0.9, 43));
}
Samples fart3() {
    Samples s = fart(60, 0.5, 0.45, -0.2, 44);
    // The later bursts start at 0.58 s and 0.86 s, after the 0.5 s main one, and the short pauses
    // make the sputter.
    mixInto(s, fart(75, 0.22, 0.4, 0.2, 45), 0.58);
    mixInto(s, fart(68, 0.12, 0.4, 0.0, 46), 0.86);
    return done(s);
}

Samples impact() {
    Samples s = thump(130, 38, 0.22, 1.2, 51);
    // Noise sweeping down from 3000 to 1200 Hz supplies the sharp front that the low thump lacks.
    mixInto(s, whoosh(3000, 1200, 0.07, 0.9, 52), 0.0, 0.5f);
    return done(s);
}
Samples jump() {
    return done(blip(Wave::Pulse25, 300, 950, 0.15, 0.12), 0.7f);
}
Samples move() {
    return done(whoosh(450, 1900, 0.16, 1.6, 53), 0.7f);
}

Samples musicEnd() {
    // The sad trombone: four falling notes, the last one wobbling.
    Samples s;
    const double notes[] = {67, 66, 65, 64};
    const double lengths[] = {0.3, 0.3, 0.3, 0.8};
    double at = 0;
    for (int k = 0; k < 4; ++k) {
        // Each note gets its own buffer, oscillator and filter, so nothing rings over from the
        // note before.
        Samples n(static_cast<size_t>(samplesFor(lengths[k])));
        Osc osc(Wave::Saw);
        Biquad lp = Biquad::lowPass(1400, 1.5);
        for (size_t i = 0; i < n.size(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            // The wobble applies to the last note alone: six swings a second of up to 0.3
            // semitone, fading in over the first third of a second.
            double wob =
                k == 3 ? 0.3 * std::sin(2 * 3.14159265 * 6 * t) * std::min(t * 3, 1.0) : 0.0;
            // Adding the wobble to the note number before conversion keeps it in semitones; the 12
            // taken off lowers the tune by an octave.
            double hz = noteHz(notes[k] - 12 + wob);
            // The held part is shortened by 0.06 s to leave room for a release of the same length,
            // so the note fades out before its buffer ends.
            n[i] = lp.process(osc.next(hz)) * adsr(t, lengths[k] - 0.06, 0.03, 0.4, 0.8, 0.06);
        }
        mixInto(s, n, at);
        at += lengths[k];
    }
    return done(s);
}
Samples musicStart0() {
    return done(arpeggio(Wave::Square, {72, 76, 79, 84, 88}, 0.065, 0.25));
}
Samples musicStart1() {
    // Ready... set... go!
    Samples s = blip(Wave::Square, 880, 880, 0.12, 1.0);
    mixInto(s, blip(Wave::Square, 880, 880, 0.12, 1.0), 0.25);
    // The last beep doubles the frequency to 1760 Hz, an octave up, and lasts longer, which marks
    // it as the "go".
    mixInto(s, blip(Wave::Square, 1760, 1760, 0.4, 0.25), 0.5);
    return done(s, 0.7f);
}

Samples wrongDown() {
    return done(slide(1400, 300, 0.45, 0.01), 0.75f);
}
Samples wrongDown1() {
    Samples s = slide(1600, 150, 0.6, 0.015);
    // The crash lands at 0.58 s, slightly before the 0.6 s slide ends, so no silence separates
    // them.
    mixInto(s, thump(110, 40, 0.3, 1.3, 61), 0.58);
    return done(s);
}
Samples wrongMove() {
    // A harsh "wrong" buzzer: two detuned low squares.
    Samples a = blip(Wave::Square, 110, 108, 0.42, 2.0);
    // Starting at 116.5 against 110 Hz, the squares beat about 6.5 times a second, which gives the
    // buzzer its roughness.
    mixInto(a, blip(Wave::Square, 116.5, 115, 0.42, 2.0), 0.0, 0.8f);
    // Filtering after the mix lets one filter dull both squares. It carries state from sample to
    // sample, so the loop must run in order.
    Biquad lp = Biquad::lowPass(1800);
    for (float& v : a)
        v = lp.process(v);
    return done(a, 0.7f);
}

Samples effectEnd() {
    // Ta-da: a grace note then a ringing major chord.
    Samples s = blip(Wave::Pulse25, noteHz(71), noteHz(71), 0.08, 0.05);
    // The chord enters at 0.09 s, right after the 0.08 s grace note, which lies a semitone below
    // its root. Each voice is mixed at reduced gain because several sound at once.
    for (int n : {72, 76, 79})
        mixInto(s, blip(Wave::Triangle, noteHz(n), noteHz(n), 0.7, 0.3), 0.09, 0.5f);
    mixInto(s, blip(Wave::Pulse25, noteHz(84), noteHz(84), 0.6, 0.2), 0.09, 0.3f);
    return done(s);
}
Samples newRecord() {
    Samples s = arpeggio(Wave::Square, {67, 72, 76, 79}, 0.09, 0.2);
    // The second run starts at 0.38 s, once the four opening notes, 0.09 s apart, have been
    // played; the sustained chord below enters at the same moment to support it.
    mixInto(s, arpeggio(Wave::Pulse25, {84, 88, 91, 96, 91, 96}, 0.06, 0.3), 0.38, 0.8f);
    for (int n : {72, 76, 79, 84})
        mixInto(s, blip(Wave::Triangle, noteHz(n), noteHz(n), 0.6, 0.3), 0.38, 0.35f);
    return done(s);
}

Samples pageIn() {
    Samples s = whoosh(400, 2600, 0.26, 1.8, 71);
    // The blip comes in at 0.2 s, near the end of the 0.26 s swoosh, as if the page clicked into
    // place.
    mixInto(s, blip(Wave::Triangle, 660, 990, 0.08, 0.05), 0.2, 0.5f);
    return done(s, 0.7f);
}
Samples pageOut() {
    // Sweeps downwards over the same 0.26 s in which pageIn sweeps upwards.
    return done(whoosh(2400, 350, 0.26, 1.8, 72), 0.7f);
}

Samples piggyShow() {
    // Two little oinks: a nasal buzz through a narrow resonance, pitch going up.
    Samples s;
    for (int k = 0; k < 2; ++k) {
        Samples n(static_cast<size_t>(samplesFor(0.13)));
        Osc osc(Wave::Pulse25);
        // Two resonances work side by side on the same buzz; both are created anew for each oink
        // so that it starts from a quiet filter.
        Biquad nose = Biquad::bandPass(1300, 4.0), mouth = Biquad::bandPass(500, 2.0);
        for (size_t i = 0; i < n.size(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            // The second oink runs 30 Hz higher, 260 to 360 Hz. The sample is stored in x because
            // calling the oscillator once per filter would advance it twice.
            float x = osc.next(glide(230 + 30 * k, 330 + 30 * k, t, 0.13));
            n[i] = (nose.process(x) + 0.7f * mouth.process(x)) * adsr(t, 0.1, 0.01, 0.1, 0.7, 0.03);
        }
        // Oinks of 0.13 s placed 0.17 s apart leave a pause of 0.04 s.
        mixInto(s, n, k * 0.17);
    }
    return done(s);
}
Samples piggyHide() {
    Samples s = blip(Wave::Sine, 600, 1500, 0.05, 0.03);
    // The swish starts at 0.04 s, inside the 0.05 s pop, so the two run together.
    mixInto(s, whoosh(1800, 500, 0.2, 1.5, 81), 0.04, 0.7f);
    return done(s, 0.7f);
}
Samples coin() {
    // The bright coin: a short note, then a long higher one.
    Samples s = blip(Wave::Square, 988, 988, 0.07, 1.0, 0.6f);
    // The higher note begins exactly where the 0.07 s first note ends, a fourth above it.
    mixInto(s, blip(Wave::Square, 1319, 1319, 0.38, 0.12, 0.6f), 0.07);
    return done(s, 0.7f);
}

// Voices, one function per file so the table stays a plain list.
template <int Kind, int Creature>
Samples voiceFail() {
    return voices::fail(Kind, Creature);
}
// Fixing the numbers as template arguments gives each combination a function without parameters,
// the form the table stores. The voices skip done, so their level is whatever the voice module
// returns.
template <int Kind, int Creature>
Samples voiceSuccess() {
    return voices::success(Kind, Creature);
}
// In the table Movement is 1 for "uh-oh" and 2 for "aaah". Creature varies for Kind 2 alone, from
// 0 to 3, and stays 0 for the man and the woman.
template <int Movement, int Kind, int Creature>
Samples voiceSudden() {
    return voices::sudden(Movement, Kind, Creature);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new effect needs a recipe above and a row here with its file name, description and
// function.
const std::vector<EffectEntry>& effectTable() {
    // clang-format off
    static const std::vector<EffectEntry> table = {
        {"Button.mp3",               "bright square click, rising", button},
        {"ButtonMinor.mp3",          "soft low tick", buttonMinor},
        {"ButtonSub.mp3",            "two quick high ticks", buttonSub},
        {"ButtonHard.mp3",           "punchy thump with a click", buttonHard},
        {"ButtonBanner.mp3",         "swish of the drawer", buttonBanner},
        {"UFOLaser.mp3",             "falling sci-fi zap", ufoLaser},
        {"Diaper.mp3",               "springy boing, puff and a chime", diaper},
        {"EffectAlarm.mp3",          "two-tone alarm, three times", alarm},
        {"EffectAlarmDone.mp3",      "relieved falling sigh and a chime", alarmDone},
        {"EffectDoorOpen.mp3",       "latch click and a creaking hinge", doorOpen},
        {"EffectDoorClose.mp3",      "heavy thud", doorClose},
        {"EffectFart0.mp3",          "short fart", fart0},
        {"EffectFart1.mp3",          "long low fart", fart1},
        {"EffectFart2.mp3",          "rising squeaky fart", fart2},
        {"EffectFart3.mp3",          "rumbling fart with two sputters", fart3},
        {"EffectImpact.mp3",         "crash: low hit and noise", impact},
        {"EffectJump.mp3",           "rising jump blip", jump},
        {"EffectMove.mp3",           "quick whoosh", move},
        {"EffectMusicEnd.mp3",       "sad trombone, four falling notes", musicEnd},
        {"EffectMusicStart0.mp3",    "rising major arpeggio", musicStart0},
        {"EffectMusicStart1.mp3",    "ready, set, go beeps", musicStart1},
        {"EffectVoiceFail0.mp3",     "man: oh no", voiceFail<0, 0>},
        {"EffectVoiceFail1.mp3",     "woman: oh no", voiceFail<1, 0>},
        {"EffectVoiceFail2_0.mp3",   "squeaky creature: oh no", voiceFail<2, 0>},
        {"EffectVoiceFail2_1.mp3",   "deep creature: oh no", voiceFail<2, 1>},
        {"EffectVoiceFail2_2.mp3",   "robot: er-ror", voiceFail<2, 2>},
        {"EffectVoiceFail2_3.mp3",   "goofy creature: oh no", voiceFail<2, 3>},
        {"EffectVoiceSuccess0.mp3",  "man: yeah!", voiceSuccess<0, 0>},
        {"EffectVoiceSuccess1.mp3",  "woman: yeah!", voiceSuccess<1, 0>},
        {"EffectVoiceSuccess2_0.mp3", "squeaky creature: yeah!", voiceSuccess<2, 0>},
        {"EffectVoiceSuccess2_1.mp3", "deep creature: yeah!", voiceSuccess<2, 1>},
        {"EffectVoiceSuccess2_2.mp3", "robot: boop-beep", voiceSuccess<2, 2>},
        {"EffectVoiceSuccess2_3.mp3", "goofy creature: yeah!", voiceSuccess<2, 3>},
        {"EffectVoiceSudden1_0.mp3", "man: uh-oh", voiceSudden<1, 0, 0>},
        {"EffectVoiceSudden1_1.mp3", "woman: uh-oh", voiceSudden<1, 1, 0>},
        {"EffectVoiceSudden1_2_0.mp3", "squeaky creature: uh-oh", voiceSudden<1, 2, 0>},
        {"EffectVoiceSudden1_2_1.mp3", "deep creature: uh-oh", voiceSudden<1, 2, 1>},
        {"EffectVoiceSudden1_2_2.mp3", "robot: uh-oh", voiceSudden<1, 2, 2>},
        {"EffectVoiceSudden1_2_3.mp3", "goofy creature: uh-oh", voiceSudden<1, 2, 3>},
        {"EffectVoiceSudden2_0.mp3", "man: aaah!", voiceSudden<2, 0, 0>},
        {"EffectVoiceSudden2_1.mp3", "woman: aaah!", voiceSudden<2, 1, 0>},
        {"EffectVoiceSudden2_2_0.mp3", "squeaky creature: aaah!", voiceSudden<2, 2, 0>},
        {"EffectVoiceSudden2_2_1.mp3", "deep creature: aaah!", voiceSudden<2, 2, 1>},
        {"EffectVoiceSudden2_2_2.mp3", "robot: alarm voice", voiceSudden<2, 2, 2>},
        {"EffectVoiceSudden2_2_3.mp3", "goofy creature: aaah!", voiceSudden<2, 2, 3>},
        {"EffectWrongDown.mp3",      "slide whistle falling", wrongDown},
        {"EffectWrongDown1.mp3",     "long slide whistle fall and a crash", wrongDown1},
        {"EffectWrongMove.mp3",      "harsh wrong buzzer", wrongMove},
        {"EffectEnd.mp3",            "ta-da chord for the results", effectEnd},
        {"NewRecord.mp3",            "bright fanfare", newRecord},
        {"PageIn.mp3",               "rising swoosh with a blip", pageIn},
        {"PageOut.mp3",              "falling swoosh", pageOut},
        {"PGShow.mp3",               "two little oinks", piggyShow},
        {"PGHide.mp3",               "pop and swish away", piggyHide},
        {"PlayUpdateCoin.mp3",       "coin bling, two bright notes", coin},
    };
    // clang-format on
    return table;
}

}  // namespace sound

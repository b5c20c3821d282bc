#include "tools/assetgen/sound/VoiceLines.h"

#include <vector>

#include "tools/assetgen/sound/Voice.h"

namespace sound::voices {

namespace {

// How each speaker sounds: base pitch and the style of the voice.
struct Speaker {
    double pitch;
    VoiceStyle style;
};

Speaker speaker(int kind, int creature) {
    if (kind == 0)
        return {130, {1.0, 5.0, 0.35, 0.06, Wave::Saw, 0}};
    if (kind == 1)
        return {270, {1.18, 5.5, 0.4, 0.08, Wave::Saw, 0}};
    switch (creature) {
        case 0:  // squeaky little one
            return {560, {1.45, 8.0, 0.6, 0.05, Wave::Pulse25, 0}};
        case 1:  // big deep one
            return {80, {0.82, 3.0, 0.3, 0.12, Wave::Saw, 0}};
        case 2:  // robot: square buzz, no vibrato
            return {190, {1.1, 0.0, 0.0, 0.0, Wave::Square, 0}};
        default:  // goofy, with a wide wobble
            return {210, {1.05, 9.0, 1.6, 0.05, Wave::Saw, 0}};
    }
}

Samples say(const Speaker& sp, std::vector<Syllable> syllables, uint32_t seed) {
    for (Syllable& s : syllables) {
        s.pitchFrom *= sp.pitch;
        s.pitchTo *= sp.pitch;
    }
    Samples out = speak(syllables, sp.style, seed);
    normalize(out, 0.8f);
    softEdges(out);
    return out;
}

uint32_t seedOf(int a, int b, int c) {
    return static_cast<uint32_t>(1000 + a * 97 + b * 13 + c * 5);
}

}  // namespace

Samples fail(int kind, int creature) {
    Speaker sp = speaker(kind, creature);
    // "Oh no...": two falling syllables; the robot says "er-ror" flat.
    if (kind == 2 && creature == 2)
        return say(sp, {{0.16, 1.0, 1.0, 'e', 'e', 0.05}, {0.3, 0.75, 0.75, 'o', 'o', 0}},
                   seedOf(0, kind, creature));
    return say(sp, {{0.2, 1.15, 1.0, 'o', 'o', 0.05}, {0.42, 1.05, 0.7, 'o', 'u', 0}},
               seedOf(0, kind, creature));
}

Samples success(int kind, int creature) {
    Speaker sp = speaker(kind, creature);
    // "Yeah!" rising; the robot beeps "boop-beep".
    if (kind == 2 && creature == 2)
        return say(sp, {{0.1, 1.0, 1.0, 'u', 'u', 0.04}, {0.14, 1.5, 1.5, 'i', 'i', 0}},
                   seedOf(1, kind, creature));
    return say(sp, {{0.32, 0.95, 1.45, 'e', 'a', 0}}, seedOf(1, kind, creature));
}

Samples sudden(int movement, int kind, int creature) {
    Speaker sp = speaker(kind, creature);
    if (movement == 1) {
        // "Uh-oh": getting urgent.
        return say(sp, {{0.14, 1.05, 1.0, 'u', 'a', 0.06}, {0.22, 0.9, 0.82, 'o', 'o', 0}},
                   seedOf(2, kind, creature));
    }
    // "Aaah!": desperate, rising and shaking.
    sp.style.tremoloHz = 11;
    sp.style.vibratoSemitones += 0.4;
    return say(sp, {{0.55, 1.1, 1.6, 'a', 'a', 0}}, seedOf(3, kind, creature));
}

}  // namespace sound::voices

#pragma once

#include <vector>

#include "tools/assetgen/sound/Synth.h"

namespace sound {

// One sound effect of the pack: file name, what it sounds like, and its synthesiser.
struct EffectEntry {
    const char* file;
    const char* what;
    Samples (*make)();
};

// Every effect the game plays, in one table.
const std::vector<EffectEntry>& effectTable();

}  // namespace sound

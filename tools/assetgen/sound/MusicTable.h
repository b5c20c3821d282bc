#pragma once

#include <vector>

#include "tools/assetgen/sound/Synth.h"

namespace sound {

// One music file of the pack: looping chip tunes for the title and the run, and the short
// tracks of the fail cut-scenes.
struct MusicEntry {
    const char* file;
    const char* what;
    Samples (*make)();
};

const std::vector<MusicEntry>& musicTable();

}  // namespace sound

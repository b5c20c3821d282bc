#pragma once

#include "tools/assetgen/sound/Synth.h"

// The characters' voices. Kind 0 is the man, 1 the woman, 2 the creatures (sub-kinds 0..3, each
// with its own voice: squeaky, deep, robot, goofy).
namespace sound::voices {

Samples fail(int kind, int creature);
Samples success(int kind, int creature);
// Movement 1 (getting urgent) or 2 (desperate).
Samples sudden(int movement, int kind, int creature);

}  // namespace sound::voices

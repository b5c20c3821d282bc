#pragma once

#include <string>

#include "tools/assetgen/sound/Synth.h"

namespace sound {

// Encodes mono samples at kSampleRate as a constant-bit-rate MP3 file (MPEG-2 layer III) with
// an Info tag, so that players know the encoder delay and padding and loops stay tight.
// Returns the file's bytes, or an empty string (with `error` set) when the encoder fails.
std::string encodeMp3(const Samples& samples, int kbps, std::string& error);

}  // namespace sound

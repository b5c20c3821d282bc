#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// Checks the chunk layout of a PNG before it is decoded: every chunk up to IEND must lie inside
// the bytes given, and the image data must not begin with an empty chunk. The decoder sizes its
// buffers from the lengths chunks claim, so a few bytes claiming a chunk of gigabytes would
// otherwise be allocated before anything is read. Returns
// the problem, or an empty text when the layout is sound (or the bytes are no PNG at all: the
// decoder then refuses them itself).
std::string pngChunkProblem(const uint8_t* bytes, size_t size);

}  // namespace eng

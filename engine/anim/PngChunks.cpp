#include "engine/anim/PngChunks.h"

#include <cstring>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length and type before each chunk's data; with the checksum after it, the whole overhead.
constexpr size_t kChunkHead = 8;
constexpr size_t kChunkOverhead = 12;

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::string pngChunkProblem(const uint8_t* bytes, size_t size) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return {};
    size_t at = sizeof kSignature;
    bool sawImageData = false;
    // Wherever a chunk's length and type can be read, the decoder takes its data for there.
    while (size - at >= kChunkHead) {
        uint64_t length = bigEndian32(bytes + at);
        if (length + kChunkOverhead > size - at) {
            return format("chunk at byte %zu claims %llu bytes, %zu are left", at,
                          (unsigned long long)length, size - at - kChunkHead);
        }
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return {};
        // The decoder copies an empty image-data chunk into a buffer it has not made yet.
        if (std::memcmp(bytes + at + 4, "IDAT", 4) == 0) {
            if (length == 0 && !sawImageData)
                return format("empty image data chunk at byte %zu comes first", at);
            sawImageData = true;
        }
        at += kChunkOverhead + size_t(length);
    }
    // A file cut short between chunks: the decoder reports what it misses.
    return {};
}

}  // namespace eng

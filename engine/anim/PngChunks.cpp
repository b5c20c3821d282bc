#include "engine/anim/PngChunks.h"

#include <cstring>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length, type and checksum around each chunk's data.
constexpr size_t kChunkOverhead = 12;

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::string pngChunkProblem(const uint8_t* bytes, size_t size) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return {};
    size_t at = sizeof kSignature;
    while (size - at >= kChunkOverhead) {
        uint32_t length = bigEndian32(bytes + at);
        if (length > size - at - kChunkOverhead) {
            return format("chunk at byte %zu claims %u bytes, %zu are left", at, unsigned(length),
                          size - at - kChunkOverhead);
        }
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return {};
        at += kChunkOverhead + length;
    }
    // A file cut short without IEND: the decoder reports what it misses.
    return {};
}

}  // namespace eng

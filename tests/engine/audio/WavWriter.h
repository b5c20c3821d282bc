/*
 * Builds a small sound file in memory and writes it out in one go, so that audio tests need no
 * stored samples. The header sizes are derived from the frame count, which comes from the length
 * and the sample rate.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng::test {

// Writes a mono 16-bit PCM WAV file holding a square wave.
inline void writeSquareWav(const std::filesystem::path& path, float seconds, int rate = 22050) {
    // The product is cut to a whole number: 0.25 s at 22050 gives 5512 frames.
    const auto frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::vector<int16_t> samples(frames);
    // The sign flips every 25 frames, so a full wave takes 50, which is 441 Hz at the default
    // rate.
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = (i / 25) % 2 ? 8000 : -8000;
    const uint32_t dataBytes = frames * 2;

    std::string out;
    // Shifting out the low byte first gives the little-endian order of WAV on any host.
    auto u32 = [&](uint32_t v) {
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. With 5512 frames that is 36 + 11024 = 11060.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (int16_t s : samples)
        u16(static_cast<uint16_t>(s));
    std::ofstream(path, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace eng::test

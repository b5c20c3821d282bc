#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

// A PNG's pixels, RGBA rows from the top, before any texture holds them.
struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// A picture in memory: RGBA pixels, 8 bits a channel, rows from the top, straight (not
// premultiplied) alpha. Renderer backends upload it on first use and keep their own copy keyed
// by the texture's id; changing the pixels or the sampling bumps the version so they upload
// again.
class Texture : public Object {
  public:
    // Reads a PNG (no other format); null with a log line when it cannot.
    static Ref<Texture> createFromFile(const std::string& path);
    // Decodes a picture held in memory; `name` only labels the log lines and path().
    static Ref<Texture> createFromMemory(const uint8_t* bytes, size_t size,
                                         const std::string& name);
    static Ref<Texture> createFromPixels(int width, int height, std::vector<uint8_t> rgba);
    // The decoding alone, touching no texture, so any thread may do it; empty with the same log
    // line createFromMemory writes.
    static std::optional<DecodedPicture> decode(const uint8_t* bytes, size_t size,
                                                const std::string& name);
    // A texture of pixels `decode` gave for the picture `name`.
    static Ref<Texture> createFromDecoded(DecodedPicture picture, const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void setPixels(int width, int height, std::vector<uint8_t> rgba);

    // Nearest-neighbour ("alias") sampling for pixel art, or linear.
    void setAliasTexParameters() { setNearest(true); }
    void setAntiAliasTexParameters() { setNearest(false); }
    bool isNearest() const { return nearest_; }

    // Unique for the process; never reused.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    const std::string& path() const { return path_; }

    Texture();

  private:
    void setNearest(bool nearest);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    bool nearest_ = false;
    uint64_t id_;
    uint64_t version_ = 1;
    std::string path_;
};

}  // namespace eng

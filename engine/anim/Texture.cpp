/*
 * Turns PNG bytes into textures and keeps the pixels that renderer backends upload. A file or
 * memory block passes through decode, which checks size, header and chunks before unpacking any
 * pixels, then through createFromDecoded, which moves the result into a new texture. Raw pixels
 * skip decoding but must match their stated size. Failures are logged and come back as null or
 * empty. Later changes raise the version while the id stays, which tells a backend to replace its
 * copy.
 */
#include "engine/anim/Texture.h"

#include <stb/stb_image.h>

#include <atomic>
#include <cstdint>

#include "engine/anim/PngChunks.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace eng {
namespace {

// The increment comes first, so ids start at 1 and 0 is never given out. The atomic counter keeps
// ids distinct when threads make textures at once.
uint64_t nextTextureId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// Larger pictures are refused before decoding: a few bytes of PNG header can claim a size
// whose pixels would not fit in memory.
constexpr int kMaxPictureSide = 8192;
// 33,554,432 pixels, which 8192 x 4096 just reaches; a square of 8192 a side passes the side limit
// but has twice too many.
constexpr int64_t kMaxPicturePixels = int64_t(32) * 1024 * 1024;

// What decoding may take at most: the decoder holds the raw rows and the converted pixels at
// once, and 16-bit channels double the raw rows.
constexpr int64_t kMaxDecodeBytes = kMaxPicturePixels * 4;

// With 16-bit channels the byte limit is the tighter one: 4096 x 4096 x 4 x 2 is exactly
// kMaxDecodeBytes. The products are taken in 64 bits so that no int overflows.
bool pictureSizeAllowed(int width, int height, bool sixteenBit) {
    return width <= kMaxPictureSide && height <= kMaxPictureSide &&
           int64_t(width) * int64_t(height) <= kMaxPicturePixels &&
           int64_t(width) * int64_t(height) * 4 * (sixteenBit ? 2 : 1) <= kMaxDecodeBytes;
}

// The signs are tested first, because a negative side cast to size_t would become a huge number.
bool pixelCountMatches(int width, int height, const std::vector<uint8_t>& rgba) {
    return width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4;
}

}  // namespace

Texture::Texture() : id_(nextTextureId()) {}

Ref<Texture> Texture::createFromFile(const std::string& path) {
    FileBytes file = Files::shared().readBytes(path);
    if (!file) {
        log("Texture: cannot read %s: %s", path.c_str(), file.error.c_str());
        return nullptr;
    }
    return createFromMemory(file.bytes.data(), file.bytes.size(), path);
}

Ref<Texture> Texture::createFromMemory(const uint8_t* bytes, size_t size, const std::string& name) {
    std::optional<DecodedPicture> picture = decode(bytes, size, name);
    return picture ? createFromDecoded(std::move(*picture), name) : nullptr;
}

std::optional<DecodedPicture> Texture::decode(const uint8_t* bytes, size_t size,
                                              const std::string& name) {
    // The decoder takes the length as an int; this check keeps the int(size) casts below from
    // changing it.
    if (size > size_t(INT32_MAX)) {
        log("Texture: %s is too large", name.c_str());
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // The header is checked before anything is decoded; a picture whose header cannot be read
    // is not decoded at all.
    if (!stbi_info_from_memory(bytes, int(size), &width, &height, &channels)) {
        log("Texture: cannot decode %s: %s", name.c_str(), stbi_failure_reason());
        return std::nullopt;
    }
    // A header of no width or height gives nothing any drawing can use.
    if (width <= 0 || height <= 0) {
        log("Texture: %s is %d x %d pixels, an empty picture", name.c_str(), width, height);
        return std::nullopt;
    }
    if (std::string problem = pngChunkProblem(bytes, size); !problem.empty()) {
        log("Texture: cannot decode %s: %s", name.c_str(), problem.c_str());
        return std::nullopt;
    }
    if (!pictureSizeAllowed(width, height, stbi_is_16_bit_from_memory(bytes, int(size)))) {
        log("Texture: %s is %d x %d pixels, too large (at most %d on a side and %lld in all, "
            "half that with 16-bit channels)",
            name.c_str(), width, height, kMaxPictureSide, (long long)kMaxPicturePixels);
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds, so the byte count below uses 4 and not
    // `channels`, which reports the file's own count.
    stbi_uc* data = stbi_load_from_memory(bytes, int(size), &width, &height, &channels, 4);
    if (!data) {
        log("Texture: cannot decode %s: %s", name.c_str(), stbi_failure_reason());
        return std::nullopt;
    }
    // The pixels are copied, 2 x 3 of them making 24 bytes, so the decoder's buffer can go back
    // through its own free function.
    DecodedPicture picture{width, height, {data, data + size_t(width) * size_t(height) * 4}};
    stbi_image_free(data);
    return picture;
}

// Does not check the byte count against the size: the caller must pass a picture whose parts
// agree, as decode's do.
Ref<Texture> Texture::createFromDecoded(DecodedPicture picture, const std::string& name) {
    Ref<Texture> texture = makeRef<Texture>();
    texture->width_ = picture.width;
    texture->height_ = picture.height;
    texture->pixels_ = std::move(picture.rgba);
    texture->path_ = name;
    return texture;
}

Ref<Texture> Texture::createFromPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (!pixelCountMatches(width, height, rgba)) {
        // Negative sides count as 0 here, so the log line does not show a wrapped-around size.
        log("Texture: %d x %d pixels need %zu bytes, got %zu", width, height,
            size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0) * 4, rgba.size());
        return nullptr;
    }
    Ref<Texture> texture = makeRef<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(rgba);
    return texture;
}

// On a mismatch the old pixels, size and version all stay, so nothing is uploaded again.
void Texture::setPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (!pixelCountMatches(width, height, rgba)) {
        log("Texture: ignoring %zu bytes for %d x %d pixels", rgba.size(), width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::setNearest(bool nearest) {
    // Setting the same sampling again must not raise the version, or backends would upload
    // unchanged pixels.
    if (nearest_ == nearest)
        return;
    nearest_ = nearest;
    ++version_;
}

}  // namespace eng

/*
 * Hands out one shared texture per picture file, keyed by resolved path. A picture can be decoded
 * ahead on a worker or offered ready-made; it then waits as a job until addImage takes it, makes
 * the texture and holds it. If nothing usable waits, addImage reads and decodes the file itself.
 * The cache owns its textures by reference and lends out plain pointers.
 */
#include "engine/anim/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace eng {
namespace {

// One key per file however its path was spelled.
std::string keyFor(const std::string& name) {
    return Files::normalizedPath(Files::shared().fullPathFor(name));
}

}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

// Looks among held textures first, then pictures read ahead, then on disk. Failures are not
// remembered, so a later call tries again.
Texture* TextureCache::addImage(const std::string& name) {
    std::string path = keyFor(name);
    if (path.empty()) {
        log("TextureCache: image %s not found", name.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second.get();
    Ref<Texture> texture = takePrefetched(path);
    if (!texture) {
        // The path is resolved: it is read as it is, not searched for again.
        FileBytes file = Files::readBytesAt(path);
        if (!file) {
            log("TextureCache: cannot read %s: %s", path.c_str(), file.error.c_str());
            return nullptr;
        }
        texture = Texture::createFromMemory(file.bytes.data(), file.bytes.size(), path);
        if (!texture)
            return nullptr;
    }
    // Taken before the reference is moved into the map, which leaves `texture` empty.
    Texture* raw = texture.get();
    textures_.emplace(std::move(path), std::move(texture));
    return raw;
}

// The entry leaves the map whatever its outcome, so a failed job is used up and addImage reads the
// file afresh.
Ref<Texture> TextureCache::takePrefetched(const std::string& path) {
    auto it = prefetched_.find(path);
    if (it == prefetched_.end())
        return nullptr;
    Job<std::optional<DecodedPicture>> job = std::move(it->second);
    prefetched_.erase(it);
    // The outer optional says whether the job gave a result, the inner one whether that result
    // holds a picture; both are needed.
    std::optional<std::optional<DecodedPicture>> done = job.take();
    return done && *done ? Texture::createFromDecoded(std::move(**done), path) : nullptr;
}

// Runs on a worker, so it is static and touches neither map. The capture is made first, to cover
// reading as well as decoding.
std::optional<DecodedPicture> TextureCache::decodeQuietly(const std::string& path) {
    ThreadLogCapture capture;
    FileBytes file = Files::readBytesAt(path);
    if (!file)
        return std::nullopt;
    std::optional<DecodedPicture> picture =
        Texture::decode(file.bytes.data(), file.bytes.size(), path);
    return capture.empty() ? std::move(picture) : std::nullopt;
}

std::string TextureCache::prefetchImage(const std::string& name) {
    std::string path = keyFor(name);
    if (!awaits(path))
        return {};
    // The job gets its own copy of the path, since it may outlive this call.
    prefetched_.emplace(
        path, Job<std::optional<DecodedPicture>>::start([path] { return decodeQuietly(path); }));
    return path;
}

std::string TextureCache::offerDecoded(const std::string& name, DecodedPicture picture) {
    std::string path = keyFor(name);
    if (!awaits(path))
        return {};
    // An already finished job lets takePrefetched treat offered and prefetched pictures alike.
    prefetched_.emplace(path, Job<std::optional<DecodedPicture>>::ready(std::move(picture)));
    return path;
}

bool TextureCache::awaits(const std::string& path) const {
    return !path.empty() && !textures_.contains(path) && !prefetched_.contains(path);
}

void TextureCache::dropPrefetched(const std::string& key) {
    // Expects the key that prefetchImage or offerDecoded returned, not a name to resolve; an empty
    // or unknown key removes nothing.
    prefetched_.erase(key);
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    std::string path = keyFor(name);
    if (path.empty())
        return nullptr;
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

// Compares pointers across the whole map, as a texture may have been added under another spelling
// of its path.
void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_,
                  [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    std::string path = keyFor(name);
    // Only the held texture goes; a picture still waiting in prefetched_ stays.
    if (!path.empty())
        textures_.erase(path);
}

void TextureCache::removeAll() {
    textures_.clear();
    prefetched_.clear();
}

// The list is a copy but its pointers are borrowed: removing a texture from the cache may end it.
std::vector<Texture*> TextureCache::textures() const {
    std::vector<Texture*> out;
    out.reserve(textures_.size());
    for (const auto& [path, texture] : textures_)
        out.push_back(texture.get());
    return out;
}

}  // namespace eng

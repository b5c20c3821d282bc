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

Texture* TextureCache::addImage(const std::string& name) {
    std::string path = keyFor(name);
    if (path.empty()) {
        log("TextureCache: image %s not found", name.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second.get();
    // The path is resolved: it is read as it is, not searched for again.
    FileBytes file = Files::readBytesAt(path);
    if (!file) {
        log("TextureCache: cannot read %s: %s", path.c_str(), file.error.c_str());
        return nullptr;
    }
    Ref<Texture> texture = Texture::createFromMemory(file.bytes.data(), file.bytes.size(), path);
    if (!texture)
        return nullptr;
    Texture* raw = texture.get();
    textures_.emplace(std::move(path), std::move(texture));
    return raw;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    std::string path = keyFor(name);
    if (path.empty())
        return nullptr;
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_,
                  [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    std::string path = keyFor(name);
    if (!path.empty())
        textures_.erase(path);
}

void TextureCache::removeAll() {
    textures_.clear();
}

std::vector<Texture*> TextureCache::textures() const {
    std::vector<Texture*> out;
    out.reserve(textures_.size());
    for (const auto& [path, texture] : textures_)
        out.push_back(texture.get());
    return out;
}

}  // namespace eng

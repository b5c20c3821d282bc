#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Texture.h"
#include "engine/base/WorkerPool.h"

namespace eng {

// Textures by resolved path: a picture is read once however many nodes show it.
class TextureCache {
  public:
    static TextureCache& shared();

    // Resolves the name through the asset search paths; null with a log line when the file is
    // missing or unreadable.
    Texture* addImage(const std::string& name);
    // Starts reading and decoding the picture on a worker thread, so a later addImage of it only
    // makes the texture; returns the key to drop it by. Does nothing (an empty key) when the
    // texture is held or on its way already, or when the name cannot be found (addImage will
    // say so). A picture whose decoding had anything to log is decoded again by addImage, which
    // logs it.
    std::string prefetchImage(const std::string& name);
    // The same for pixels already decoded from the picture `name`.
    std::string offerDecoded(const std::string& name, DecodedPicture picture);
    // Forgets a picture prefetched or offered and not asked for since.
    void dropPrefetched(const std::string& key);
    Texture* textureForKey(const std::string& name) const;
    // Forgets the texture; nodes that still show it keep it alive.
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& name);
    void removeAll();
    size_t count() const { return textures_.size(); }
    // Every texture held, in no particular order.
    std::vector<Texture*> textures() const;

    // Reads and decodes the file at the resolved path; empty when anything was logged.
    static std::optional<DecodedPicture> decodeQuietly(const std::string& path);

  private:
    // The texture of a picture read ahead for the resolved path, taken out; null when there is
    // none or its reading had something to say.
    Ref<Texture> takePrefetched(const std::string& path);
    // Whether the resolved path is neither held nor on its way.
    bool awaits(const std::string& path) const;

    std::unordered_map<std::string, Ref<Texture>> textures_;  // by resolved path
    std::unordered_map<std::string, Job<std::optional<DecodedPicture>>> prefetched_;
};

}  // namespace eng

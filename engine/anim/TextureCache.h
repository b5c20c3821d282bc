#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Texture.h"

namespace eng {

// Textures by resolved path: a picture is read once however many nodes show it.
class TextureCache {
  public:
    static TextureCache& shared();

    // Resolves the name through the asset search paths; null with a log line when the file is
    // missing or unreadable.
    Texture* addImage(const std::string& name);
    Texture* textureForKey(const std::string& name) const;
    // Forgets the texture; nodes that still show it keep it alive.
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& name);
    void removeAll();
    size_t count() const { return textures_.size(); }
    // Every texture held, in no particular order.
    std::vector<Texture*> textures() const;

  private:
    std::unordered_map<std::string, Ref<Texture>> textures_;  // by resolved path
};

}  // namespace eng

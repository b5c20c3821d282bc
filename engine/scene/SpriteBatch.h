#pragma once

#include <string>

#include "engine/anim/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

// A node grouping the sprites of one sheet. Its sprite children show frames of the batch's
// texture (the same texture object the sheet's frames use, through the texture cache), so they
// reach the renderer one after the other and go out as one draw call; setting alias sampling on
// texture() applies to all of them. A sprite of another texture is accepted with a log line.
class SpriteBatch : public Node {
  public:
    static constexpr int kDefaultCapacity = 29;

    // The picture file through the texture cache; null (logged) when it cannot be read. The
    // capacity, the number of children callers expect, is accepted for their sake; children
    // are kept however many there are.
    static Ref<SpriteBatch> create(const std::string& file, int capacity = kDefaultCapacity);
    static Ref<SpriteBatch> createWithTexture(Ref<Texture> texture,
                                              int capacity = kDefaultCapacity);

    bool initWithTexture(Ref<Texture> texture, int capacity);

    Texture* texture() const { return texture_.get(); }

  protected:
    // Logs a sprite of another texture, however it is added; it is still accepted.
    bool acceptsChild(const Node& child) const override;

  private:
    Ref<Texture> texture_;
};

}  // namespace eng

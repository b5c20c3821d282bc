#pragma once

#include "engine/anim/FrameQuad.h"
#include "engine/anim/Texture.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

// One picture inside a texture: its rectangle in the sheet (pixels from the top left, upright
// trimmed size), whether it is stored turned 90 degrees clockwise, and how the trimmed picture
// sits inside the untrimmed one (offset, original size).
class SpriteFrame : public Object {
  public:
    // Null when the texture is null.
    static Ref<SpriteFrame> create(Ref<Texture> texture, Rect rect, bool rotated, Vec2 offset,
                                   Size originalSize);
    // An untrimmed, unrotated frame.
    static Ref<SpriteFrame> create(Ref<Texture> texture, Rect rect);

    Texture* texture() const { return texture_.get(); }
    const Ref<Texture>& textureRef() const { return texture_; }
    const Rect& rect() const { return geometry_.rect; }
    bool isRotated() const { return geometry_.rotated; }
    Vec2 offset() const { return geometry_.offset; }
    Size originalSize() const { return geometry_.originalSize; }
    const FrameGeometry& geometry() const { return geometry_; }

    // The frame's quad inside its untrimmed box, unflipped, with the texture's current size.
    FrameQuad quad() const;

    bool init(Ref<Texture> texture, const FrameGeometry& geometry);

  private:
    Ref<Texture> texture_;
    FrameGeometry geometry_;
};

}  // namespace eng

/*
 * Ties a rectangle of a sheet to the texture that holds it. Both factories end in init, which
 * refuses a null texture, so quad() can use the texture without checking it.
 */
#include "engine/anim/SpriteFrame.h"

namespace eng {

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture, Rect rect, bool rotated, Vec2 offset,
                                     Size originalSize) {
    return createWithInit<SpriteFrame>(std::move(texture),
                                       FrameGeometry{rect, rotated, offset, originalSize});
}

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture, Rect rect) {
    // A 32x16 rectangle gets a 32x16 untrimmed box and no offset.
    return create(std::move(texture), rect, false, {}, rect.size);
}

bool SpriteFrame::init(Ref<Texture> texture, const FrameGeometry& geometry) {
    if (!texture)
        return false;
    texture_ = std::move(texture);
    geometry_ = geometry;
    return true;
}

FrameQuad SpriteFrame::quad() const {
    return makeFrameQuad(geometry_, texture_->size(), false, false);
}

}  // namespace eng

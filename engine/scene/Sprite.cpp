/*
 * Builds sprites from a picture file, a texture or a sprite frame, and keeps a ready-made quad
 * that drawing only has to map into the world. The texture and frame factories lead to an init
 * method that stores the texture and then passes a frame geometry to setGeometry. The quad is
 * derived from the geometry, the texture's size and the two flips, so a setter that changes one of
 * these must rebuild it.
 */
#include "engine/scene/Sprite.h"

#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/scene/QuadGeometry.h"

namespace eng {

// Out of line and user-provided, so that making a sprite does not first zero the whole object:
// every member has its own initial value.
Sprite::Sprite() = default;

Ref<Sprite> Sprite::create() {
    return createWithInit<Sprite>();
}

Ref<Sprite> Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture)
        return nullptr;
    return createWithTexture(texture);
}

Ref<Sprite> Sprite::create(const std::string& file, Rect rect) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture)
        return nullptr;
    return createWithTexture(texture, rect);
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture) {
    if (!texture)
        return nullptr;
    // Measured before the call below, because the move there may empty the pointer.
    Rect whole(0, 0, float(texture->width()), float(texture->height()));
    return createWithTexture(std::move(texture), whole);
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture, Rect rect, bool rotated) {
    Ref<Sprite> sprite = makeRef<Sprite>();
    if (!sprite->initWithTexture(std::move(texture), rect, rotated))
        return nullptr;
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrame(Ref<SpriteFrame> frame) {
    Ref<Sprite> sprite = makeRef<Sprite>();
    if (!sprite->initWithSpriteFrame(std::move(frame)))
        return nullptr;
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithTexture(Ref<Texture> texture, Rect rect, bool rotated) {
    if (!texture || !init())
        return false;
    // Stored before the rectangle is set, since that step builds the quad from this texture's
    // size.
    texture_ = std::move(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(Ref<SpriteFrame> frame) {
    if (!frame || !init())
        return false;
    setDisplayFrame(std::move(frame));
    return true;
}

void Sprite::setDisplayFrame(Ref<SpriteFrame> frame) {
    if (!frame)
        return;
    texture_ = frame->textureRef();
    setGeometry(frame->geometry());
    // Moved last: the lines above still read from the frame.
    frame_ = std::move(frame);
}

// Compares by value, so a different frame object with the same texture, rectangle, rotation and
// offset also counts as displayed.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->texture() == texture_.get() &&
           frame->geometry().rect == geometry_.rect && frame->isRotated() == geometry_.rotated &&
           frame->offset() == geometry_.offset;
}

// The rectangle and content size stay as they were; only the quad is rebuilt, with a zero texture
// size when the texture is null.
void Sprite::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    frame_.reset();
    updateQuad();
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
    frame_.reset();
    setGeometry(FrameGeometry{rect, rotated, {}, untrimmedSize});
}

void Sprite::setGeometry(const FrameGeometry& geometry) {
    geometry_ = geometry;
    // The untrimmed size keeps the anchor steady across trimmed frames: a 64 x 64 picture trimmed
    // to 40 x 50 still turns about (32, 32) with the centre anchor.
    setContentSize(geometry.originalSize);
    updateQuad();
}

void Sprite::setFlipX(bool flip) {
    if (flipX_ != flip) {
        flipX_ = flip;
        updateQuad();
    }
}

void Sprite::setFlipY(bool flip) {
    if (flipY_ != flip) {
        flipY_ = flip;
        updateQuad();
    }
}

void Sprite::updateQuad() {
    Size textureSize = texture_ ? texture_->size() : Size();
    quad_ = makeFrameQuad(geometry_, textureSize, flipX_, flipY_);
}

void Sprite::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3 color) const {
    // An empty rectangle draws nothing, but a null texture still goes to the renderer.
    if (geometry_.rect.size.width <= 0 || geometry_.rect.size.height <= 0)
        return;
    Vertex v[4];
    writeQuad(v, world, quad_, vertexColor(color, opacity));
    renderer.drawQuads(texture_.get(), blend_, v, 1);
}

}  // namespace eng

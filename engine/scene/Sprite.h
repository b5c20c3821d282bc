#pragma once

#include <string>

#include "engine/anim/FrameQuad.h"
#include "engine/anim/SpriteFrame.h"
#include "engine/anim/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

// A node showing one picture: a whole texture, a rectangle of one, or a sprite frame of a sheet.
// Its content size is the untrimmed picture's size; a trimmed frame's quad sits inside that box
// where the frame's offset puts it, and a rotated frame is turned back upright. The anchor point
// starts at the centre. Colour and opacity tint the picture; drawing sends one quad with the
// node's full transform.
class Sprite : public Node {
  public:
    Sprite();

    // A sprite without a picture (draws nothing until it gets one).
    static Ref<Sprite> create();
    // The whole picture file, through the texture cache; null (logged) when it cannot be read.
    static Ref<Sprite> create(const std::string& file);
    static Ref<Sprite> create(const std::string& file, Rect rect);
    static Ref<Sprite> createWithTexture(Ref<Texture> texture);
    static Ref<Sprite> createWithTexture(Ref<Texture> texture, Rect rect, bool rotated = false);
    // Null when the frame is null.
    static Ref<Sprite> createWithSpriteFrame(Ref<SpriteFrame> frame);
    // Through the sprite-frame cache; null (logged) when there is no such frame.
    static Ref<Sprite> createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithTexture(Ref<Texture> texture, Rect rect, bool rotated);
    bool initWithSpriteFrame(Ref<SpriteFrame> frame);

    // Shows the frame (its texture, rectangle, offset and original size). Null is ignored.
    void setDisplayFrame(Ref<SpriteFrame> frame);
    // The frame last set; null when the picture was set by texture and rectangle.
    SpriteFrame* displayFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    Texture* texture() const { return texture_.get(); }
    // Changes the texture and keeps the rectangle.
    void setTexture(Ref<Texture> texture);
    // Shows a rectangle of the texture (pixels from its top left) untrimmed; the content size
    // becomes the rectangle's size.
    void setTextureRect(Rect rect) { setTextureRect(rect, false, rect.size); }
    void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
    Rect textureRect() const { return geometry_.rect; }
    bool isTextureRectRotated() const { return geometry_.rotated; }
    Vec2 offsetPosition() const { return geometry_.offset; }

    // Mirrors the picture inside its box.
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode blendMode() const { return blend_; }

    // The quad in the node's space and its texture coordinates.
    const FrameQuad& quad() const { return quad_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity,
              Color3 color) const override;

  private:
    void setGeometry(const FrameGeometry& geometry);
    void updateQuad();

    Ref<Texture> texture_;
    Ref<SpriteFrame> frame_;
    FrameGeometry geometry_;
    FrameQuad quad_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace eng

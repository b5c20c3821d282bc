#pragma once

#include <string>

#include "engine/action/PercentageNode.h"
#include "engine/anim/FrameQuad.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

// A bar that shows part of a picture: the percentage (0..100) says how much. Progress actions
// (act::progressTo, act::progressFromTo) animate it.
// The visible part is a rectangle of the picture. Along each axis its extent is
// (1 - rate) + rate x percentage / 100 of the picture, where rate is the bar change rate (0: the
// axis is always whole, 1: it follows the percentage), placed around the midpoint and pushed back
// inside the picture. Midpoint (0, y) with rate (1, 0) grows from the left edge, midpoint (1, y)
// from the right, (0.5, y) from the middle outwards. Defaults: midpoint (0, 0), rate (1, 0),
// percentage 0.
// The picture is a sprite's (texture, frame rectangle, trim, rotation and flip as the sprite
// shows them, read when drawing); the content size is the sprite's when the bar is made. The bar's
// own colour and opacity tint it.
class ProgressBar : public Node, public PercentageNode {
  public:
    // Null when the sprite is null.
    static Ref<ProgressBar> create(Ref<Sprite> sprite);
    // The whole texture, or the part of it given in pixels (origin top left).
    static Ref<ProgressBar> create(Ref<Texture> texture);
    static Ref<ProgressBar> create(Ref<Texture> texture, Rect pixelRect);
    // Through the texture cache; null with the cache's log line when the picture is missing.
    static Ref<ProgressBar> create(const std::string& file);

    bool init(Ref<Sprite> sprite);

    void setPercentage(float percentage) override;
    float percentage() const override { return percentage_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }

    Sprite* sprite() const { return sprite_.get(); }
    // The part of the content area the percentage selects, in node space.
    Rect visibleRect() const;
    // What is drawn: the picture's quad cut to the visible rectangle, texture coordinates cut to
    // match. False when nothing of the picture is visible.
    bool visibleQuad(FrameQuad& out) const;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity,
              Color3 color) const override;

  private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 midpoint_{0, 0};
    Vec2 rate_{1, 0};
};

}  // namespace eng

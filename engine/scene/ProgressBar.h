#pragma once

#include <string>

#include "engine/anim/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/QuadGeometry.h"

namespace eng {

// A bar that shows part of a picture: the percentage (0..100) says how much.
// The visible part is a rectangle of the picture. Along each axis its extent is
// (1 - rate) + rate x percentage / 100 of the picture, where rate is the bar change rate (0: the
// axis is always whole, 1: it follows the percentage), placed around the midpoint and pushed back
// inside the picture. Midpoint (0, y) with rate (1, 0) grows from the left edge, midpoint (1, y)
// from the right, (0.5, y) from the middle outwards. The content size is the picture's size.
class ProgressBar : public Node {
  public:
    // The whole texture, or the part of it given in pixels (origin top left).
    static Ref<ProgressBar> create(Ref<Texture> texture);
    static Ref<ProgressBar> create(Ref<Texture> texture, Rect pixelRect);
    // Through the texture cache; null with the cache's log line when the picture is missing.
    static Ref<ProgressBar> create(const std::string& file);

    bool init(Ref<Texture> texture, Rect pixelRect);

    void setPercentage(float percentage);
    float percentage() const { return percentage_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }

    Texture* texture() const { return texture_.get(); }
    // The part drawn: in node space, and as texture coordinates.
    Rect visibleRect() const;
    UvRect visibleUv() const;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity,
              Color3 color) const override;

  private:
    // The visible part as fractions of the picture, x from the left and y from the bottom.
    void visibleFractions(float& x0, float& x1, float& y0, float& y1) const;

    Ref<Texture> texture_;
    Rect pixelRect_;
    float percentage_ = 0;
    Vec2 midpoint_{0, 0};
    Vec2 rate_{1, 0};
};

}  // namespace eng

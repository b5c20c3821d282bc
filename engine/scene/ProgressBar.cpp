/*
 * Draws the part of a sprite's picture that matches a percentage, by cutting the quad down instead
 * of scaling it. The setters clamp their values, visibleRect turns them into a rectangle in
 * content space, and visibleQuad intersects that with the sprite's quad and finds matching texture
 * coordinates. The sprite is not added as a child; it serves as the source of texture and
 * geometry.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/QuadGeometry.h"

namespace eng {
namespace {

// The extent of the visible part along one axis, placed around the midpoint and kept in 0..1.
void axisSpan(float fraction, float mid, float rate, float& lo, float& hi) {
    // Rate 1 makes the extent follow the fraction, and rate 0 keeps the axis full. At fraction
    // 0.25, rate 1 and mid 0, the span starts as -0.125..0.125 and is shifted to 0..0.25, keeping
    // its length.
    float extent = (1 - rate) + rate * fraction;
    lo = mid - extent / 2;
    hi = mid + extent / 2;
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    lo = std::clamp(lo, 0.0f, 1.0f);
}

// Texture coordinates across a quad: the picture is a parallelogram in texture space, so a
// point's coordinates follow from its place along two of the quad's edges.
struct UvMap {
    Vec2 origin, alongX, alongY;  // position of corner 0 and the two edges from it
    Vec2 uv0, uvX, uvY;
    explicit UvMap(const FrameQuad& q)
        : origin(q.corners[0]),
          alongX(q.corners[1] - q.corners[0]),
          alongY(q.corners[3] - q.corners[0]),
          uv0(q.uvs[0]),
          uvX(q.uvs[1] - q.uvs[0]),
          uvY(q.uvs[3] - q.uvs[0]) {}
    Vec2 at(Vec2 p) const {
        // Solves p - origin = s * alongX + t * alongY by Cramer's rule. A zero determinant means
        // the edges span no area, so there is nothing to divide by.
        float det = alongX.x * alongY.y - alongX.y * alongY.x;
        if (det == 0)
            return uv0;
        Vec2 d = p - origin;
        float s = (d.x * alongY.y - d.y * alongY.x) / det;
        float t = (alongX.x * d.y - alongX.y * d.x) / det;
        return uv0 + uvX * s + uvY * t;
    }
};

}  // namespace

Ref<ProgressBar> ProgressBar::create(Ref<Sprite> sprite) {
    return createWithInit<ProgressBar>(std::move(sprite));
}

Ref<ProgressBar> ProgressBar::create(Ref<Texture> texture) {
    return create(Sprite::createWithTexture(std::move(texture)));
}

Ref<ProgressBar> ProgressBar::create(Ref<Texture> texture, Rect pixelRect) {
    return create(Sprite::createWithTexture(std::move(texture), pixelRect));
}

Ref<ProgressBar> ProgressBar::create(const std::string& file) {
    return create(Sprite::create(file));
}

bool ProgressBar::init(Ref<Sprite> sprite) {
    // The later methods use the sprite without testing it, so a missing one must fail here.
    if (!sprite || !sprite->texture())
        return false;
    sprite_ = std::move(sprite);
    setContentSize(sprite_->contentSize());
    return true;
}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressBar::setBarChangeRate(Vec2 rate) {
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

Rect ProgressBar::visibleRect() const {
    float f = percentage_ / 100.0f;
    float x0, x1, y0, y1;
    axisSpan(f, midpoint_.x, rate_.x, x0, x1);
    axisSpan(f, midpoint_.y, rate_.y, y0, y1);
    Size s = contentSize();
    return {x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height};
}

bool ProgressBar::visibleQuad(FrameQuad& out) const {
    const FrameQuad& picture = sprite_->quad();
    // A trimmed picture covers only part of the content area.
    Rect visible = visibleRect();
    float minX = picture.corners[0].x, maxX = minX, minY = picture.corners[0].y, maxY = minY;
    for (const Vec2& c : picture.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // If the picture covers x 20..80 of a content width of 100 and 0..50 is visible, 20..50 is
    // drawn.
    float left = std::max(minX, visible.minX()), right = std::min(maxX, visible.maxX());
    float bottom = std::max(minY, visible.minY()), top = std::min(maxY, visible.maxY());
    // Also met at 0 percent when an axis has rate 1, where the span is empty.
    if (right <= left || top <= bottom)
        return false;
    UvMap uv(picture);
    out.corners[0] = {left, bottom};
    out.corners[1] = {right, bottom};
    out.corners[2] = {right, top};
    out.corners[3] = {left, top};
    // Mapping through the edges, not by plain x and y, keeps the picture right when its texture
    // coordinates are turned.
    for (int i = 0; i < 4; ++i)
        out.uvs[i] = uv.at(out.corners[i]);
    return true;
}

void ProgressBar::draw(Renderer& renderer, const Affine& world, uint8_t opacity,
                       Color3 color) const {
    FrameQuad q;
    if (!visibleQuad(q))
        return;
    Vertex v[4];
    writeQuad(v, world, q, vertexColor(color, opacity));
    renderer.drawQuads(sprite_->texture(), BlendMode::Normal, v, 1);
}

}  // namespace eng

#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/anim/TextureCache.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// The extent of the visible part along one axis, placed around the midpoint and kept in 0..1.
void axisSpan(float fraction, float mid, float rate, float& lo, float& hi) {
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

}  // namespace

Ref<ProgressBar> ProgressBar::create(Ref<Texture> texture) {
    if (!texture)
        return nullptr;
    Rect whole(0, 0, float(texture->width()), float(texture->height()));
    return createWithInit<ProgressBar>(std::move(texture), whole);
}

Ref<ProgressBar> ProgressBar::create(Ref<Texture> texture, Rect pixelRect) {
    return createWithInit<ProgressBar>(std::move(texture), pixelRect);
}

Ref<ProgressBar> ProgressBar::create(const std::string& file) {
    return create(Ref<Texture>(TextureCache::shared().addImage(file)));
}

bool ProgressBar::init(Ref<Texture> texture, Rect pixelRect) {
    if (!texture)
        return false;
    texture_ = std::move(texture);
    pixelRect_ = pixelRect;
    setContentSize(pixelRect.size);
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

void ProgressBar::visibleFractions(float& x0, float& x1, float& y0, float& y1) const {
    float f = percentage_ / 100.0f;
    axisSpan(f, midpoint_.x, rate_.x, x0, x1);
    axisSpan(f, midpoint_.y, rate_.y, y0, y1);
}

Rect ProgressBar::visibleRect() const {
    float x0, x1, y0, y1;
    visibleFractions(x0, x1, y0, y1);
    Size s = contentSize();
    return {x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height};
}

UvRect ProgressBar::visibleUv() const {
    float x0, x1, y0, y1;
    visibleFractions(x0, x1, y0, y1);
    float tw = float(texture_->width()), th = float(texture_->height());
    const Rect& r = pixelRect_;
    // Picture rows run from the top, node y from the bottom.
    return {(r.minX() + x0 * r.size.width) / tw, (r.minY() + (1 - y1) * r.size.height) / th,
            (r.minX() + x1 * r.size.width) / tw, (r.minY() + (1 - y0) * r.size.height) / th};
}

void ProgressBar::draw(Renderer& renderer, const Affine& world, uint8_t opacity,
                       Color3 color) const {
    Rect visible = visibleRect();
    if (visible.size.width <= 0 || visible.size.height <= 0)
        return;
    std::vector<Vertex> quad;
    quad.reserve(4);
    appendQuad(quad, world, visible, visibleUv(), vertexColor(color, opacity));
    renderer.drawQuads(texture_.get(), BlendMode::Normal, quad.data(), 1);
}

}  // namespace eng

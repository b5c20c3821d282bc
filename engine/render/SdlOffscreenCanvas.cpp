/*
 * Joins an in-memory target to an SdlRenderer that draws into it, behind the backend-neutral
 * canvas interface. The factory makes the target first and returns null if that fails; otherwise
 * the canvas holds the reference for as long as it lives.
 */
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"

namespace eng {
namespace {

class SdlOffscreenCanvas : public OffscreenCanvas {
  public:
    SdlOffscreenCanvas(Ref<OffscreenTarget> target, Size design)
        : target_(std::move(target)), renderer_(target_->renderer(), design) {}

    Renderer& renderer() override { return renderer_; }
    int pixelWidth() const override { return target_->width(); }
    int pixelHeight() const override { return target_->height(); }
    void setDesignSize(Size design) override { renderer_.setDesignSize(design); }
    // Reads only what SDL has been given: quads still queued in renderer_ appear after its flush,
    // which endFrame() does.
    RendererPixels readPixels() const override { return target_->readPixels(); }

  private:
    Ref<OffscreenTarget> target_;  // declared first: the renderer must go before it
    SdlRenderer renderer_;
};

}  // namespace

std::unique_ptr<OffscreenCanvas> makeOffscreenCanvas(int width, int height, Size design) {
    Ref<OffscreenTarget> target = OffscreenTarget::create(width, height);
    if (!target)
        return nullptr;
    return std::make_unique<SdlOffscreenCanvas>(std::move(target), design);
}

}  // namespace eng

#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/render/RendererPicture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// A picture in memory with a software SDL renderer drawing into it: the target of headless
// runs, snapshots and tests. Needs no window or video driver.
class OffscreenTarget : public Object {
  public:
    // Null with a log line when SDL cannot make the surface or the renderer.
    static Ref<OffscreenTarget> create(int width, int height);
    ~OffscreenTarget() override;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    RendererPixels readPixels() const { return readRendererPixels(renderer_); }
    bool savePng(const std::string& path) const { return saveRendererPicture(renderer_, path); }

    bool init(int width, int height);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace eng

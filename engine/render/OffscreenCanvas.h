#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererPicture.h"

namespace eng {

// A picture in memory of a fixed pixel size with a renderer drawing into it, the design area
// stretched onto the whole picture: render textures and snapshots draw through it without
// knowing the backend.
class OffscreenCanvas {
  public:
    virtual ~OffscreenCanvas() = default;
    virtual Renderer& renderer() = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual void setDesignSize(Size design) = 0;
    // What has been drawn so far; empty with a log line when it cannot be read.
    virtual RendererPixels readPixels() const = 0;
};

// A canvas of the engine's backend (SDL's software renderer, which needs no window or video
// driver). Null with a log line when the picture cannot be made.
std::unique_ptr<OffscreenCanvas> makeOffscreenCanvas(int width, int height, Size design);

}  // namespace eng

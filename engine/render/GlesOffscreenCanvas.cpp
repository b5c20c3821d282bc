// Off-screen pictures of the web page: a framebuffer object of the page's WebGL context.
#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include "engine/base/Log.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/OffscreenCanvas.h"

namespace eng {
namespace {

// Owns the framebuffer and its colour texture from construction on, and draws into them through a
// GlesRenderer of its own, so its queued quads and uploaded textures stay apart from those of
// other renderers.
class GlesOffscreenCanvas : public OffscreenCanvas {
  public:
    GlesOffscreenCanvas(unsigned framebuffer, unsigned colour, int width, int height, Size design)
        : framebuffer_(framebuffer),
          colour_(colour),
          width_(width),
          height_(height),
          renderer_(design) {
        renderer_.setTarget(framebuffer_, width_, height_);
    }
    // Members are destroyed after this body, so renderer_ releases its own GL objects last.
    ~GlesOffscreenCanvas() override {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &colour_);
    }

    Renderer& renderer() override { return renderer_; }
    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void setDesignSize(Size design) override { renderer_.setDesignSize(design); }

    // Reads what has already reached the framebuffer: quads still queued in the renderer would be
    // missing, so its frame must be ended first. After a GL error the result goes back as it was
    // made, with no pixels copied in.
    RendererPixels readPixels() const override {
        RendererPixels out;
        const size_t row = size_t(width_) * 4;
        std::vector<uint8_t> upsideDown(row * size_t(height_));
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        // Rows must arrive unpadded to match `row`: a width of 3 takes 12 bytes, which an
        // alignment of 8 would stretch to 16.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (glGetError() != GL_NO_ERROR) {
            log("Picture: cannot read the off-screen picture");
            return out;
        }
        // GL's rows run from the bottom.
        out.rgba.resize(upsideDown.size());
        // With a height of 3, row 0 of the result comes from GL's row 2, row 1 from row 1 and row
        // 2 from row 0.
        for (int y = 0; y < height_; ++y)
            std::copy_n(upsideDown.data() + size_t(height_ - 1 - y) * row, row,
                        out.rgba.data() + size_t(y) * row);
        out.width = width_;
        out.height = height_;
        return out;
    }

  private:
    unsigned framebuffer_, colour_;
    int width_, height_;
    GlesRenderer renderer_;
};

}  // namespace

std::unique_ptr<OffscreenCanvas> makeOffscreenCanvas(int width, int height, Size design) {
    if (width <= 0 || height <= 0) {
        log("OffscreenTarget: bad size %d x %d", width, height);
        return nullptr;
    }
    if (emscripten_webgl_get_current_context() == 0) {
        log("OffscreenTarget: no WebGL context for a %d x %d picture", width, height);
        return nullptr;
    }
    // GL keeps an error until it is asked for, so older ones are drained here; otherwise the check
    // after the set-up would blame them on this picture.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint colour = 0, framebuffer = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    // The status is that of the bound framebuffer, so it must be asked before 0 is bound again.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete || glGetError() != GL_NO_ERROR) {
        log("OffscreenTarget: cannot make a %d x %d picture", width, height);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &colour);
        return nullptr;
    }
    // From here the canvas owns both GL names; if its renderer is not ready, the early return
    // frees them through the destructor.
    auto canvas = std::make_unique<GlesOffscreenCanvas>(framebuffer, colour, width, height, design);
    if (!static_cast<GlesRenderer&>(canvas->renderer()).isReady())
        return nullptr;
    return canvas;
}

}  // namespace eng

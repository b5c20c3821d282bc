#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Draws the scene through OpenGL ES 2 (WebGL in the web page) into a framebuffer: the canvas's
// (0) or an off-screen one. The design picture (y up) is stretched onto the whole target (exact
// fit), like the SDL backend does. Consecutive quads of one texture and blend mode go out as
// one draw call. Textures are uploaded on first use and again when their version changes;
// copies not drawn for a while are released. Needs a current GL context.
class GlesRenderer : public Renderer {
  public:
    explicit GlesRenderer(Size designSize = {640, 960});
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // Where frames go: a framebuffer object (0: the canvas) of this many pixels.
    void setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight);
    void setDesignSize(Size design) { design_ = design; }
    // False when the shaders could not be built (logged once); nothing is drawn then.
    bool isReady() const { return program_ != 0; }

    // Clears the target to black.
    void beginFrame() override;
    // Sends the pending quads; the picture is then complete.
    void endFrame() override;
    void drawQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                   int quadCount) override;
    void prepareTextures(const std::vector<Texture*>& textures) override;
    int drawCallsLastFrame() const { return lastDrawCalls_; }

    static constexpr unsigned kIdleFramesBeforeRelease = 600;

  protected:
    void applyClip() override;

  private:
    struct Uploaded {
        unsigned gl = 0;
        uint64_t version = 0;
        unsigned lastUsedFrame = 0;
    };
    // What one corner becomes in the vertex buffer.
    struct GpuVertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };

    bool buildProgram();
    unsigned prepare(const Texture& texture);
    void flush();
    void releaseIdleTextures();

    Size design_;
    unsigned framebuffer_ = 0;
    int width_ = 1, height_ = 1;
    unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    int positionAt_ = -1, uvAt_ = -1, colorAt_ = -1, samplerAt_ = -1;
    std::vector<GpuVertex> vertices_;
    unsigned batchTexture_ = 0;
    BlendMode batchBlend_ = BlendMode::Normal;
    std::unordered_map<uint64_t, Uploaded> uploaded_;
    unsigned frame_ = 0;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

// Draws the scene through an SDL_Renderer: the window's, or a software renderer on a surface
// (OffscreenTarget). The design picture (640 x 960 points by default, y up) is stretched onto
// the renderer's whole output (exact fit). Quads keep their full affine shape
// (SDL_RenderGeometry); consecutive quads of one texture and blend mode go out as one call.
//
// Textures are uploaded on first use and again when their version changes; copies of textures
// not drawn for a while are released. The SDL_Renderer must outlive this object; presenting the
// frame is left to the owner of the window.
class SdlRenderer : public Renderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer, Size designSize = {640, 960});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output to black and measures it.
    void beginFrame() override;
    // Sends the pending quads; the picture is then complete for reading back or presenting.
    void endFrame() override;
    void drawQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                   int quadCount) override;
    // Sends the pending quads now (endFrame does this too).
    void flush();

    void setDesignSize(Size design) { design_ = design; }
    Size designSize() const { return design_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    // SDL_RenderGeometry calls made in the current frame so far, and in the last finished one.
    int drawCalls() const { return drawCalls_; }
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    unsigned quadsLastFrame() const { return lastQuads_; }
    // Textures currently uploaded to the SDL renderer.
    size_t uploadedTextureCount() const { return uploaded_.size(); }

    // Frames a texture may go undrawn before its SDL copy is released.
    static constexpr unsigned kIdleFramesBeforeRelease = 600;

  private:
    struct Uploaded {
        SDL_Texture* sdl = nullptr;  // null when SDL could not create it
        uint64_t version = 0;
        int width = 0, height = 0;
        unsigned lastUsedFrame = 0;
    };

    SDL_Texture* prepare(const Texture& texture);
    void updateScale();
    void releaseIdleTextures();
    void growIndices(int quadCount);

    SDL_Renderer* renderer_;
    Size design_;
    float scaleX_ = 1, scaleY_ = 1;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int pendingQuads_ = 0;
    const Texture* batchTexture_ = nullptr;
    SDL_Texture* batchSdl_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;

    std::unordered_map<uint64_t, Uploaded> uploaded_;
    unsigned frame_ = 0;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
    unsigned quads_ = 0, lastQuads_ = 0;
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareQuads.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

// Draws the scene through an SDL_Renderer: the window's, or a software renderer on a surface
// (OffscreenTarget). The design picture (640 x 960 points by default, y up) is stretched onto
// the renderer's whole output (exact fit). Quads keep their full affine shape
// (SDL_RenderGeometry); consecutive quads of one texture and blend mode go out as one call.
//
// On SDL's software renderer, which fills every pixel itself, quads nobody would see (fully
// transparent ones) are left out, and an opaque picture drawn upright at its own size over
// whatever lies below is copied instead of blended, which gives the same pixels.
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
    void prepareTextures(const std::vector<Texture*>& textures) override;
    // Sends the pending quads now (endFrame does this too).
    void flush();

    void setDesignSize(Size design) { design_ = design; }
    Size designSize() const { return design_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    // SDL_RenderGeometry calls made in the current frame so far, and in the last finished one.
    int drawCalls() const { return drawCalls_; }
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    unsigned quadsLastFrame() const { return lastQuads_; }
    // Textures currently uploaded to the SDL renderer (with upright copies of turned pictures).
    size_t uploadedTextureCount() const { return uploaded_.size() + transposed_.size(); }
    bool isSoftware() const { return software_; }

    // Frames a texture may go undrawn before its SDL copy is released.
    static constexpr unsigned kIdleFramesBeforeRelease = 600;

  protected:
    void applyClip() override;

  private:
    struct Uploaded {
        SDL_Texture* sdl = nullptr;  // null when SDL could not create it
        uint64_t version = 0;
        int width = 0, height = 0;
        unsigned lastUsedFrame = 0;
        // Every texel fully opaque, or every texel fully transparent.
        bool opaque = false, invisible = false;
    };

    struct TransposedKey {
        uint64_t texture;
        TexelRegion region;
        bool operator==(const TransposedKey&) const = default;
    };
    struct TransposedKeyHash {
        size_t operator()(const TransposedKey& k) const {
            size_t h = std::hash<uint64_t>{}(k.texture);
            for (int v : {k.region.x, k.region.y, k.region.width, k.region.height})
                h = h * 1000003u ^ std::hash<int>{}(v);
            return h;
        }
    };

    // drawQuads for quads that reach no further than a picture's size past the target.
    void drawNearQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                       int quadCount);
    SDL_Texture* prepare(const Texture& texture);
    uint32_t textureFormat() const;
    // Fills the SDL texture with RGBA pixels, converted to its format.
    void upload(SDL_Texture* sdl, const uint8_t* rgba, int width, int height);
    SDL_Texture* prepareTransposed(const Texture& texture, TexelRegion region);
    SDL_Vertex toOutput(const Vertex& v) const;
    SDL_Vertex* appendQuads(int quadCount);
    void startBatch(const Texture* texture, SDL_Texture* sdl, BlendMode blend, bool isCopy,
                    bool replaces = false);
    void drawSoftwareQuad(const Texture* texture, BlendMode blend, const Vertex* corners);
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
    bool batchIsCopy_ = false;
    // The batch replaces the pixels below instead of blending (opaque pictures only).
    bool batchReplaces_ = false;
    // SDL's software renderer needs quads arranged for its exact rectangle path.
    bool software_ = false;

    std::unordered_map<uint64_t, Uploaded> uploaded_;
    // Upright copies of pictures stored turned, for the software renderer.
    std::unordered_map<TransposedKey, Uploaded, TransposedKeyHash> transposed_;
    unsigned frame_ = 0;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
    unsigned quads_ = 0, lastQuads_ = 0;
};

}  // namespace eng

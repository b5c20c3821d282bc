#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Texture;

// How a quad is combined with what is already drawn.
enum class BlendMode {
    Normal,    // source alpha over the destination
    Additive,  // source added to the destination (one, one)
};

// One corner of a quad: a position in design points (origin bottom left, y up), a texture
// coordinate (0..1, origin top left of the picture) and a colour that multiplies the texel.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4 color;
};

// Draws one frame of the scene graph. Nodes hand it quads in design points; the backend maps
// the design picture onto its target (the window, an off-screen picture) with exact fit.
// Backends: SDL2 (window or off-screen software target), null (tests).
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Quads of four corners each, in the order bottom-left, bottom-right, top-right, top-left
    // of the picture as drawn. A null texture draws plain colour.
    virtual void drawQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                           int quadCount) = 0;
    // Makes the textures ready to draw (uploads them) ahead of their first use, so that the
    // first frame showing them does not pay for it.
    virtual void prepareTextures(const std::vector<Texture*>&) {}
    // Limits drawing to a rectangle in design points until the matching popClip; nested clips
    // intersect. The base keeps the stack; backends apply clipRect() when it changes.
    void pushClip(const Rect& designRect);
    void popClip();
    // The current clip; null when drawing is not limited.
    const Rect* clipRect() const { return clips_.empty() ? nullptr : &clips_.back(); }
    // False when quads handed over are neither drawn nor counted: nodes whose quads cost real
    // work (armatures) may leave them out.
    virtual bool wantsQuads() const { return true; }

  protected:
    virtual void applyClip() {}

  private:
    std::vector<Rect> clips_;
};

// Draws nothing; counts frames and quads so tests can see what the director drew. One made
// with `countsQuads` false (a headless run without pictures) wants no quads at all.
class NullRenderer : public Renderer {
  public:
    explicit NullRenderer(bool countsQuads = true) : countsQuads_(countsQuads) {}
    bool wantsQuads() const override { return countsQuads_; }
    void beginFrame() override {}
    void endFrame() override { ++frames_; }
    void drawQuads(const Texture*, BlendMode, const Vertex*, int quadCount) override {
        quads_ += static_cast<unsigned>(quadCount);
    }
    unsigned frames() const { return frames_; }
    unsigned quads() const { return quads_; }

  private:
    bool countsQuads_;
    unsigned frames_ = 0;
    unsigned quads_ = 0;
};

}  // namespace eng

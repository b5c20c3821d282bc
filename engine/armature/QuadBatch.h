#pragma once

#include <vector>

#include "engine/anim/FrameQuad.h"
#include "engine/render/Renderer.h"
#include "engine/scene/QuadGeometry.h"

namespace eng {

// Collects quads and hands each run of one texture and blend mode to the renderer in one
// call, so an armature drawn from one sheet is one draw call.
class QuadBatch {
  public:
    QuadBatch(Renderer& renderer, std::vector<Vertex>& scratch)
        : renderer_(renderer), vertices_(scratch) {
        vertices_.clear();
    }
    ~QuadBatch() { flush(); }
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void add(const Texture* texture, BlendMode blend, const Affine& transform,
             const FrameQuad& quad, Color4 color) {
        if (!vertices_.empty() && (texture != texture_ || blend != blend_))
            flush();
        texture_ = texture;
        blend_ = blend;
        size_t n = vertices_.size();
        vertices_.resize(n + 4);
        writeQuad(&vertices_[n], transform, quad, color);
    }

    void flush() {
        if (vertices_.empty())
            return;
        renderer_.drawQuads(texture_, blend_, vertices_.data(), int(vertices_.size() / 4));
        vertices_.clear();
    }

  private:
    Renderer& renderer_;
    std::vector<Vertex>& vertices_;
    const Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace eng

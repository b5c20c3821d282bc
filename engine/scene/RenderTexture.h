#pragma once

#include <memory>
#include <string>

#include "engine/anim/Texture.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/scene/Node.h"

namespace eng {

// An off-screen picture of width x height pixels that node trees are drawn into, for example
// the running scene for a snapshot: the design area is stretched onto the whole picture, as on
// the window. Between begin() and end() nodes are drawn through renderer(); end() copies the
// result into texture(), which the node shows over its content size, and saveToFile writes it.
class RenderTexture : public Node {
  public:
    // Null (logged) when the picture cannot be made.
    static Ref<RenderTexture> create(int width, int height);

    bool initWithSize(int width, int height);

    // Clears the picture to opaque black and starts drawing into it.
    void begin();
    Renderer& renderer() { return canvas_->renderer(); }
    // Draws a node tree as the root of the picture (identity parent transform).
    void visitNode(const Node& node);
    // Finishes drawing and copies the picture into texture().
    void end();

    // Draws the director's running scene: begin, visit, end. False when there is none.
    bool drawRunningScene();

    Texture* texture() const { return texture_.get(); }
    int pixelWidth() const { return canvas_->pixelWidth(); }
    int pixelHeight() const { return canvas_->pixelHeight(); }

    // Writes the picture as a PNG file. A relative path is taken inside the writable directory.
    // False with a log line when it cannot be written.
    bool saveToFile(const std::string& path) const;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity,
              Color3 color) const override;

  private:
    std::unique_ptr<OffscreenCanvas> canvas_;
    Ref<Texture> texture_;
    bool drawing_ = false;
};

}  // namespace eng

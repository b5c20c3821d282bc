#pragma once

#include <string>
#include <vector>

#include "engine/anim/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/QuadGeometry.h"

namespace eng {

// A label drawn from a character map: a picture cut into cells of equal size, read left to right
// and top to bottom, the first cell showing `startChar` and each following cell the next
// character code. Every byte of the string takes one cell width; a character the picture has no
// cell for is skipped in drawing but keeps its place. The content size is (length x cell width,
// cell height); the anchor works as on any node.
class AtlasLabel : public Node {
  public:
    // The picture is taken from the texture cache by name; null (with the cache's log line) when
    // it cannot be read, or when the cell size is not positive.
    static Ref<AtlasLabel> create(const std::string& text, const std::string& charMapFile,
                                  int cellWidth, int cellHeight, char startChar);
    static Ref<AtlasLabel> createWithTexture(const std::string& text, Ref<Texture> texture,
                                             int cellWidth, int cellHeight, char startChar);

    bool init(const std::string& text, Ref<Texture> texture, int cellWidth, int cellHeight,
              char startChar);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }

    Texture* texture() const { return texture_.get(); }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    // Number of cells of the picture; characters from startChar + cellCount() on are unknown.
    int cellCount() const { return columns_ * rows_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity,
              Color3 color) const override;

  private:
    void rebuild();

    std::string text_;
    Ref<Texture> texture_;
    int cellWidth_ = 0, cellHeight_ = 0;
    int columns_ = 0, rows_ = 0;
    unsigned char startChar_ = 0;
    std::vector<FrameQuad> glyphs_;  // drawable characters only, in node space
    // Drawing fills these in place; they are sized whenever the glyphs change.
    mutable std::vector<Vertex> vertices_;
};

}  // namespace eng

/*
 * Turns a string into one textured quad for each character that has a cell in the picture.
 * setString stores the text and rebuild works out the quads in node space; draw transforms them
 * into the vertex buffer and sends them in a single call. init must succeed before the text is set
 * or drawn, since both paths use the texture.
 */
#include "engine/scene/AtlasLabel.h"

#include "engine/anim/TextureCache.h"
#include "engine/base/Log.h"

namespace eng {

Ref<AtlasLabel> AtlasLabel::create(const std::string& text, const std::string& charMapFile,
                                   int cellWidth, int cellHeight, char startChar) {
    Texture* texture = TextureCache::shared().addImage(charMapFile);
    if (!texture)
        return nullptr;
    return createWithTexture(text, texture, cellWidth, cellHeight, startChar);
}

Ref<AtlasLabel> AtlasLabel::createWithTexture(const std::string& text, Ref<Texture> texture,
                                              int cellWidth, int cellHeight, char startChar) {
    return createWithInit<AtlasLabel>(text, std::move(texture), cellWidth, cellHeight, startChar);
}

bool AtlasLabel::init(const std::string& text, Ref<Texture> texture, int cellWidth, int cellHeight,
                      char startChar) {
    if (!texture)
        return false;
    if (cellWidth <= 0 || cellHeight <= 0) {
        log("AtlasLabel: bad cell size %d x %d", cellWidth, cellHeight);
        return false;
    }
    texture_ = std::move(texture);
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    // Whole cells only: a picture 100 wide with cells of 32 has 3 columns, and the remaining 4
    // pixels are ignored.
    columns_ = texture_->width() / cellWidth;
    rows_ = texture_->height() / cellHeight;
    startChar_ = static_cast<unsigned char>(startChar);
    // Comes last because it lays out the glyphs from the fields set above.
    setString(text);
    return true;
}

void AtlasLabel::setString(const std::string& text) {
    text_ = text;
    rebuild();
}

void AtlasLabel::rebuild() {
    glyphs_.clear();
    float texW = float(texture_->width()), texH = float(texture_->height());
    float w = float(cellWidth_), h = float(cellHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        // The unsigned cast keeps bytes above 127 from turning negative. With startChar '0' and 10
        // columns, 'A' is 65 - 48 = 17, which is column 7, row 1.
        int index = int(static_cast<unsigned char>(text_[i])) - int(startChar_);
        // A picture smaller than one cell has a cellCount() of 0, so this also prevents the
        // division by zero columns below.
        if (index < 0 || index >= cellCount())
            continue;
        int col = index % columns_, row = index / columns_;
        UvRect uv{col * w / texW, row * h / texH, (col + 1) * w / texW, (row + 1) * h / texH};
        glyphs_.push_back(rectQuad(Rect(float(i) * w, 0, w, h), uv));
    }
    vertices_.resize(glyphs_.size() * 4);
    setContentSize({float(text_.size()) * w, h});
}

void AtlasLabel::draw(Renderer& renderer, const Affine& world, uint8_t opacity,
                      Color3 color) const {
    if (glyphs_.empty())
        return;
    Color4 c = vertexColor(color, opacity);
    for (size_t i = 0; i < glyphs_.size(); ++i)
        writeQuad(&vertices_[i * 4], world, glyphs_[i], c);
    renderer.drawQuads(texture_.get(), BlendMode::Normal, vertices_.data(), int(glyphs_.size()));
}

}  // namespace eng

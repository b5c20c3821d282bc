/*
 * Keeps a texture of the label's text in step with its string, font, box, alignments and shadow.
 * Setters store their value and call rebuild(), which breaks the text into lines, rasterises them
 * and uploads the picture; draw() reads only the finished texture and the content size. No change
 * is batched: each effective setter call costs a full rebuild.
 */
#include "engine/scene/TextLabel.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/QuadGeometry.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/TextRasterizer.h"

namespace eng {

Ref<TextLabel> TextLabel::create(const std::string& text, const std::string& fontName,
                                 float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Left);
}

Ref<TextLabel> TextLabel::create(const std::string& text, const std::string& fontName,
                                 float fontSize, Size dimensions, TextAlignment align,
                                 VerticalTextAlignment verticalAlign) {
    return createWithInit<TextLabel>(text, fontName, fontSize, dimensions, align, verticalAlign);
}

bool TextLabel::init(const std::string& text, const std::string& fontName, float fontSize,
                     Size dimensions, TextAlignment align, VerticalTextAlignment verticalAlign) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    dimensions_ = dimensions;
    align_ = align;
    verticalAlign_ = verticalAlign;
    // Must come before setFont(): its rebuild() does nothing until this flag is set. The other
    // fields are stored first so that this one rebuild sees them all.
    initialised_ = true;
    setFont(fontName, fontSize);
    return true;
}

void TextLabel::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void TextLabel::setFont(const std::string& fontName, float fontSize) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    // The font is opened at a whole size, so 17.5 opens 18, while fontSize() still reports 17.5.
    font_ = Font::open(fontName, int(std::lround(fontSize)));
    rebuild();
}

void TextLabel::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    rebuild();
}

void TextLabel::setHorizontalAlignment(TextAlignment align) {
    if (align == align_)
        return;
    align_ = align;
    rebuild();
}

void TextLabel::setVerticalAlignment(VerticalTextAlignment align) {
    if (align == verticalAlign_)
        return;
    verticalAlign_ = align;
    rebuild();
}

void TextLabel::enableShadow(Vec2 offset, float opacity, float blur) {
    shadow_ = {true, offset, opacity, blur};
    rebuild();
}

void TextLabel::disableShadow() {
    if (!shadow_.enabled)
        return;
    shadow_ = {};
    rebuild();
}

void TextLabel::rebuild() {
    if (!initialised_)
        return;
    lines_.clear();
    // A negative side counts as 0, which means no box on that side.
    Size box(std::max(0.0f, dimensions_.width), std::max(0.0f, dimensions_.height));
    if (!font_ || text_.empty()) {
        texture_.reset();
        setContentSize(box);
        return;
    }
    const Font& font = *font_;
    lines_ = breakTextLines(text_, box.width,
                            [&font](std::string_view s) { return float(font.width(s)); });
    TextRasterizer rasterizer{font, box, align_, verticalAlign_, shadow_};
    TextImage image = rasterizer.render(lines_);
    // Zero width is the rasteriser's sign that there is nothing to show, for example when no line
    // has any width.
    if (image.width == 0) {
        texture_.reset();
        setContentSize(box);
        return;
    }
    // An existing texture gets new pixels in place, so a pointer from texture() stays the same
    // object until the label becomes empty.
    if (texture_)
        texture_->setPixels(image.width, image.height, std::move(image.rgba));
    else
        texture_ = Texture::createFromPixels(image.width, image.height, std::move(image.rgba));
    // Taken from the texture and not from the box, because the picture is rounded up to whole
    // texels: a box 100.5 wide gives 101.
    setContentSize({float(texture_->width()), float(texture_->height())});
}

void TextLabel::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3 color) const {
    if (!texture_)
        return;
    Size s = contentSize();
    Vertex quad[4];
    writeQuad(quad, world, rectQuad(Rect(0, 0, s.width, s.height), UvRect{}),
              vertexColor(color, opacity));
    renderer.drawQuads(texture_.get(), BlendMode::Normal, quad, 1);
}

}  // namespace eng

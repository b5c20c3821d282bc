#pragma once

#include <string>

#include "engine/anim/Texture.h"
#include "engine/scene/Font.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextStyle.h"

namespace eng {

// A label in a system font (a TrueType file found as "NAME.ttf" in the asset search paths).
// The text is set into a texture whenever the string or the style changes, never while drawing,
// and drawn as one quad the size of the content. The picture is white text over a black shadow;
// the node colour tints the text (setColor gives the text its colour) and opacity fades both.
//
// Lines end at "\n"; with box dimensions of positive width, lines are also wrapped to the box
// width (at spaces where possible, else between characters). With dimensions the content size is
// the box (a height of 0 grows with the text) and the alignments place the text inside it;
// without, the content size fits the text and its shadow. One texel is one design point.
// A font that cannot be found is logged and leaves the label empty (no texture, nothing drawn).
// The default anchor is the centre.
class TextLabel : public Node {
  public:
    static Ref<TextLabel> create(const std::string& text, const std::string& fontName,
                                 float fontSize);
    static Ref<TextLabel> create(const std::string& text, const std::string& fontName,
                                 float fontSize, Size dimensions, TextAlignment align,
                                 VerticalTextAlignment verticalAlign = VerticalTextAlignment::Top);

    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment align, VerticalTextAlignment verticalAlign);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }

    void setFont(const std::string& fontName, float fontSize);
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    bool hasFont() const { return bool(font_); }

    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment align);
    TextAlignment horizontalAlignment() const { return align_; }
    void setVerticalAlignment(VerticalTextAlignment align);
    VerticalTextAlignment verticalAlignment() const { return verticalAlign_; }

    void enableShadow(Vec2 offset, float opacity, float blur);
    void disableShadow();
    const TextShadow& shadow() const { return shadow_; }

    // The rendered picture; null while the label shows nothing.
    Texture* texture() const { return texture_.get(); }
    // Lines after breaking and wrapping.
    const std::vector<std::string>& lines() const { return lines_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity,
              Color3 color) const override;

  private:
    void rebuild();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Ref<Font> font_;
    Size dimensions_;
    TextAlignment align_ = TextAlignment::Left;
    VerticalTextAlignment verticalAlign_ = VerticalTextAlignment::Top;
    TextShadow shadow_;
    std::vector<std::string> lines_;
    Ref<Texture> texture_;
    bool initialised_ = false;
};

}  // namespace eng

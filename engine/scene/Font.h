#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

// The font engine's own state of one open font (SDL_ttf on the desktop, stb_truetype in the web
// page); defined by the backend.
struct FontFace;

// Opens a font file at a pixel size through the backend: null with the reason in `error`.
FontFace* openFontFace(const std::string& path, int pixelSize, std::string& error);

// One line of text set in a font: coverage (0..255) per pixel, rows from the top.
struct GlyphRun {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

// A TrueType font at one pixel size, shared by every label that asks for the same name and size.
// A system-font name such as "Helvetica-Bold" is looked up as "Helvetica-Bold.ttf" through the
// asset search paths (a name that already ends in ".ttf" is used as it is).
class Font : public Object {
  public:
    // Null with a log line when the file is missing or cannot be read as a font.
    static Ref<Font> open(const std::string& name, int pixelSize);
    // The file name the system-font name stands for.
    static std::string fileNameFor(const std::string& name);
    ~Font() override;

    int pixelSize() const { return size_; }
    // Distance between the baselines of two lines.
    int lineHeight() const;
    int width(std::string_view utf8) const;
    // Renders one line (no line breaks); an empty text gives an empty run.
    GlyphRun render(std::string_view utf8) const;

    Font(FontFace* face, int size) : face_(face), size_(size) {}

  private:
    FontFace* face_;
    int size_;
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A colour scaled toward black (f < 1) or white (f > 1 scales the distance to white by f - 1).
Rgba shade(Rgba c, float f);
// Linear mix of two colours, t = 0 gives a.
Rgba mix(Rgba a, Rgba b, float t);
Rgba withAlpha(Rgba c, uint8_t a);

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

struct Point {
    float x, y;
};

// An RGBA picture with the origin at the top-left corner and y growing downward, as pixel art
// is drawn. Every drawing call clips to the canvas; shapes that take float coordinates cover the
// pixels whose centres lie inside them, so a shape looks the same wherever it is placed.
class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = {});

    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<Rgba>& pixels() const { return px_; }

    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);
    // Alpha-composites c over the pixel.
    void blend(int x, int y, Rgba c);
    bool opaqueAt(int x, int y) const { return get(x, y).a != 0; }

    void fill(Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void strokeRect(int x, int y, int w, int h, Rgba c);
    void hline(int x0, int x1, int y, Rgba c);
    void vline(int x, int y0, int y1, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    // Ellipse with centre (cx, cy) and radii in pixels.
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void strokeEllipse(float cx, float cy, float rx, float ry, Rgba c);
    // Rectangle with its four corners cut by a radius r (pixel-art rounding).
    void fillRoundRect(int x, int y, int w, int h, int r, Rgba c);
    void fillPolygon(const std::vector<Point>& points, Rgba c);

    // Recolours every opaque pixel for which `keep(x, y)` is true.
    template <class F>
    void recolorIf(Rgba c, F keep) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (px_[index(x, y)].a != 0 && keep(x, y))
                    px_[index(x, y)] = c;
    }

    // Draws src with its top-left corner at (dx, dy), compositing by alpha.
    void blit(const Canvas& src, int dx, int dy);
    // Adds a one-pixel outline of colour c around everything opaque (4-neighbourhood; with
    // diagonal also the corners).
    void outline(Rgba c, bool diagonal = false);
    // Paints c on transparent pixels right below and right of opaque ones.
    void dropShadow(Rgba c, int dx, int dy);
    // Multiplies the alpha of every pixel.
    void fade(float alpha);

    Canvas scaled(int factor) const;
    Canvas flippedX() const;
    // Turned 90 degrees clockwise: the top-left pixel goes to the top-right corner.
    Canvas rotatedClockwise() const;
    Canvas cropped(PixelRect r) const;
    // The smallest rectangle holding every pixel with non-zero alpha; empty for a clear canvas.
    PixelRect opaqueBounds() const;

  private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

}  // namespace art

#pragma once

#include <vector>

#include "tools/assetgen/art/Canvas.h"

namespace figures {

// Draws on a part's picture in rig pixels measured from the part's pivot, x right and y up, as
// the armature places it; at detail 2 every rig pixel is 2 x 2 picture pixels and `fine` marks
// single picture pixels for the smaller touches.
class Pen {
  public:
    Pen(art::Canvas& canvas, int pivotX, int pivotY, int detail)
        : c_(canvas), px_(pivotX), py_(pivotY), d_(detail) {}

    art::Canvas& canvas() { return c_; }
    int detail() const { return d_; }

    // The rig pixels x0 <= x < x1, y0 <= y < y1.
    void rect(double x0, double y0, double x1, double y1, art::Rgba c);
    void ellipse(double cx, double cy, double rx, double ry, art::Rgba c);
    void poly(std::vector<art::Point> points, art::Rgba c);
    // The rig pixel whose bottom-left corner is (x, y).
    void dot(double x, double y, art::Rgba c) { rect(x, y, x + 1, y + 1, c); }
    // One picture pixel at (x, y); the same as `dot` at detail 1.
    void fine(double x, double y, art::Rgba c);
    // A stroke of round dabs of radius r between two points.
    void stroke(double x0, double y0, double x1, double y1, double r, art::Rgba c);

    // Picture coordinates of a rig point.
    float X(double x) const { return static_cast<float>((px_ + x) * d_); }
    float Y(double y) const { return static_cast<float>(c_.height() - (py_ + y) * d_); }

  private:
    art::Canvas& c_;
    int px_, py_, d_;
};

}  // namespace figures

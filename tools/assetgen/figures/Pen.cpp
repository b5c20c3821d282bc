/*
 * Maps rig coordinates, y up from the pivot, to picture pixels, y down from the top, and hands the
 * shapes to the canvas.
 */
#include "tools/assetgen/figures/Pen.h"

#include <cmath>

namespace figures {

void Pen::rect(double x0, double y0, double x1, double y1, art::Rgba c) {
    int ax = static_cast<int>(std::lround(X(x0))), bx = static_cast<int>(std::lround(X(x1)));
    // The flip makes y1 the top row. Rounding the edges, not the sizes, lets neighbouring
    // rectangles meet without a gap.
    int ay = static_cast<int>(std::lround(Y(y1))), by = static_cast<int>(std::lround(Y(y0)));
    c_.fillRect(ax, ay, bx - ax, by - ay, c);
}

void Pen::ellipse(double cx, double cy, double rx, double ry, art::Rgba c) {
    c_.fillEllipse(X(cx), Y(cy), static_cast<float>(rx * d_), static_cast<float>(ry * d_), c);
}

void Pen::poly(std::vector<art::Point> points, art::Rgba c) {
    for (art::Point& p : points)
        p = {X(p.x), Y(p.y)};
    c_.fillPolygon(points, c);
}

void Pen::fine(double x, double y, art::Rgba c) {
    // Y(y) is the lower edge of the pixel, hence the row above it.
    int ax = static_cast<int>(std::floor(X(x))), ay = static_cast<int>(std::floor(Y(y))) - 1;
    c_.set(ax, ay, c);
}

void Pen::stroke(double x0, double y0, double x1, double y1, double r, art::Rgba c) {
    // Dabs lie at most half a rig pixel apart: length 3 gives 7 steps. The added 1 avoids a
    // division by zero when both points coincide.
    int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c);
    }
}

}  // namespace figures

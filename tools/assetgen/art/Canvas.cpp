/*
 * Rasterises the generator's pixel art into one row-major array of RGBA pixels. Lines, ellipses,
 * rounded rectangles and polygons come down to set(), which drops pixels outside the canvas and
 * replaces colour and alpha outright. Compositing happens only in blend(), which blit() applies
 * pixel by pixel, so layered pictures are drawn on a canvas of their own and then blitted. Effects
 * that look at neighbours write to a copy of the pixels, and the transforms return a new canvas,
 * leaving their source unchanged.
 */
#include "tools/assetgen/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

namespace {

// Rounds to nearest before clamping, so 154.25 gives 154 and 300 gives 255. The limits are long
// because lround returns long and std::clamp needs a single type.
uint8_t clampByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Rgba shade(Rgba c, float f) {
    if (f <= 1.0f)
        return {clampByte(c.r * f), clampByte(c.g * f), clampByte(c.b * f), c.a};
    // A channel of 100 at f = 1.35 moves 0.35 of its way to 255: 100 + 155 * 0.35 = 154. At f = 2
    // the colour is white.
    float t = f - 1.0f;
    return {clampByte(c.r + (255 - c.r) * t), clampByte(c.g + (255 - c.g) * t),
            clampByte(c.b + (255 - c.b) * t), c.a};
}

Rgba mix(Rgba a, Rgba b, float t) {
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t),
            clampByte(a.b + (b.b - a.b) * t), clampByte(a.a + (b.a - a.a) * t)};
}

Rgba withAlpha(Rgba c, uint8_t a) {
    c.a = a;
    return c;
}

// The sizes are clamped before px_ is allocated from them, which relies on w_ and h_ being
// declared ahead of px_. A negative size gives an empty canvas.
Canvas::Canvas(int width, int height, Rgba fill)
    : w_(std::max(width, 0)), h_(std::max(height, 0)), px_(static_cast<size_t>(w_) * h_, fill) {}

// Reading outside gives a clear pixel, so neighbour tests and crops may reach past the edge.
Rgba Canvas::get(int x, int y) const {
    return inside(x, y) ? px_[index(x, y)] : Rgba{};
}

void Canvas::set(int x, int y, Rgba c) {
    if (inside(x, y))
        px_[index(x, y)] = c;
}

void Canvas::blend(int x, int y, Rgba c) {
    if (!inside(x, y) || c.a == 0)
        return;
    Rgba& d = px_[index(x, y)];
    // Copying onto a clear pixel keeps its meaningless colour out of the mix.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    // Colours are weighted by alpha and divided by the combined alpha. White at alpha 128 over
    // black at 128 gives grey 170 at alpha 192.
    float oa = sa + da * (1 - sa);
    auto channel = [&](uint8_t s, uint8_t t) {
        return clampByte((s * sa + t * da * (1 - sa)) / oa);
    };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), clampByte(oa * 255)};
}

void Canvas::fill(Rgba c) {
    std::fill(px_.begin(), px_.end(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    // Clipping once here lets the loop index px_ directly; x = -2 with w = 5 fills columns 0 to 2.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            px_[index(xx, yy)] = c;
}

void Canvas::strokeRect(int x, int y, int w, int h, Rgba c) {
    // Needed because hline and vline swap reversed ends: a width of 0 would otherwise paint
    // columns x - 1 and x.
    if (w <= 0 || h <= 0)
        return;
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    vline(x, y, y + h - 1, c);
    vline(x + w - 1, y, y + h - 1, c);
}

void Canvas::hline(int x0, int x1, int y, Rgba c) {
    if (x0 > x1)
        std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x)
        set(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, Rgba c) {
    if (y0 > y1)
        std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        set(x, y, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, with dy held negative. From (0,0) to (3,1) it visits (0,0), (1,0),
    // (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Taken once so that both tests see the same error; when both pass, the step is diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0)
        return;
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            if (nx * nx + ny * ny <= 1.0f)
                set(x, y, c);
        }
    }
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0)
        return;
    auto in = [&](int x, int y) {
        float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
        return nx * nx + ny * ny <= 1.0f;
    };
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    // Keeps the inside pixels that have an outside neighbour. The test is on the geometry, not on
    // the canvas, so earlier paint has no effect on the ring.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1)))
                set(x, y, c);
}

void Canvas::fillRoundRect(int x, int y, int w, int h, int r, Rgba c) {
    // Hand-tuned corner steps for the small radii pixel art uses; a circle beyond.
    static const int kSteps[5][4] = {{0}, {1}, {2, 1}, {3, 1, 1}, {4, 2, 1, 1}};
    r = std::clamp(r, 0, std::min(w, h) / 2);
    for (int yy = 0; yy < h; ++yy) {
        // Distance to the nearer of the top and bottom rows, which makes the corners symmetric.
        // With r = 3 the first three rows are inset by 3, 1 and 1.
        int d = std::min(yy, h - 1 - yy);
        int inset = 0;
        if (d < r) {
            if (r <= 4) {
                inset = kSteps[r][d];
            } else {
                // Measured at the row's centre: r = 6, d = 0 gives dy = 5.5 and an inset of 6 -
                // 2.4, rounded to 4.
                float dy = r - d - 0.5f;
                inset = static_cast<int>(std::lround(r - std::sqrt(r * r - dy * dy)));
            }
        }
        hline(x + inset, x + w - 1 - inset, y + yy, c);
    }
}

void Canvas::fillPolygon(const std::vector<Point>& points, Rgba c) {
    if (points.size() < 3)
        return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::vector<float> xs;
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        float sy = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            Point a = points[i], b = points[(i + 1) % points.size()];
            // The half-open test counts a vertex lying on the scanline once where the outline
            // passes through it, and skips horizontal edges, which would divide by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are filled in pairs, so areas the outline covers twice can stay empty
        // (even-odd rule).
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Crossings at 1.2 and 4.5 fill pixels 1 to 4, whose centres are 1.5 to 4.5.
            int xa = static_cast<int>(std::ceil(xs[i] - 0.5f));
            int xb = static_cast<int>(std::floor(xs[i + 1] - 0.5f));
            for (int x = xa; x <= xb; ++x)
                set(x, y, c);
        }
    }
}

void Canvas::blit(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x)
            blend(dx + x, dy + y, src.px_[src.index(x, y)]);
}

void Canvas::outline(Rgba c, bool diagonal) {
    // Neighbours are read from px_ while the result goes to the copy; in place, each new outline
    // pixel would count as opaque and the colour would spread. The canvas does not grow, so art
    // touching its edge gets no outline there.
    std::vector<Rgba> out = px_;
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (px_[index(x, y)].a != 0)
                continue;
            bool near = opaqueAt(x - 1, y) || opaqueAt(x + 1, y) || opaqueAt(x, y - 1) ||
                        opaqueAt(x, y + 1);
            if (diagonal && !near)
                near = opaqueAt(x - 1, y - 1) || opaqueAt(x + 1, y - 1) || opaqueAt(x - 1, y + 1) ||
                       opaqueAt(x + 1, y + 1);
            if (near)
                out[index(x, y)] = c;
        }
    }
    px_ = std::move(out);
}

void Canvas::dropShadow(Rgba c, int dx, int dy) {
    std::vector<Rgba> out = px_;
    // Each clear pixel looks back by (dx, dy) for an opaque one, so negative offsets cast the
    // shadow up or left.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (px_[index(x, y)].a == 0 && opaqueAt(x - dx, y - dy))
                out[index(x, y)] = c;
    px_ = std::move(out);
}

void Canvas::fade(float alpha) {
    for (Rgba& p : px_)
        p.a = clampByte(p.a * alpha);
}

Canvas Canvas::scaled(int factor) const {
    Canvas out(w_ * factor, h_ * factor);
    // Integer division repeats each source pixel as a factor x factor block, keeping edges hard.
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x)
            out.px_[out.index(x, y)] = px_[index(x / factor, y / factor)];
    return out;
}

Canvas Canvas::flippedX() const {
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            out.px_[out.index(w_ - 1 - x, y)] = px_[index(x, y)];
    return out;
}

Canvas Canvas::rotatedClockwise() const {
    Canvas out(h_, w_);
    // Row y becomes column h_ - 1 - y: in a 3 x 2 picture (0,0) goes to (1,0) and (2,1) to (0,2).
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            out.px_[out.index(h_ - 1 - y, x)] = px_[index(x, y)];
    return out;
}

Canvas Canvas::cropped(PixelRect r) const {
    Canvas out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            out.px_[out.index(x, y)] = get(r.x + x, r.y + y);
    return out;
}

PixelRect Canvas::opaqueBounds() const {
    // Starts inside out so that the first opaque pixel sets all four limits; x1 still at -1 means
    // none was found.
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (px_[index(x, y)].a == 0)
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0)
        return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace art

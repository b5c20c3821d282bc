#include "engine/render/QuadClipping.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

struct Point {
    double x, y;
};

// Sutherland-Hodgman against one side of the target: keeps the points with inside(p) >= 0. A
// point made on the side is put on it exactly (`onSide` sets the coordinate of the side).
template <class Inside, class OnSide>
int clipSide(const Point* in, int n, Point* out, Inside inside, OnSide onSide) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Point a = in[i], b = in[(i + 1) % n];
        const double da = inside(a), db = inside(b);
        if (da >= 0)
            out[m++] = a;
        if ((da >= 0) != (db >= 0)) {
            const double t = da / (da - db);
            Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            onSide(p);
            out[m++] = p;
        }
    }
    return m;
}

uint8_t channel(double v) {
    return uint8_t(std::clamp(std::lround(v), 0l, 255l));
}

}  // namespace

QuadReach quadReach(const Vertex q[4], const Rect& target) {
    float minX = q[0].position.x, maxX = minX, minY = q[0].position.y, maxY = minY;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = q[i].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return QuadReach::Off;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const float w = target.size.width, h = target.size.height;
    if (maxX <= target.minX() || minX >= target.maxX() || maxY <= target.minY() ||
        minY >= target.maxY())
        return QuadReach::Off;
    if (minX >= target.minX() - w && maxX <= target.maxX() + w && minY >= target.minY() - h &&
        maxY <= target.maxY() + h)
        return QuadReach::Near;
    return QuadReach::Distant;
}

int clipQuad(const Vertex q[4], const Rect& target, Vertex out[kMaxClippedQuads * 4]) {
    // The quad's own coordinates: p = o + s * u + t * v, with u along its bottom edge and v
    // along its left edge; every attribute is affine in (s, t).
    const Point o{q[0].position.x, q[0].position.y};
    const Point u{q[1].position.x - o.x, q[1].position.y - o.y};
    const Point v{q[3].position.x - o.x, q[3].position.y - o.y};
    const double det = u.x * v.y - u.y * v.x;
    if (!std::isfinite(det) || det == 0)
        return 0;

    // Eight points at most: four sides each add one to a convex polygon.
    Point a[8], b[8];
    int n = 4;
    for (int i = 0; i < 4; ++i)
        a[i] = {q[i].position.x, q[i].position.y};
    const double x0 = target.minX(), x1 = target.maxX(), y0 = target.minY(), y1 = target.maxY();
    n = clipSide(
        a, n, b, [&](Point p) { return p.x - x0; }, [&](Point& p) { p.x = x0; });
    n = clipSide(
        b, n, a, [&](Point p) { return x1 - p.x; }, [&](Point& p) { p.x = x1; });
    n = clipSide(
        a, n, b, [&](Point p) { return p.y - y0; }, [&](Point& p) { p.y = y0; });
    n = clipSide(
        b, n, a, [&](Point p) { return y1 - p.y; }, [&](Point& p) { p.y = y1; });
    if (n < 3)
        return 0;

    auto vertexAt = [&](Point p) {
        const double dx = p.x - o.x, dy = p.y - o.y;
        const double s = (dx * v.y - dy * v.x) / det, t = (u.x * dy - u.y * dx) / det;
        auto mix = [&](double c0, double c1, double c3) {
            return c0 + s * (c1 - c0) + t * (c3 - c0);
        };
        Vertex r;
        r.position = {float(p.x), float(p.y)};
        r.uv = {float(mix(q[0].uv.x, q[1].uv.x, q[3].uv.x)),
                float(mix(q[0].uv.y, q[1].uv.y, q[3].uv.y))};
        r.color = {channel(mix(q[0].color.r, q[1].color.r, q[3].color.r)),
                   channel(mix(q[0].color.g, q[1].color.g, q[3].color.g)),
                   channel(mix(q[0].color.b, q[1].color.b, q[3].color.b)),
                   channel(mix(q[0].color.a, q[1].color.a, q[3].color.a))};
        return r;
    };
    // A fan of triangles around the first point, each a quad repeating its last corner. Never an
    // upright rectangle: SDL's software renderer would copy such a quad as whole texels, and the
    // part of a giant shown may be a sliver of one texel.
    int quads = 0;
    for (int i = 1; i + 1 < n; ++i) {
        Vertex* w = out + quads * 4;
        w[0] = vertexAt(a[0]);
        w[1] = vertexAt(a[i]);
        w[2] = w[3] = vertexAt(a[i + 1]);
        ++quads;
    }
    return quads;
}

}  // namespace eng

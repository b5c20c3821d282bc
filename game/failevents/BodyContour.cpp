/*
 * Checks a polygon in steps that build on each other: finite coordinates before distances,
 * distinct points before edge directions, and a known winding before the turn test. The first
 * failure sets the reason and returns an empty list; on success `why` is left as it was.
 */
#include "game/failevents/BodyContour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Shoelace sum, positive for counter-clockwise points. The square (0,0), (1,0), (1,1), (0,1) gives
// 0 + 1 + 1 + 0 = 2, twice its area.
double twiceSignedArea(const std::vector<eng::Vec2>& p) {
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const eng::Vec2& a = p[i];
        const eng::Vec2& b = p[(i + 1) % p.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return twice;
}

}  // namespace

std::vector<eng::Vec2> BodyContour::checked(std::vector<eng::Vec2> points, std::string& why) {
    const size_t n = points.size();
    if (n < kMinVertices || n > kMaxVertices) {
        why = std::to_string(n) + " points";
        return {};
    }
    for (const eng::Vec2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            why = "a point that is not a number";
            return {};
        }
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const double dx = double(points[i].x) - points[j].x;
            const double dy = double(points[i].y) - points[j].y;
            if (dx * dx + dy * dy < double(kWeldDistance) * kWeldDistance) {
                why = "two points in one place";
                return {};
            }
        }
    }
    const double twice = twiceSignedArea(points);
    if (std::abs(twice) / 2 < kMinArea) {
        why = "no area";
        return {};
    }
    if (twice < 0)
        std::reverse(points.begin(), points.end());
    // Convex and simple: no right turn anywhere, and the turns add up to exactly one round.
    double turning = 0;
    for (size_t i = 0; i < n; ++i) {
        const eng::Vec2& a = points[i];
        const eng::Vec2& b = points[(i + 1) % n];
        const eng::Vec2& c = points[(i + 2) % n];
        const double ux = double(b.x) - a.x, uy = double(b.y) - a.y;
        const double vx = double(c.x) - b.x, vy = double(c.y) - b.y;
        const double cross = ux * vy - uy * vx;
        // Comparing against the product of the edge lengths makes the tolerance a limit on the
        // sine of the turn, so it works alike for tiny and large polygons.
        const double scale = std::hypot(ux, uy) * std::hypot(vx, vy);
        if (cross < -1e-6 * scale) {
            why = "not convex";
            return {};
        }
        turning += std::atan2(cross, ux * vx + uy * vy);
    }
    // A five-pointed star drawn in one stroke turns left at every corner but goes round twice, 4
    // pi, so only this sum rejects it.
    if (std::abs(turning - 2 * std::numbers::pi) > 1e-3) {
        why = "not convex";
        return {};
    }
    return points;
}

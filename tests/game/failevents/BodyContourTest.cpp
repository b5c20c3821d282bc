/*
 * Runs candidate body outlines through the contour check. A usable outline must come back with the
 * same number of points in counter-clockwise order; a rejected one comes back empty with the
 * reason in a string.
 */
#include "game/failevents/BodyContour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Points = std::vector<eng::Vec2>;

Points square(float s) {
    return {{0, 0}, {s, 0}, {s, s}, {0, s}};
}

Points reversed(Points p) {
    return {p.rbegin(), p.rend()};
}

TEST(BodyContour, AcceptsConvexPolygonsInEitherWindingAndRejectsTheRest) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Points nine;
    // Steps of 0.698 radians, about 40 degrees, place nine points round a circle, so the shape is
    // convex and only the count can reject it.
    for (int i = 0; i < 9; ++i)
        nine.push_back({std::cos(i * 0.698f), std::sin(i * 0.698f)});
    // Steps of 144 degrees turn the same way at every corner but go round twice, so looking only
    // at the sign of the turns would let the star through.
    Points pentagram;
    for (int i = 0; i < 5; ++i)
        pentagram.push_back({std::cos(i * 4 * 3.14159265f / 5), std::sin(i * 4 * 3.14159265f / 5)});
    struct Case {
        const char* what;
        Points points;
        bool usable;
        const char* why;
    };
    // The crossed bow is reported as having no area because its cross products, -1 and 1, cancel.
    // Points 0.001 apart already count as one place.
    const Case cases[] = {
        {"counter-clockwise square", square(1), true, ""},
        {"clockwise square", reversed(square(1)), true, ""},
        {"a midpoint on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, true, ""},
        {"eight points",
         {{1, 0},
          {0.7f, 0.7f},
          {0, 1},
          {-0.7f, 0.7f},
          {-1, 0},
          {-0.7f, -0.7f},
          {0, -1},
          {0.7f, -0.7f}},
         true,
         ""},
        {"two points", {{0, 0}, {1, 0}}, false, "2 points"},
        {"nine points", nine, false, "9 points"},
        {"concave arrow", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, false, "not convex"},
        {"concave, clockwise", reversed({{0, 0}, {2, 1}, {0, 2}, {1, 1}}), false, "not convex"},
        {"self-crossing star", pentagram, false, "not convex"},
        {"all on one line", {{0, 0}, {1, 0}, {2, 0}}, false, "no area"},
        {"crossed bow", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, "no area"},
        {"a doubled point",
         {{0, 0}, {1, 0}, {1, 0.001f}, {1, 1}, {0, 1}},
         false,
         "two points in one place"},
        {"a point that is not a number",
         {{0, 0}, {1, 0}, {nan, 1}},
         false,
         "a point that is not a number"},
        {"a sliver", {{0, 0}, {1, 0}, {0.5f, 0.000001f}}, false, "no area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const Points out = BodyContour::checked(c.points, why);
        EXPECT_EQ(!out.empty(), c.usable);
        if (!c.usable) {
            EXPECT_EQ(why, c.why);
            continue;
        }
        ASSERT_EQ(out.size(), c.points.size());
        // Sums the cross products of neighbouring points, which is twice the signed area: the unit
        // square gives 2, and its clockwise order would give -2. A positive sum therefore shows
        // that clockwise input was turned round.
        double twice = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const eng::Vec2& a = out[i];
            const eng::Vec2& b = out[(i + 1) % out.size()];
            twice += double(a.x) * b.y - double(b.x) * a.y;
        }
        EXPECT_GT(twice, 0);
    }
}

}  // namespace

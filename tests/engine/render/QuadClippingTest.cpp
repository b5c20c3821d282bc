#include "engine/render/QuadClipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using eng::QuadReach;
using eng::Vertex;

// An upright quad from (x0, y0) to (x1, y1) showing the whole picture, white.
void rect(Vertex q[4], float x0, float y0, float x1, float y1) {
    q[0] = {{x0, y0}, {0, 1}, {}};
    q[1] = {{x1, y0}, {1, 1}, {}};
    q[2] = {{x1, y1}, {1, 0}, {}};
    q[3] = {{x0, y1}, {0, 0}, {}};
}

// Twice the signed area of a quad made by clipQuad (a triangle repeats its last corner).
double area(const Vertex* q) {
    double a = 0;
    for (int i = 0; i < 4; ++i) {
        const eng::Vec2 p = q[i].position, n = q[(i + 1) % 4].position;
        a += double(p.x) * n.y - double(n.x) * p.y;
    }
    return a / 2;
}

const eng::Rect kTarget(0, 0, 640, 960);

TEST(QuadClipping, QuadsNearTheTargetPassOffOnesAreDroppedDistantOnesCut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        QuadReach reach;
    };
    const Case cases[] = {
        {"inside", 10, 10, 100, 100, QuadReach::Near},
        {"filling the target and its size again around it", -640, -960, 1280, 1920,
         QuadReach::Near},
        {"left of it", -100, 10, 0, 100, QuadReach::Off},
        {"above it", 10, 960, 100, 2000, QuadReach::Off},
        {"far away", 1e9f, 1e9f, 2e9f, 2e9f, QuadReach::Off},
        {"a corner that is no number", nan, 0, 100, 100, QuadReach::Off},
        {"a sliver of a giant", -1e7f, -1e7f, 1, 1, QuadReach::Distant},
        {"a giant over all of it", -1e12f, -1e12f, 1e12f, 1e12f, QuadReach::Distant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vertex q[4];
        rect(q, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(eng::quadReach(q, kTarget), c.reach);
    }
}

TEST(QuadClipping, AnUprightGiantBecomesTheTargetShowingTheSameTexels) {
    // 2 x 2e6 points wide, its middle at x 320: the target shows texture u 0.49992 .. 0.50008.
    Vertex q[4];
    rect(q, 320 - 1e6f, 480 - 1e6f, 320 + 1e6f, 480 + 1e6f);
    Vertex out[eng::kMaxClippedQuads * 4];
    ASSERT_EQ(eng::clipQuad(q, kTarget, out), 2);
    float minU = 1, maxU = 0;
    for (int i = 0; i < 8; ++i) {
        const eng::Vec2 p = out[i].position;
        EXPECT_TRUE((p.x == 0 || p.x == 640) && (p.y == 0 || p.y == 960)) << p.x << ", " << p.y;
        // u follows x, v runs from the top down.
        EXPECT_NEAR(out[i].uv.x, 0.5 + (p.x - 320) / 2e6, 1e-6);
        EXPECT_NEAR(out[i].uv.y, 0.5 - (p.y - 480) / 2e6, 1e-6);
        minU = std::min(minU, out[i].uv.x);
        maxU = std::max(maxU, out[i].uv.x);
    }
    EXPECT_LT(minU, 0.5f);
    EXPECT_GT(maxU, 0.5f);
    EXPECT_NEAR(std::fabs(area(out)) + std::fabs(area(out + 4)), 640.0 * 960.0, 1e-3);
}

TEST(QuadClipping, ATurnedGiantIsCutIntoPiecesCoveringExactlyTheTarget) {
    // A square of 1e7 points turned 30 degrees, its centre on the target's lower left corner:
    // the target lies wholly inside it.
    const double c = std::cos(0.5236), s = std::sin(0.5236), h = 5e6;
    Vertex q[4];
    const double corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i][0], y = corners[i][1];
        q[i] = {{float(x * c - y * s), float(x * s + y * c)},
                {float(i == 1 || i == 2), float(i < 2)},
                {200, 100, 50, 255}};
    }
    Vertex out[eng::kMaxClippedQuads * 4];
    const int n = eng::clipQuad(q, kTarget, out);
    ASSERT_GE(n, 1);
    double covered = 0;
    for (int k = 0; k < n; ++k) {
        covered += std::fabs(area(out + 4 * k));
        for (int i = 0; i < 4; ++i) {
            const Vertex& v = out[4 * k + i];
            EXPECT_TRUE(kTarget.containsPoint(v.position)) << v.position.x << ", " << v.position.y;
            EXPECT_EQ(v.color, (eng::Color4{200, 100, 50, 255}));
            // Near the square's centre the texture is near its middle.
            EXPECT_NEAR(v.uv.x, 0.5, 1e-3);
            EXPECT_NEAR(v.uv.y, 0.5, 1e-3);
        }
    }
    EXPECT_NEAR(covered, 640.0 * 960.0, 1.0);
}

}  // namespace

#include "engine/armature/TweenEasing.h"

#include <gtest/gtest.h>

#include <vector>

using eng::tweenEase;

namespace {

struct EaseCase {
    int code;
    float t;
    float expected;
    std::vector<float> params = {};
};

TEST(TweenEasingTest, EditorCodesGiveTheirCurves) {
    // Worked out by hand from each curve's formula.
    const EaseCase cases[] = {
        {0, 0.3f, 0.3f},
        {1, 0.5f, 0.292893f},    // 1 - cos(pi/4)
        {2, 0.5f, 0.707107f},    // sin(pi/4)
        {3, 0.25f, 0.146447f},   // (1 - cos(pi/4)) / 2
        {4, 0.5f, 0.25f},        // t^2
        {5, 0.5f, 0.75f},        // t(2 - t)
        {6, 0.25f, 0.125f},      // 2t^2
        {6, 0.75f, 0.875f},      // 1 - 2(1-t)^2
        {7, 0.5f, 0.125f},       // t^3
        {8, 0.5f, 0.875f},       // 1 - (1-t)^3
        {9, 0.25f, 0.0625f},     // 4t^3
        {9, 0.75f, 0.9375f},     // 1 - 4(1-t)^3
        {10, 0.5f, 0.0625f},     // t^4
        {11, 0.5f, 0.9375f},     // 1 - (1-t)^4
        {12, 0.25f, 0.03125f},   // 8t^4
        {13, 0.5f, 0.03125f},    // t^5
        {14, 0.5f, 0.96875f},    // 1 - (1-t)^5
        {15, 0.25f, 0.015625f},  // 16t^5
        {16, 0.5f, 0.03125f},    // 2^(10(t-1))
        {17, 0.5f, 0.96875f},    // 1 - 2^(-10t)
        {18, 0.25f, 0.015625f},  // 2^(10(2t-1)) / 2
        {18, 0.75f, 0.984375f},  // 1 - 2^(-10(2t-1)) / 2
        {19, 0.5f, 0.133975f},   // 1 - sqrt(0.75)
        {20, 0.5f, 0.866025f},   // sqrt(0.75)
        {21, 0.25f, 0.066987f},  // (1 - sqrt(0.75)) / 2
        {22, 0.5f, -0.015625f},  // -2^-5 sin(-0.575 * 2pi / 0.3)
        {23, 0.5f, 1.015625f},   // 2^-5 sin(0.425 * 2pi / 0.3) + 1
        {24, 0.25f, -0.0078125f},
        {23, 0.5f, 0.96875f, {0.5f}},  // period 0.5: 2^-5 sin(0.375 * 2pi / 0.5) + 1
        {25, 0.5f, -0.0876975f},       // t^2 ((s+1)t - s), s = 1.70158
        {26, 0.5f, 1.0876975f},
        {27, 0.25f, -0.0996818f},  // s' = 1.525 s
        {28, 0.5f, 0.234375f},     // 1 - out(0.5)
        {29, 0.5f, 0.765625f},     // 7.5625 (t - 1.5/2.75)^2 + 0.75
        {29, 0.9f, 0.988125f},     // 7.5625 (t - 2.25/2.75)^2 + 0.9375
        {30, 0.25f, 0.1171875f},   // (1 - out(0.5)) / 2
        // The custom curve uses the y values only: 3(0.25)(0.5) + 3(0.25)(0.5) + 0.125.
        {-1, 0.5f, 0.875f, {9, 0, 7, 1, -3, 1, 5, 1}},
        {-1, 0.5f, 0.5f},  // without its parameters: linear
        {10000, 0.4f, 0.4f},
        {31, 0.4f, 0.4f},
        {-7, 0.4f, 0.4f},
        {4, 1.5f, 1.0f},  // t is clamped
        {4, -1.0f, 0.0f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " at " << c.t);
        EXPECT_NEAR(tweenEase(c.code, c.t, c.params), c.expected, 1e-5f);
    }
}

TEST(TweenEasingTest, EveryCodeStartsAtZeroAndEndsAtOne) {
    for (int code = 0; code <= 30; ++code) {
        SCOPED_TRACE(code);
        EXPECT_NEAR(tweenEase(code, 0), 0, 1e-6f);
        EXPECT_NEAR(tweenEase(code, 1), 1, 1e-6f);
    }
}

}  // namespace

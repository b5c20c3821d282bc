/*
 * Turns linear progress into eased progress. tweenEase sanitizes t, runs ease in double precision
 * and narrows the result; ease selects the formula and leans on helpers for the bounce, the
 * elastic period and the custom curve. The input is clamped but the output is not: back, elastic
 * and custom curves can leave 0..1, so callers must cope with overshoot.
 */
#include "engine/armature/TweenEasing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kDefaultElasticPeriod = 0.3;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. At t = 1/2.75 the first
// gives 7.5625 / 2.75^2 = 1 and the second 0.25 + 0.75 = 1, so changing one constant alone opens a
// jump.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75)
        return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

// The period is a divisor in the elastic formulas, so zero, negative and non-finite values fall
// back to the default.
double elasticPeriod(std::span<const float> params) {
    if (!params.empty() && std::isfinite(params[0]) && params[0] > 0)
        return params[0];
    return kDefaultElasticPeriod;
}

double customCurve(double t, std::span<const float> params) {
    if (params.size() < 8)
        return t;
    // Only the y values shape the curve; the x values are not used.
    double y0 = params[1], y1 = params[3], y2 = params[5], y3 = params[7];
    double u = 1 - t;
    // A cubic Bezier polynomial in y: values 0, 0, 1, 1 give 0.375 + 0.125 = 0.5 at t = 0.5. The
    // curve starts at y0 and ends at y3, which need not be 0 and 1.
    return y0 * u * u * u + 3 * y1 * t * u * u + 3 * y2 * t * t * u + y3 * t * t * t;
}

double ease(int code, double t, std::span<const float> params) {
    using namespace easing;
    switch (code) {
        case kCustomCurve:
            return customCurve(t, params);
        case kSineIn:
            return 1 - std::cos(t * kPi / 2);
        case kSineOut:
            return std::sin(t * kPi / 2);
        case kSineInOut:
            return (1 - std::cos(kPi * t)) / 2;
        case kQuadIn:
            return t * t;
        case kQuadOut:
            return t * (2 - t);
        case kQuadInOut:
            // The in-out forms join a half-size "in" curve to its mirrored copy; both halves reach
            // 0.5 at t = 0.5.
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case kCubicIn:
            return t * t * t;
        case kCubicOut:
            return 1 - std::pow(1 - t, 3);
        case kCubicInOut:
            return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3);
        case kQuartIn:
            return std::pow(t, 4);
        case kQuartOut:
            return 1 - std::pow(1 - t, 4);
        case kQuartInOut:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(1 - t, 4);
        case kQuintIn:
            return std::pow(t, 5);
        case kQuintOut:
            return 1 - std::pow(1 - t, 5);
        case kQuintInOut:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - 16 * std::pow(1 - t, 5);
        case kExpoIn:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the endpoint is returned
            // exactly. kExpoOut does the same at t = 1.
            return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
        case kExpoOut:
            return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case kExpoInOut:
            if (t == 0 || t == 1)
                return t;
            return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1))
                           : 1 - 0.5 * std::pow(2, -10 * (2 * t - 1));
        case kCircIn:
            return 1 - std::sqrt(1 - t * t);
        case kCircOut:
            return std::sqrt(1 - (1 - t) * (1 - t));
        case kCircInOut:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t))) / 2;
        case kElasticIn: {
            if (t == 0 || t == 1)
                return t;
            double p = elasticPeriod(params);
            // The p / 4 shift puts the sine at -1 when t reaches 1, so the curve arrives at 1 for
            // whatever period is used.
            return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - p / 4) * 2 * kPi / p);
        }
        case kElasticOut: {
            if (t == 0 || t == 1)
                return t;
            double p = elasticPeriod(params);
            return std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
        }
        case kElasticInOut: {
            if (t == 0 || t == 1)
                return t;
            double p = elasticPeriod(params);
            // s runs from -1 to 1, and both branches give 0.5 at s = 0, where wave is -1.
            double s = 2 * t - 1;
            double wave = std::sin((s - p / 4) * 2 * kPi / p);
            return s < 0 ? -0.5 * std::pow(2, 10 * s) * wave
                         : 0.5 * std::pow(2, -10 * s) * wave + 1;
        }
        case kBackIn:
            // Negative until t passes about 0.63: at t = 0.5 it is roughly -0.088, the pull back
            // before the move.
            return t * t * ((kBack + 1) * t - kBack);
        case kBackOut: {
            double v = t - 1;
            return v * v * ((kBack + 1) * v + kBack) + 1;
        }
        case kBackInOut: {
            // Each half is scaled by 0.5, which would halve the overshoot; the larger constant
            // keeps it near 10 percent, as in kBackIn.
            double s = kBack * 1.525;
            if (t < 0.5) {
                double u = 2 * t;
                return 0.5 * u * u * ((s + 1) * u - s);
            }
            double v = 2 * t - 2;
            return 0.5 * (v * v * ((s + 1) * v + s) + 2);
        }
        case kBounceIn:
            // "In" is "out" run backwards and flipped, so both share one set of constants.
            return 1 - bounceOut(1 - t);
        case kBounceOut:
            return bounceOut(t);
        case kBounceInOut:
            return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
        default:
            return t;
    }
}

}  // namespace

float tweenEase(int code, float t, std::span<const float> params) {
    // std::clamp lets NaN through because its comparisons are false, so NaN is turned into 0
    // first.
    double clamped = std::isnan(t) ? 0.0 : std::clamp(double(t), 0.0, 1.0);
    return float(ease(code, clamped, params));
}

}  // namespace eng

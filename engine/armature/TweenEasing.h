#pragma once

#include <span>

namespace eng {

// The editor's easing codes (a key's or a movement's "twE").
namespace easing {
constexpr int kCustomCurve = -1;  // cubic curve in y only, from the key's eight parameters
constexpr int kLinear = 0;
constexpr int kSineIn = 1, kSineOut = 2, kSineInOut = 3;
constexpr int kQuadIn = 4, kQuadOut = 5, kQuadInOut = 6;
constexpr int kCubicIn = 7, kCubicOut = 8, kCubicInOut = 9;
constexpr int kQuartIn = 10, kQuartOut = 11, kQuartInOut = 12;
constexpr int kQuintIn = 13, kQuintOut = 14, kQuintInOut = 15;
constexpr int kExpoIn = 16, kExpoOut = 17, kExpoInOut = 18;
constexpr int kCircIn = 19, kCircOut = 20, kCircInOut = 21;
constexpr int kElasticIn = 22, kElasticOut = 23, kElasticInOut = 24;
constexpr int kBackIn = 25, kBackOut = 26, kBackInOut = 27;
constexpr int kBounceIn = 28, kBounceOut = 29, kBounceInOut = 30;
// On a key: the segment holds the key's values. As a movement's easing it is linear.
constexpr int kNoTween = 10000;
}  // namespace easing

// Eased progress of `code` at t (clamped to 0..1). `params` are the key's easing parameters:
// (x0, y0, x1, y1, x2, y2, x3, y3) for the custom curve (linear without all eight), the period
// for the elastic codes (0.3 without one). Unknown codes, and kNoTween, are linear.
float tweenEase(int code, float t, std::span<const float> params = {});

}  // namespace eng

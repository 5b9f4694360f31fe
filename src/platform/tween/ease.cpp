/*
 * Maps linear progress to eased progress through one switch over closed formulas. The polynomial
 * curves share small helpers that take the exponent, and the three bounce curves are all folded
 * out of one. Both ends are settled before the switch, so apart from NaN the formulas see only t
 * strictly between 0 and 1 and need not hit 0 or 1 exactly themselves. Nothing is stored between
 * calls.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace nestling {
namespace {

constexpr float kPi = 3.14159265358979f;
// Overshoot of the Back curves (about 10 %), and the larger one of InOutBack.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Periods of the Elastic curves: a third of the way for In and Out, 4.5ths for InOut.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of equal steepness, since n is d squared (2.75 * 2.75 = 7.5625). Each later one
// is shifted to its own low point and lifted so that neighbours meet at 1: at t = 2 / d the second
// gives 0.25 + 0.75 and the third 0.0625 + 0.9375. Changing one constant alone breaks these joins.
float out_bounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Needs n of at least 1; a smaller n would still return t.
float power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

// In, Out and InOut of the polynomial curves t^n.
float in_pow(float t, int n) { return power(t, n); }
float out_pow(float t, int n) { return 1.0f - power(1.0f - t, n); }
float in_out_pow(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 3 that is 4 * 0.125.
    // The second half is the same curve mirrored, its base running from 1 down to 0.
    return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1.0f - power(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float ease(Ease curve, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (curve) {
        case Ease::Linear:
            return t;

        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;

        case Ease::InQuad:
            return in_pow(t, 2);
        case Ease::OutQuad:
            return out_pow(t, 2);
        case Ease::InOutQuad:
            return in_out_pow(t, 2);
        case Ease::InCubic:
            return in_pow(t, 3);
        case Ease::OutCubic:
            return out_pow(t, 3);
        case Ease::InOutCubic:
            return in_out_pow(t, 3);
        case Ease::InQuart:
            return in_pow(t, 4);
        case Ease::OutQuart:
            return out_pow(t, 4);
        case Ease::InOutQuart:
            return in_out_pow(t, 4);
        case Ease::InQuint:
            return in_pow(t, 5);
        case Ease::OutQuint:
            return out_pow(t, 5);
        case Ease::InOutQuint:
            return in_out_pow(t, 5);

        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;

        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: {
            const float u = 2.0f * t;
            const float v = -2.0f * t + 2.0f;
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - u * u)) / 2.0f
                            : (std::sqrt(1.0f - v * v) + 1.0f) / 2.0f;
        }

        case Ease::InBack:
            // Dips below 0 first: at t = 0.5 this is about 0.338 - 0.425 = -0.088.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            const float v = 2.0f * t - 2.0f;
            return t < 0.5f ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                            : (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
        }

        case Ease::InElastic:
            // At t = 1 the sine's angle is -0.75 * kElastic, a quarter turn back, so the sine is
            // -1 and the leading minus brings the curve to 1.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic: {
            const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                            : (std::exp2(-20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
        }

        case Ease::InBounce:
            return 1.0f - out_bounce(1.0f - t);
        case Ease::OutBounce:
            return out_bounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - out_bounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + out_bounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then runs as linear.
    return t;
}

}  // namespace nestling

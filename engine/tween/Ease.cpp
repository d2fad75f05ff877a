/*
 * Maps progress to eased progress by a switch over the ease kinds. Easing::Evaluate computes the
 * sine, exponential, circular and back shapes inline and hands the power, bounce, elastic and
 * flash families to the helpers above it. The optional parameters are read per family, with NaN
 * standing for "not given". No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float BACK_DEFAULT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_PERIOD_INOUT = 0.45f;

float Pow(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) { return Pow(t, n); }
// The In curve turned about the centre: t = 0.25 with n = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPow(float t, int n) { return 1.f - Pow(1.f - t, n); }
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, 4 * 0.125 = 0.5.
    if (t < 0.5f) return Pow(2.f, n - 1) * Pow(t, n);
    return 1.f - Pow(-2.f * t + 2.f, n) * 0.5f;
}

// Four parabolas joined where they reach 1. N is D squared, so the first gets to 1 at t = 1 / D;
// each later one is shifted to its own low point and lifted by that point's height, so the second
// dips to 0.75 at t = 1.5 / D.
float BounceOut(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.f / D) return N * t * t;
    if (t < 2.f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    // At t = 1 the remaining 0.125 / D squares to 0.015625 after scaling by N, which brings the
    // sum to exactly 1 on paper.
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

// Elastic: a decaying sine; amplitude below 1 is raised to 1 (it would not reach the end values).
float ElasticPhase(float amplitude, float period) {
    // asin(1) is a quarter turn, so amplitude 1 gives period / 4; below 1 the asin argument would
    // leave its domain. Amplitude 2 gives period / 12.
    if (amplitude <= 1.f) return period / 4.f;
    return period / (2.f * PI) * std::asin(1.f / amplitude);
}

float ElasticIn(float t, float a, float p) {
    // The ends are pinned because the decay leaves a factor of 2^-10, about 0.001, at the far end
    // instead of zero.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    a = std::max(a, 1.f);
    const float s = ElasticPhase(a, p);
    const float u = t - 1.f;
    // The phase s makes the sine term equal 1 / a at u = 0, so the curve arrives at 1 for any
    // amplitude.
    return -(a * std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * PI / p));
}

float ElasticOut(float t, float a, float p) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    a = std::max(a, 1.f);
    const float s = ElasticPhase(a, p);
    return a * std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * PI / p) + 1.f;
}

float ElasticInOut(float t, float a, float p) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    a = std::max(a, 1.f);
    const float s = ElasticPhase(a, p);
    // u runs from -1 to 1. Each side is a half-height elastic, and both give 0.5 at u = 0.
    const float u = 2.f * t - 1.f;
    if (u < 0.f) return -0.5f * (a * std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * PI / p));
    return a * std::pow(2.f, -10.f * u) * std::sin((u - s) * 2.f * PI / p) * 0.5f + 1.f;
}

// Flash: n passes between 0 and 1 (even passes go up, odd ones come back); each pass shaped by
// `shape` (0 linear, 1 in, 2 out, 3 in-out).
float FlashEase(float t, float overshoot, int shape) {
    // NaN is tested first because lround has no defined result for it. Halves round away from
    // zero, so 2.5 gives 3 passes, and values below 1 give one.
    const int n = std::isnan(overshoot) ? 1 : std::max(1, static_cast<int>(std::lround(overshoot)));
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return (n % 2 == 1) ? 1.f : 0.f;
    const float scaled = t * static_cast<float>(n);
    // For t just under 1 the float product can round up to n, which would start a pass too many.
    const int pass = std::min(n - 1, static_cast<int>(scaled));
    float u = scaled - static_cast<float>(pass);
    switch (shape) {
        case 1: u = u * u; break;
        case 2: u = 1.f - (1.f - u) * (1.f - u); break;
        case 3: u = InOutPow(u, 2); break;
        default: break;
    }
    // The shape is applied before mirroring, so neighbouring passes meet without a jump. With
    // shape 1, n = 2 and t = 0.75, u goes from 0.5 to 0.25 and the result is 0.75.
    return (pass % 2 == 0) ? u : 1.f - u;
}

// NaN does not compare equal even to itself, so the default has to be recognised with isnan.
float Param(float value, float fallback) { return std::isnan(value) ? fallback : value; }

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear: return t;

        case Ease::InSine: return 1.f - std::cos(t * PI * 0.5f);
        case Ease::OutSine: return std::sin(t * PI * 0.5f);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1.f) * 0.5f;

        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);

        // The end values are set explicitly, since 2^-10 at t = 0 would start the curve at about
        // 0.001.
        case Ease::InExpo: return t <= 0.f ? 0.f : (t >= 1.f ? 1.f : std::pow(2.f, 10.f * t - 10.f));
        case Ease::OutExpo: return t >= 1.f ? 1.f : (t <= 0.f ? 0.f : 1.f - std::pow(2.f, -10.f * t));
        case Ease::InOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) * 0.5f : (2.f - std::pow(2.f, -20.f * t + 10.f)) * 0.5f;

        // The max keeps a t slightly beyond 1 from giving sqrt a negative argument and returning
        // NaN.
        case Ease::InCirc: return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.f, 1.f - (t - 1.f) * (t - 1.f)));
        case Ease::InOutCirc:
            if (t < 0.5f) return (1.f - std::sqrt(std::max(0.f, 1.f - 4.f * t * t))) * 0.5f;
            return (std::sqrt(std::max(0.f, 1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f))) + 1.f) * 0.5f;

        case Ease::InElastic: return ElasticIn(t, Param(overshootOrAmplitude, 1.f), Param(period, ELASTIC_PERIOD));
        case Ease::OutElastic: return ElasticOut(t, Param(overshootOrAmplitude, 1.f), Param(period, ELASTIC_PERIOD));
        case Ease::InOutElastic:
            return ElasticInOut(t, Param(overshootOrAmplitude, 1.f), Param(period, ELASTIC_PERIOD_INOUT));

        case Ease::InBack: {
            const float s = Param(overshootOrAmplitude, BACK_DEFAULT);
            // The result is negative while t < s / (s + 1), about 0.63 with the default; at t = 1
            // the terms leave (s + 1) - s = 1.
            return (s + 1.f) * t * t * t - s * t * t;
        }
        case Ease::OutBack: {
            const float s = Param(overshootOrAmplitude, BACK_DEFAULT);
            const float u = t - 1.f;
            return 1.f + (s + 1.f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot. The larger s
            // makes up for it: with the default, the dip stays near 0.1, as for InBack.
            const float s = Param(overshootOrAmplitude, BACK_DEFAULT) * 1.525f;
            if (t < 0.5f) {
                const float u = 2.f * t;
                return u * u * ((s + 1.f) * u - s) * 0.5f;
            }
            const float u = 2.f * t - 2.f;
            return (u * u * ((s + 1.f) * u + s) + 2.f) * 0.5f;
        }

        // OutBounce reversed in both time and value, so the small bounces come first.
        case Ease::InBounce: return 1.f - BounceOut(1.f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height, and they join at 0.5.
            return t < 0.5f ? (1.f - BounceOut(1.f - 2.f * t)) * 0.5f : (1.f + BounceOut(2.f * t - 1.f)) * 0.5f;

        case Ease::Flash: return FlashEase(t, overshootOrAmplitude, 0);
        case Ease::InFlash: return FlashEase(t, overshootOrAmplitude, 1);
        case Ease::OutFlash: return FlashEase(t, overshootOrAmplitude, 2);
        case Ease::InOutFlash: return FlashEase(t, overshootOrAmplitude, 3);
    }
    // Reached only for a number outside the enum, such as a bad stored integer, which then eases
    // linearly.
    return t;
}

const char* Easing::Name(Ease ease) {
    // With no default case, compilers can warn when a new ease lacks a name. The results are
    // string literals, so callers may keep the pointer and must not free it.
    switch (ease) {
        case Ease::Unset: return "Unset";
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
        case Ease::Flash: return "Flash";
        case Ease::InFlash: return "InFlash";
        case Ease::OutFlash: return "OutFlash";
        case Ease::InOutFlash: return "InOutFlash";
        case Ease::Custom: return "Custom";
    }
    return "?";
}

}  // namespace engine

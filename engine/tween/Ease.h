#pragma once
// [SECTION] Ease
// Easing functions: progress t in [0, 1] -> eased progress. Every ease maps 0 to 0 and 1 to 1, except
// the Flash family with an even flash count, which ends back at 0 (a blink). Back and Elastic
// overshoot outside [0, 1] on the way.
//
// Parameters (a NaN picks the ease's own default):
//   Back:    overshoot, default 1.70158 (larger overshoots further).
//   Elastic: amplitude (at least 1, default 1) and period (default 0.3; 0.45 for InOutElastic).
//   Flash:   overshoot is the number of flashes, rounded, at least 1 (default 1, a single pass).
//            Each flash runs from 0 to 1 or back; period is not used.

#include <cmath>
#include <limits>

namespace engine {

// Plain enum values so an editor list can store them as integers; never reorder, only append.
enum class Ease {
    Unset = 0,  // the manager's default ease (OutQuad unless changed)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Custom,  // an AnimationCurve set with Tween::SetEase(curve)
};

inline constexpr float EASE_DEFAULT_PARAM = std::numeric_limits<float>::quiet_NaN();

class Easing {
public:
    // Eased progress for t (not clamped: callers pass [0, 1]). Unset and Custom evaluate as Linear
    // here; the tween resolves them first.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = EASE_DEFAULT_PARAM,
                          float period = EASE_DEFAULT_PARAM);

    static const char* Name(Ease ease);  // "OutQuad"; "?" for an unknown value
};

}  // namespace engine

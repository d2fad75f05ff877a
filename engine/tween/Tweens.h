#pragma once
// [SECTION] Tweens
// Entry points that make tweens and sequences on TweenManager::Main(), and the by-target operations.
// Generic tweens read and write a value through a getter and a setter; the UI layer binds its
// widgets (colours, alphas, sizes, anchored positions) this way. Give such tweens a target
// (SetTarget(object)) so that they die with it and can be killed by it. TransformTweens has the
// shortcuts for transforms.

#include <functional>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager;

class Tweens {
public:
    template <class T>
    static constexpr bool IS_TWEENABLE = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                         std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                         std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;

    // [SECTION] Values
    // A value from its current value (read when the tween starts) to endValue in `duration` seconds.
    // T comes from endValue: float, int (rounded to the nearest), glm::vec2/3/4 (colours are vec4
    // r, g, b, a) or glm::quat (the shortest way).
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        static_assert(IS_TWEENABLE<T>, "Tweens::To takes float, int, glm::vec2/3/4 or glm::quat (write 1.f, not 1.0)");
        return MakeValue<T>(std::move(getter), std::move(setter), endValue, duration);
    }
    // The alpha of a colour only (r, g and b are read afresh at every step, so they may change).
    static Tween Fade(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, float alpha,
                      float duration);
    static Tween Colour(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
                        float duration);
    // A number from `from` to `to`, handed to onValue at every step; nothing is read.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    // Anything computed from the eased progress (0 to 1): `startup` runs once when the tween starts
    // (capture what you need), `apply` at every step.
    static Tween Custom(std::function<void()> startup, std::function<void(float)> apply, float duration);
    // The same with the plain progress (time over duration) as well: apply(eased, raw).
    static Tween CustomWithRaw(std::function<void()> startup, std::function<void(float, float)> apply,
                               float duration);

    // [SECTION] Sequences
    static Sequence NewSequence();

    // [SECTION] By target (see TweenManager)
    static int Kill(const void* targetKey, bool complete = false);
    static int Complete(const void* targetKey, bool withCallbacks = false);
    static bool IsTweening(const void* targetKey);
    // Objects (transforms, components) by their full address, as SetTarget(object) keys them.
    static int Kill(const Object* target, bool complete = false) { return Kill(TweenTarget::KeyOf(target), complete); }
    static int Complete(const Object* target, bool withCallbacks = false) {
        return Complete(TweenTarget::KeyOf(target), withCallbacks);
    }
    static bool IsTweening(const Object* target) { return IsTweening(TweenTarget::KeyOf(target)); }
    static int KillAll(bool complete = false);

    static TweenManager& Manager();

private:
    template <class T>
    static Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);
    static float CheckDuration(float duration);
};

}  // namespace engine

/*
 * Creates tween and sequence cores in the main manager, fills in their fields and returns handles
 * made of slot index and generation. Value tweens, fades, colours and virtual numbers all go
 * through MakeValue; Custom wraps its callback and goes through CustomWithRaw. The manager owns
 * every core, so the raw pointers here are used just long enough to set the core up. The by-target
 * calls pass straight on to the manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Negative, infinite and NaN durations become 0 with a warning, so -1 gives 0. The isfinite test
// is needed for NaN, which would pass the comparison with 0.
float Tweens::CheckDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0.f) {
        LOG_WARN("Tweens: duration ", duration, " is not valid; using 0");
        return 0.f;
    }
    return duration;
}

template <class T>
Tween Tweens::MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    TweenManager& manager = Manager();
    auto* core = manager.Create<TweenerCore<T>>();
    core->duration = CheckDuration(duration);
    core->endValue = endValue;
    if (!getter || !setter) {
        LOG_ERROR("Tweens::To: a getter and a setter are needed; the tween does nothing");
        core->getter = [] { return T{}; };
        core->setter = [](T) {};
    } else {
        core->getter = std::move(getter);
        core->setter = std::move(setter);
    }
    return Tween(&manager, core->index, core->generation);
}

// The body of MakeValue is visible in this file alone, while Tweens::To is instantiated wherever
// it is called. Each type in IS_TWEENABLE therefore needs a line here, or callers using it fail to
// link.
template Tween Tweens::MakeValue<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::MakeValue<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tweens::MakeValue<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                                            float);
template Tween Tweens::MakeValue<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                                            float);
template Tween Tweens::MakeValue<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                                            float);
template Tween Tweens::MakeValue<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>, glm::quat,
                                            float);

Tween Tweens::Fade(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, float alpha,
                   float duration) {
    // The check has to come before the wrapping: the lambdas below are never empty, so MakeValue
    // could not notice a missing getter or setter inside them.
    if (!getter || !setter) return MakeValue<float>(nullptr, nullptr, alpha, duration);
    return MakeValue<float>([getter] { return getter().a; },
                            [getter, setter](float a) {
                                glm::vec4 c = getter();
                                c.a = a;
                                setter(c);
                            },
                            alpha, duration);
}

Tween Tweens::Colour(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
                     float duration) {
    return MakeValue<glm::vec4>(std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter and the setter share this number, which must outlive the call, hence the shared
    // pointer. The first read gives `from`, and later reads give whatever was written last.
    auto value = std::make_shared<float>(from);
    Tween t = MakeValue<float>([value] { return *value; },
                               [value, onValue = std::move(onValue)](float v) {
                                   *value = v;
                                   // The value is stored before onValue runs, so a missing
                                   // callback still leaves a working tween.
                                   if (onValue) onValue(v);
                               },
                               to, duration);
    return t;
}

Tween Tweens::Custom(std::function<void()> startup, std::function<void(float)> apply, float duration) {
    std::function<void(float, float)> both;
    // An empty apply stays empty instead of being hidden in a lambda that would throw when called.
    if (apply) both = [apply = std::move(apply)](float eased, float) { apply(eased); };
    return CustomWithRaw(std::move(startup), std::move(both), duration);
}

Tween Tweens::CustomWithRaw(std::function<void()> startup, std::function<void(float, float)> apply,
                            float duration) {
    TweenManager& manager = Manager();
    auto* core = manager.Create<ProgressCore>();
    core->duration = CheckDuration(duration);
    core->startup = std::move(startup);
    core->apply = std::move(apply);
    return Tween(&manager, core->index, core->generation);
}

Sequence Tweens::NewSequence() {
    TweenManager& manager = Manager();
    auto* core = manager.Create<SequenceCore>();
    // Create gave the core the manager's default ease, which is meant for single tweens. Linear
    // replaces it so that the default does not bend the timeline of the whole sequence.
    core->ease = Ease::Linear;
    return Sequence(&manager, core->index, core->generation);
}

int Tweens::Kill(const void* targetKey, bool complete) { return Manager().Kill(targetKey, complete); }
int Tweens::Complete(const void* targetKey, bool withCallbacks) {
    return Manager().Complete(targetKey, withCallbacks);
}
int Tweens::KillAll(bool complete) { return Manager().KillAll(complete); }
bool Tweens::IsTweening(const void* targetKey) { return Manager().IsTweening(targetKey); }
TweenManager& Tweens::Manager() { return TweenManager::Main(); }

}  // namespace engine

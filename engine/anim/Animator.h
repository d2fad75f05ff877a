#pragma once
// [SECTION] Animator
// The animator as a scene component: an AnimatorRuntime stepped once per frame in the engine's
// Animation phase with the scaled frame time (or the unscaled one in UnscaledTime mode), while the
// component is active and enabled. Clip events go to the receivers registered by function name,
// usually by components of the same object in their Awake:
//     animator->AddEventReceiver("FrameCallback", this, &AnimHeroAnim::OnFrameCallback);
// A receiver bound to a component is skipped once that component is destroyed.
//
// Like the runtime it wraps, Play/CrossFade take effect in the next Animation phase. Turning the
// component (or its object) off and on again starts it over: default states, default parameters.

#include "engine/anim/AnimatorRuntime.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Animator final : public Component, public AnimatorRuntime {
public:
    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& other);  // same controller, speed and mode; fresh state, no receivers
    ~Animator() override;

    std::unique_ptr<Component> CloneComponent() const override;

    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // [SECTION] Receivers
    using AnimatorRuntime::AddEventReceiver;
    // A method of `owner` called for the clip events named `functionName`; removed with
    // RemoveEventReceivers(owner). Skipped once the owner (an engine::Object) is destroyed.
    template <class T>
    uint64_t AddEventReceiver(std::string functionName, T* owner, void (T::*method)(const AnimationEvent&)) {
        if (owner == nullptr || method == nullptr) return AddEventReceiver(std::move(functionName), EventHandler{});
        if constexpr (std::is_base_of_v<Object, T>) {
            Ref<T> ref(owner);
            return AddEventReceiver(
                std::move(functionName),
                [ref, method](const AnimationEvent& e) {
                    if (T* o = ref.Get()) (o->*method)(e);
                },
                owner);
        } else {
            return AddEventReceiver(
                std::move(functionName), [owner, method](const AnimationEvent& e) { (owner->*method)(e); }, owner);
        }
    }

    // [SECTION] Hooks
    void OnEnable() override;
    void OnDisable() override;

    // Steps every active and enabled animator (the Animation phase hook; tests may call it).
    static void StepAll();

private:
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool restartOnEnable_ = false;
};

}  // namespace engine

#pragma once
// [SECTION] SkeletonAnimation
// The skeletal runtime as a scene component: an AnimationState over shared SkeletonData, updated
// once per frame in the engine's Animation phase by the scaled frame time × TimeScale() while the
// component is active and enabled. Notifications arrive during that update (or inside the call
// that raised them). Listeners that capture another object should hold a Ref and check it.

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonAnimation final : public Component {
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    // Same data, animation name, loop flag and time scale; a fresh state without listeners.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    std::unique_ptr<Component> CloneComponent() const override;

    // A new state over `data`: tracks and listeners of the old one are dropped.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& SkeletonDataAsset() const { return state_->Data(); }

    AnimationState& State() { return *state_; }
    const AnimationState& State() const { return *state_; }

    // The animation of track 0 (empty when none). Setting a different name plays it on track 0
    // with Loop(); the name already playing is left alone; an empty name clears track 0.
    const std::string& AnimationName() const;
    void SetAnimationName(std::string_view name);
    bool Loop() const { return loop_; }  // the loop flag used by SetAnimationName
    void SetLoop(bool loop) { loop_ = loop; }

    // The skeleton's own time scale, on top of the state's and each entry's; 0 freezes it.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    static void StepAll();  // the Animation phase hook; tests may call it

private:
    std::unique_ptr<AnimationState> state_;
    bool loop_ = false;
    float timeScale_ = 1.f;
};

}  // namespace engine

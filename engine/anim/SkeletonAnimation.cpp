/*
 * Steps live skeleton components from one shared frame hook. Constructors enter a component in the
 * registry and the destructor takes it out; StepAll walks the registry and feeds scaled frame time
 * to the AnimationState of each active component. The name accessors work on track 0 of that same
 * state.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/HookedInstances.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"


namespace engine {

namespace {

// Every skeleton alive, stepped by one Animation-phase hook.
HookedInstances<SkeletonAnimation>& Registry() {
    static auto* registry =
        new HookedInstances<SkeletonAnimation>(FramePhase::Animation, [] { SkeletonAnimation::StepAll(); });
    return *registry;
}

const std::string EMPTY;

}  // namespace

SkeletonAnimation::SkeletonAnimation() : SkeletonAnimation(nullptr) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : state_(std::make_unique<AnimationState>(std::move(data))) {
    Registry().Add(this);
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other),
      state_(std::make_unique<AnimationState>(other.state_->Data())),
      loop_(other.loop_),
      timeScale_(other.timeScale_) {
    // The playing entry's own loop flag is copied, since loop_ may have changed after the
    // animation was set. The source's track time is not carried over.
    if (const TrackEntry* entry = other.state_->GetCurrent(0)) state_->SetAnimation(0, entry->AnimationName(), entry->Loop());
    Registry().Add(this);
}

SkeletonAnimation::~SkeletonAnimation() { Registry().Remove(this); }

std::unique_ptr<Component> SkeletonAnimation::CloneComponent() const {
    return std::make_unique<SkeletonAnimation>(*this);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Replacing state_ destroys the old one, which must not happen while its update is still on
    // the stack.
    if (state_->Busy()) {
        LOG_ERROR("SkeletonAnimation.SetSkeletonData: refused while its state is updating; call it later");
        return;
    }
    state_ = std::make_unique<AnimationState>(std::move(data));
}

const std::string& SkeletonAnimation::AnimationName() const {
    const TrackEntry* entry = state_->GetCurrent(0);
    return entry ? entry->AnimationName() : EMPTY;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    if (name.empty()) {
        state_->ClearTrack(0);
        return;
    }
    // Assigning the same name every frame must not restart it, so a changed loop_ waits for a
    // different name.
    if (AnimationName() == name) return;
    state_->SetAnimation(0, name, loop_);
}

void SkeletonAnimation::StepAll() {
    // Skeletons made during the walk start next frame.
    Registry().Walk([](SkeletonAnimation* s) {
        if (!s->IsActiveAndEnabled()) return;
        // A negative scale counts as 0: at -0.5, a 0.02 s frame advances the state by 0 s.
        float scale = s->timeScale_ > 0.f ? s->timeScale_ : 0.f;
        s->state_->Update(Time::DeltaTime() * scale);
    });
}

}  // namespace engine

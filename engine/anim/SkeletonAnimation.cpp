#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Same scheme as the animators': the hook lives while any skeleton does.
struct SkeletonRegistry {
    std::vector<SkeletonAnimation*> skeletons;
    uint64_t hookId = 0;
    int walking = 0;
    bool dirty = false;
};

SkeletonRegistry& Registry() {
    static auto* registry = new SkeletonRegistry();
    return *registry;
}

void Register(SkeletonAnimation* skeleton) {
    SkeletonRegistry& r = Registry();
    r.skeletons.push_back(skeleton);
    if (r.hookId == 0) r.hookId = Engine::AddFrameHook(FramePhase::Animation, [] { SkeletonAnimation::StepAll(); });
}

void DropHookIfIdle(SkeletonRegistry& r) {
    if (r.skeletons.empty() && r.hookId != 0) {
        Engine::RemoveFrameHook(r.hookId);
        r.hookId = 0;
    }
}

void Unregister(SkeletonAnimation* skeleton) {
    SkeletonRegistry& r = Registry();
    if (r.walking) {
        std::replace(r.skeletons.begin(), r.skeletons.end(), skeleton, static_cast<SkeletonAnimation*>(nullptr));
        r.dirty = true;
        return;
    }
    std::erase(r.skeletons, skeleton);
    DropHookIfIdle(r);
}

const std::string EMPTY;

}  // namespace

SkeletonAnimation::SkeletonAnimation() : SkeletonAnimation(nullptr) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : state_(std::make_unique<AnimationState>(std::move(data))) {
    Register(this);
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other),
      state_(std::make_unique<AnimationState>(other.state_->Data())),
      loop_(other.loop_),
      timeScale_(other.timeScale_) {
    if (const TrackEntry* entry = other.state_->GetCurrent(0)) state_->SetAnimation(0, entry->AnimationName(), entry->Loop());
    Register(this);
}

SkeletonAnimation::~SkeletonAnimation() { Unregister(this); }

std::unique_ptr<Component> SkeletonAnimation::CloneComponent() const {
    return std::make_unique<SkeletonAnimation>(*this);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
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
    if (AnimationName() == name) return;
    state_->SetAnimation(0, name, loop_);
}

void SkeletonAnimation::StepAll() {
    SkeletonRegistry& r = Registry();
    ++r.walking;
    const std::size_t count = r.skeletons.size();  // skeletons made during the walk start next frame
    for (std::size_t i = 0; i < count; ++i) {
        SkeletonAnimation* s = r.skeletons[i];
        if (s == nullptr || !s->IsActiveAndEnabled()) continue;
        float scale = s->timeScale_ > 0.f ? s->timeScale_ : 0.f;
        s->state_->Update(Time::DeltaTime() * scale);
    }
    --r.walking;
    if (r.walking == 0 && r.dirty) {
        std::erase(r.skeletons, static_cast<SkeletonAnimation*>(nullptr));
        r.dirty = false;
        DropHookIfIdle(r);
    }
}

}  // namespace engine

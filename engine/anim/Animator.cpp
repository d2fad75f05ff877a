#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Every animator alive, in creation order. The frame hook exists while the list is not empty, so
// Engine::Reset (which destroys every object before it clears the hooks) leaves no stale hook.
// Entries of animators destroyed during a walk are nulled and swept after it.
struct AnimatorRegistry {
    std::vector<Animator*> animators;
    uint64_t hookId = 0;
    int walking = 0;
    bool dirty = false;
};

AnimatorRegistry& Registry() {
    static auto* registry = new AnimatorRegistry();
    return *registry;
}

void Register(Animator* animator) {
    AnimatorRegistry& r = Registry();
    r.animators.push_back(animator);
    if (r.hookId == 0) r.hookId = Engine::AddFrameHook(FramePhase::Animation, [] { Animator::StepAll(); });
}

void Unregister(Animator* animator) {
    AnimatorRegistry& r = Registry();
    if (r.walking) {
        std::replace(r.animators.begin(), r.animators.end(), animator, static_cast<Animator*>(nullptr));
        r.dirty = true;
        return;
    }
    std::erase(r.animators, animator);
    if (r.animators.empty() && r.hookId != 0) {
        Engine::RemoveFrameHook(r.hookId);
        r.hookId = 0;
    }
}

}  // namespace

Animator::Animator() : Animator(nullptr) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : AnimatorRuntime(std::move(controller)) {
    SetHost(this);
    Register(this);
}

Animator::Animator(const Animator& other)
    : Component(other), AnimatorRuntime(other.Controller()), updateMode_(other.updateMode_) {
    SetSpeed(other.Speed());
    SetHost(this);
    Register(this);
}

Animator::~Animator() { Unregister(this); }

std::unique_ptr<Component> Animator::CloneComponent() const { return std::make_unique<Animator>(*this); }

void Animator::OnEnable() {
    if (restartOnEnable_) Rebind();
    restartOnEnable_ = false;
}

void Animator::OnDisable() { restartOnEnable_ = true; }

void Animator::StepAll() {
    AnimatorRegistry& r = Registry();
    ++r.walking;
    // Animators made during the walk (by an event receiver) start in the next frame.
    const std::size_t count = r.animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = r.animators[i];
        if (a == nullptr || !a->IsActiveAndEnabled()) continue;
        a->Step(a->updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    --r.walking;
    if (r.walking == 0 && r.dirty) {
        std::erase(r.animators, static_cast<Animator*>(nullptr));
        r.dirty = false;
        if (r.animators.empty() && r.hookId != 0) {
            Engine::RemoveFrameHook(r.hookId);
            r.hookId = 0;
        }
    }
}

}  // namespace engine

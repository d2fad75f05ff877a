/*
 * Keeps a registry of live animators and steps the active and enabled ones from one
 * Animation-phase hook, on scaled or unscaled frame time. The constructors join the registry and
 * the destructor leaves it; a disable only marks the animator, and the next enable does the
 * rebind.
 */
#include "engine/anim/Animator.h"

#include "engine/core/HookedInstances.h"
#include "engine/core/Time.h"

#include <vector>

namespace engine {

namespace {

// Every animator alive, stepped by one Animation-phase hook.
HookedInstances<Animator>& Registry() {
    // Never deleted, so an animator destroyed during program exit can still remove itself.
    static auto* registry = new HookedInstances<Animator>(FramePhase::Animation, [] { Animator::StepAll(); });
    return *registry;
}

}  // namespace

Animator::Animator() : Animator(nullptr) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : AnimatorRuntime(std::move(controller)) {
    SetHost(this);
    Registry().Add(this);
}

Animator::Animator(const Animator& other)
    : Component(other), AnimatorRuntime(other.Controller()), updateMode_(other.updateMode_) {
    SetSpeed(other.Speed());
    SetHost(this);
    Registry().Add(this);
}

Animator::~Animator() { Registry().Remove(this); }

std::unique_ptr<Component> Animator::CloneComponent() const { return std::make_unique<Animator>(*this); }

void Animator::OnEnable() {
    // The flag is false until the first OnDisable, so the first enable keeps what was set up
    // before it.
    if (restartOnEnable_) Rebind();
    restartOnEnable_ = false;
}

void Animator::OnDisable() { restartOnEnable_ = true; }

void Animator::StepAll() {
    // Animators made during the walk (by an event receiver) start in the next frame.
    Registry().Walk([](Animator* a) {
        if (!a->IsActiveAndEnabled()) return;
        a->Step(a->updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

}  // namespace engine

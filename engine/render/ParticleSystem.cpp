/*
 * Runs the play state of particle effects as a small state machine driven by two timers: time_
 * counts through the cycle while emitting, and particlesLeft_ counts down once emission has ended.
 * Each system enters a shared registry on construction and leaves it on destruction; StepAll walks
 * that registry and passes each active system its scaled time through Step. The public controls
 * fan out over child systems and end in the matching ...Self method, which changes one system
 * only.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/HookedInstances.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Every system alive, stepped by one Render-phase hook.
HookedInstances<ParticleSystem>& Registry() {
    // Allocated once and never deleted, so a system destroyed late in process exit can still
    // remove itself.
    static auto* registry = new HookedInstances<ParticleSystem>(FramePhase::Render, [] { ParticleSystem::StepAll(); });
    return *registry;
}

// The NaN test is needed because std::max(NaN, 0.f) returns its first argument, the NaN.
float NonNegative(float v) { return std::isnan(v) ? 0.f : std::max(v, 0.f); }

}  // namespace

ParticleSystem::ParticleSystem() { Registry().Add(this); }

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem>(other),
      duration_(other.duration_),
      loop_(other.loop_),
      startLifetime_(other.startLifetime_),
      startColor_(other.startColor_),
      colorOverLifetime_(other.colorOverLifetime_),
      simulationSpeed_(other.simulationSpeed_),
      useUnscaledTime_(other.useUnscaledTime_),
      playOnAwake_(other.playOnAwake_) {
    // The registry holds object addresses, so a copy must add itself; its state and timers keep
    // the defaults from the class.
    Registry().Add(this);
}

ParticleSystem::~ParticleSystem() {
    Registry().Remove(this);
}

// [SECTION] Settings

void ParticleSystem::SetDuration(float seconds) { duration_ = std::isnan(seconds) ? 5.f : std::max(seconds, 0.05f); }
void ParticleSystem::SetStartLifetime(float seconds) { startLifetime_ = NonNegative(seconds); }
void ParticleSystem::SetSimulationSpeed(float speed) { simulationSpeed_ = NonNegative(speed); }

// [SECTION] Control

namespace {

template <class Fn>
void ForSystems(ParticleSystem& self, bool withChildren, bool includeInactive, Fn fn) {
    // Without a scene object there is no hierarchy to search, so the call falls back to this
    // system alone.
    if (!withChildren || self.GetSceneObject() == nullptr) {
        fn(self);
        return;
    }
    for (ParticleSystem* ps : self.GetComponentsInChildren<ParticleSystem>(includeInactive)) fn(*ps);
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForSystems(*this, withChildren, false, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(*this, withChildren, true, [](ParticleSystem& ps) { ps.PauseSelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSystems(*this, withChildren, true, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(*this, withChildren, true, [](ParticleSystem& ps) { ps.ClearSelf(); });
}

void ParticleSystem::PlaySelf() {
    if (!IsActiveAndEnabled()) return;  // an inactive effect shows nothing; it plays when enabled
    // Resuming leaves time_, emitting_ and particlesLeft_ alone, so the cycle or the final
    // countdown goes on where it stood.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    // A non-looping system whose last particles are still living is also Playing, so Play does not
    // restart it until they are gone.
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.f;
}

void ParticleSystem::PauseSelf() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    // The countdown starts only if emission was still on. With a lifetime of 5, a second Stop 2
    // seconds after the first leaves 3 seconds, not a fresh 5.
    if (state_ != State::Stopped && emitting_) particlesLeft_ = startLifetime_;
    state_ = State::Stopped;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particlesLeft_ = 0.f;
}

void ParticleSystem::ClearSelf() {
    particlesLeft_ = 0.f;
    if (state_ == State::Playing && !emitting_) state_ = State::Stopped;  // nothing was left to show
}

// [SECTION] State

bool ParticleSystem::IsEmitting() const { return state_ == State::Playing && emitting_; }

bool ParticleSystem::HasParticles() const { return (state_ != State::Stopped && emitting_) || particlesLeft_ > 0.f; }

glm::vec4 ParticleSystem::ColorAt(float normalizedAge) const {
    if (!colorOverLifetime_.enabled) return startColor_;
    // std::clamp would let a NaN through, since its comparisons with NaN are false.
    const float t = std::isnan(normalizedAge) ? 0.f : std::clamp(normalizedAge, 0.f, 1.f);
    return startColor_ * glm::mix(colorOverLifetime_.from, colorOverLifetime_.to, t);
}

// [SECTION] Engine

void ParticleSystem::OnEnable() {
    if (!playOnAwake_) return;
    // Going to Stopped first makes PlaySelf take its full start path; from Paused it would only
    // resume, and from Playing it would return at once.
    state_ = State::Stopped;
    particlesLeft_ = 0.f;
    PlaySelf();
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    emitting_ = false;
    particlesLeft_ = 0.f;
    time_ = 0.f;
}

void ParticleSystem::Step(float seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    // Stopped systems pass, because their remaining particles still have to run out.
    if (!(seconds > 0.f) || state_ == State::Paused) return;
    if (state_ == State::Playing && emitting_) {
        time_ += seconds;
        if (time_ < duration_) return;
        if (loop_) {
            // Keeps the overshoot so the loop does not drift: with a duration of 5, 4.9 + 0.3 =
            // 5.2 becomes 0.2. A step longer than several cycles wraps in one go.
            time_ = std::fmod(time_, duration_);
            return;
        }
        // The cycle is over: what ran past its end already counts against the last particles.
        const float over = time_ - duration_;
        time_ = duration_;
        emitting_ = false;
        particlesLeft_ = startLifetime_;
        // The rest of the step falls through to the countdown below. With duration 5, lifetime 1
        // and time_ at 4.9, a step of 0.3 leaves 0.2 over, so particlesLeft_ goes from 1 to 0.8.
        seconds = over;
    }
    if (particlesLeft_ > 0.f) particlesLeft_ = std::max(0.f, particlesLeft_ - seconds);
    // Runs in the same step that ended emission, so a lifetime of 0 stops the system at once.
    if (state_ == State::Playing && !emitting_ && particlesLeft_ <= 0.f) state_ = State::Stopped;
}

void ParticleSystem::StepAll() {
    Registry().Walk([](ParticleSystem* ps) {
        if (!ps->IsActiveAndEnabled()) return;
        // The class has a member function Time(), but a name before :: is looked up among
        // namespaces and types only, so this finds the engine's Time.
        const float dt = ps->useUnscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        ps->Step(dt * ps->simulationSpeed_);
    });
}

}  // namespace engine

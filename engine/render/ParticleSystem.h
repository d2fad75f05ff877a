#pragma once
// [SECTION] ParticleSystem
// A stand-in for an effect emitter: it keeps the play state and timing of a particle effect without
// simulating single particles. One cycle emits for `duration` seconds; a looping system starts the
// next cycle at once, a non-looping one stops emitting and is done when its last particles (living
// `startLifetime` seconds) are gone. Time runs at the scaled frame time (or unscaled) times the
// simulation speed, stepped once per frame in the Render phase.
//
// States: stopped -Play-> playing -Pause-> paused -Play-> playing; Stop stops emitting (particles
// already out live on unless cleared); a system that is done is stopped. IsPlaying is true from Play
// until the system is stopped, paused or done; IsStopped once it is stopped with no particle left.
//
// withChildren (default true) applies the call to the systems of the child objects too (Play only
// to active ones). Deactivating the object stops and clears the system; activating it plays it again
// when playOnAwake is set (a pooled effect restarts each time it is shown).

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Colour over the life of a particle: start x lerp(from, to, age / lifetime) when enabled.
struct ColorOverLifetime {
    bool enabled = false;
    glm::vec4 from{1.f};
    glm::vec4 to{1.f};
};

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);  // settings only; the copy is stopped
    ~ParticleSystem() override;

    // --- settings
    float Duration() const { return duration_; }
    void SetDuration(float seconds);  // kept at 0.05 or more
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds);  // 0 or more
    glm::vec4 StartColor() const { return startColor_; }
    void SetStartColor(glm::vec4 color) { startColor_ = color; }
    const ColorOverLifetime& GetColorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(const ColorOverLifetime& module) { colorOverLifetime_ = module; }
    float SimulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed);  // 0 or more; 0 freezes the effect
    bool UseUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // --- control
    void Play(bool withChildren = true);  // from the start, or on from where a pause held it
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);  // removes the particles out now; emission goes on

    // --- state
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsEmitting() const;
    bool IsStopped() const { return state_ == State::Stopped && !HasParticles(); }
    bool HasParticles() const;  // particles are out (emitting, or the last ones still living)
    float Time() const { return time_; }  // seconds into the current cycle
    // The colour of a particle at `normalizedAge` (0 born .. 1 dying).
    glm::vec4 ColorAt(float normalizedAge) const;

    // --- engine
    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);            // advances this system by `seconds` of its own time
    static void StepAll();               // the Render-phase hook: every active, enabled system

private:
    enum class State { Stopped, Playing, Paused };

    void PlaySelf();
    void PauseSelf();
    void StopSelf(ParticleStopBehavior behavior);
    void ClearSelf();

    float duration_ = 5.f;
    bool loop_ = true;
    float startLifetime_ = 5.f;
    glm::vec4 startColor_{1.f};
    ColorOverLifetime colorOverLifetime_;
    float simulationSpeed_ = 1.f;
    bool useUnscaledTime_ = false;
    bool playOnAwake_ = true;

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.f;
    float particlesLeft_ = 0.f;  // seconds the particles already out still live once emission stopped
};

}  // namespace engine

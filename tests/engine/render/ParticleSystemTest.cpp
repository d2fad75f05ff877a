/*
 * Tests the playback state of particle systems: when they play, emit, pause, stop and restart, and
 * how colour changes over a particle's life. Tests build a system, drive it with Play, Stop, Pause
 * or Clear, advance the clock with Frames, where one frame is 0.1 s, and then query the state.
 * Playing, emitting and having particles are separate conditions: a system can have stopped
 * emitting while its last particles are still out.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/FixedStepTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public FixedStepTest {
protected:
    ParticleSystem* MakeSystem(float duration, bool loop, float lifetime, SceneObject* parent = nullptr) {
        // Built inactive and shown afterwards, as templates are.
        SceneObject* obj = SceneObject::Create("fx", parent);
        // Switched off before the component is added, so the settings are in place by the time the
        // object becomes active. Play on awake is turned off as well, otherwise the
        // SetActive(true) below would start the system and not the test's own Play.
        obj->SetActive(false);
        auto* ps = obj->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(false);
        ps->SetDuration(duration);
        ps->SetLoop(loop);
        ps->SetStartLifetime(lifetime);
        obj->SetActive(true);
        return ps;
    }
};

// A one-second burst with half-second particles: emits for 1 s, plays on while the last particles
// live, then is stopped by itself; a looping one keeps playing.
TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDurationAndLastParticles) {
    ParticleSystem* once = MakeSystem(1.f, false, 0.5f);
    ParticleSystem* looping = MakeSystem(1.f, true, 0.5f);
    once->Play();
    looping->Play();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_TRUE(once->IsEmitting());

    // The checkpoints lie either side of the limits at 1.0 s (end of emission) and 1.5 s (1.0 plus
    // the lifetime of 0.5), so rounding in the summed steps cannot decide the result.
    Frames(9);  // 0.9 s
    EXPECT_TRUE(once->IsEmitting());
    Frames(2);  // 1.1 s: the cycle is over, particles still out
    EXPECT_FALSE(once->IsEmitting());
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_TRUE(once->HasParticles());
    EXPECT_FALSE(once->IsStopped());
    Frames(3);  // 1.4 s
    EXPECT_TRUE(once->IsPlaying());
    Frames(2);  // 1.6 s: last particles gone
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(once->IsStopped());

    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_TRUE(looping->IsEmitting());
    EXPECT_NEAR(looping->Time(), 0.6f, 1e-4f);  // 1.6 s into a 1 s loop
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnUnlessClearedAndPlayRestarts) {
    ParticleSystem* ps = MakeSystem(5.f, true, 0.3f);
    ps->Play();
    Frames(5);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->HasParticles());
    EXPECT_FALSE(ps->IsStopped());
    // 0.4 s outlasts the lifetime of 0.3 s, so the particles emitted just before Stop are gone
    // too.
    Frames(4);
    EXPECT_TRUE(ps->IsStopped());

    ps->Play();
    EXPECT_EQ(ps->Time(), 0.f);
    Frames(2);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->IsStopped());

    ps->Play();
    ps->Clear();  // clears what is out; still playing and emitting
    EXPECT_TRUE(ps->IsPlaying());
    // No frame has run since Clear, so HasParticles is true here because the system is still
    // emitting.
    EXPECT_TRUE(ps->HasParticles());
}

TEST_F(ParticleSystemTest, PauseHoldsTimeAndPlayResumes) {
    ParticleSystem* ps = MakeSystem(2.f, false, 0.f);
    ps->Play();
    Frames(3);
    ps->Pause();
    EXPECT_TRUE(ps->IsPaused());
    EXPECT_FALSE(ps->IsPlaying());
    // 3 s is longer than the duration of 2 s: had time run on, the system would have finished.
    Frames(30);
    EXPECT_NEAR(ps->Time(), 0.3f, 1e-4f);
    ps->Play();
    Frames(2);
    // 0.3 + 0.2 = 0.5 shows a resume; a restart would give 0.2.
    EXPECT_NEAR(ps->Time(), 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, SimulationSpeedAndTimeScale) {
    ParticleSystem* scaled = MakeSystem(10.f, false, 0.f);
    ParticleSystem* fast = MakeSystem(10.f, false, 0.f);
    ParticleSystem* unscaled = MakeSystem(10.f, false, 0.f);
    fast->SetSimulationSpeed(2.f);
    unscaled->SetUseUnscaledTime(true);
    for (auto* ps : {scaled, fast, unscaled}) ps->Play();
    Frames(5);
    // The five frames at time scale 0 add time to the unscaled system alone: 0.5 + 0.5 = 1.0. The
    // fast one reaches the same 1.0 by running 0.5 s at double speed.
    Time::SetTimeScale(0.f);
    Frames(5);
    // Time has to flow again before the freeze check, so that speed 0 is what holds the clock
    // there.
    Time::SetTimeScale(1.f);
    EXPECT_NEAR(scaled->Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(fast->Time(), 1.0f, 1e-4f);
    EXPECT_NEAR(unscaled->Time(), 1.0f, 1e-4f);
    fast->SetSimulationSpeed(0.f);  // frozen
    Frames(3);
    EXPECT_NEAR(fast->Time(), 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, WithChildrenReachesChildSystems) {
    ParticleSystem* root = MakeSystem(3.f, true, 1.f);
    ParticleSystem* child = MakeSystem(3.f, true, 1.f, root->GetSceneObject());
    ParticleSystem* hidden = MakeSystem(3.f, true, 1.f, root->GetSceneObject());
    hidden->GetSceneObject()->SetActive(false);

    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    // The root is already playing, yet the call still has to be passed on to its children.
    root->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FALSE(hidden->IsPlaying());  // inactive objects do not play

    root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(root->IsStopped());
    EXPECT_TRUE(child->IsStopped());
    root->Play();
    root->Clear(false);
    // The child has to stop emitting first: as long as it emits, HasParticles stays true even
    // after a Clear.
    child->Stop();
    root->Stop(false);
    EXPECT_TRUE(child->HasParticles());
    // Reaches the child although the root itself has already been stopped.
    root->Clear();
    EXPECT_FALSE(child->HasParticles());
}

// A pooled effect with playOnAwake restarts each time it is shown; hiding it stops and clears it.
TEST_F(ParticleSystemTest, PlayOnAwakeRestartsOnEveryActivation) {
    SceneObject* obj = SceneObject::Create("hit");
    obj->SetActive(false);
    // MakeSystem is not used because it turns play on awake off; the test relies on the
    // component's default.
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->SetDuration(1.f);
    ps->SetLoop(false);
    EXPECT_FALSE(ps->IsPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    Frames(4);
    obj->SetActive(false);
    EXPECT_TRUE(ps->IsStopped());
    obj->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    // The clock starts over and does not continue from the 0.4 s played before hiding.
    EXPECT_EQ(ps->Time(), 0.f);
}

TEST_F(ParticleSystemTest, ColourOverLifetime) {
    ParticleSystem* ps = MakeSystem(1.f, true, 1.f);
    ps->SetStartColor({1, 0.5f, 1, 1});
    EXPECT_EQ(ps->ColorAt(0.7f), glm::vec4(1, 0.5f, 1, 1));
    ps->SetColorOverLifetime({true, {1, 1, 1, 1}, {0, 1, 1, 0}});
    EXPECT_EQ(ps->ColorAt(0.f), glm::vec4(1, 0.5f, 1, 1));
    // The gradient is interpolated, then multiplied with the start colour: halfway it is (0.5, 1,
    // 1, 0.5), and the green of 0.5 comes from the start colour.
    EXPECT_EQ(ps->ColorAt(0.5f), glm::vec4(0.5f, 0.5f, 1, 0.5f));
    // Positions past the end are clamped to 1, which gives the end colour and no negative values.
    EXPECT_EQ(ps->ColorAt(2.f), glm::vec4(0, 0.5f, 1, 0));
}

}  // namespace
}  // namespace engine

/*
 * Checks that the big wave deals the same damage at any frame rate and that its hit check lives no
 * longer than the wave. One wave is made and pooled in SetUp, each cast takes it out again, and a
 * small sweep component moves it over the target while frames are ticked by hand.
 */
#include "skills/skill/BigWaveMoment.h"

#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "foundation/timer/UpdaterEntity.h"
#include "skills/effects/EffectScene.h"

namespace {

using effecttest::EffectScene;

// Moves the wave forward along its own facing, from the effect's origin at each show.
class TestSweep : public engine::Cloneable<TestSweep> {
public:
    engine::Ref<engine::Transform> wave;
    void OnEnable() override {
        // A pooled wave still stands where its last run ended, so it is set back each time it is
        // enabled.
        if (engine::Transform* t = wave.Get()) t->SetLocalPosition(glm::vec3(0.f));
    }
    void Update() override {
        if (engine::Transform* t = wave.Get()) t->SetPosition(t->Position() + t->Forward() * (24.f * engine::Time::DeltaTime()));
    }
};

class BigWaveMomentTest : public EffectScene {
protected:
    void SetUp() override {
        EffectScene::SetUp();
        // One wave made and parked: every cast of the test reuses it.
        auto* waves = dynamic_cast<BigWaveMomentEffect*>(EffectCacheAsset::Instance()->PopEffect("PoseidonWaves"));
        ASSERT_NE(waves, nullptr);
        // Handing the wave back at once leaves it waiting in the pool, which is what makes the
        // pointer kept here the one a later cast shows.
        waves->RecycleEffect();
        pooled = waves;
    }
    void Sweeping(BigWaveMomentEffect* effect) {
        engine::Transform* wave = effect->wave.Get();
        wave->SetLocalRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
        // The effect is reused for each rate, and a second sweep on it would double the speed.
        if (effect->GetComponent<TestSweep>() == nullptr) {
            auto* sweep = effect->GetSceneObject()->AddComponent<TestSweep>();
            sweep->wave = effect->wave;
        }
    }
    // Gives the wave only while it is active, so null means that no cast has taken it from the
    // pool.
    BigWaveMomentEffect* Shown() const {
        BigWaveMomentEffect* effect = pooled.Get();
        return effect != nullptr && effect->GetSceneObject()->ActiveInHierarchy() ? effect : nullptr;
    }

    engine::Ref<BigWaveMomentEffect> pooled;
};

TEST_F(BigWaveMomentTest, WaveDamageDoesNotDependOnTheFrameRate) {
    struct Rate {
        const char* name;
        float step;
    };
    const Rate rates[] = {{"30 fps", 1.f / 30.f}, {"60 fps", 1.f / 60.f}, {"144 fps", 1.f / 144.f}};
    std::vector<float> damage;
    for (const Rate& rate : rates) {
        SCOPED_TRACE(rate.name);
        engine::Engine::SetFixedStep(true, rate.step);
        Skill row = Row(6.f, 8.f, 6.f);
        HeroBase* poseidon = MakeCaster("poseidon", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
        HeroBase* target = MakeUnit("target", {0.f, 0.f, 10.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
        const float before = target->HP();
        ReleaseSkillParameter aim;
        aim.operationDirection = {0.f, 0.f, 1.f};
        HeroSkill::Poseidon::BigWaveMoment cast(poseidon, &row);
        cast.Do(&aim);
        BigWaveMomentEffect* effect = Shown();
        ASSERT_NE(effect, nullptr);
        Sweeping(effect);
        // Rounding gives 30, 60 and 144 frames for one second; plain truncation could lose a frame
        // to float error.
        const int frames = static_cast<int>(std::lround(1.f / rate.step));
        for (int i = 0; i < frames; ++i) engine::Engine::Tick(rate.step);
        damage.push_back(before - target->HP());
        Clear();
        Frames(static_cast<int>(std::lround(2.f / rate.step)));  // the wave goes back to its pool
    }
    // Inside for 6 / 24 s: about 15 hits of 8 at every rate.
    EXPECT_NEAR(damage[1], 15 * 8.f, 8.f);
    // The tolerance of 8 is one hit, since the wave may enter or leave the target a frame earlier
    // or later depending on the step.
    EXPECT_NEAR(damage[0], damage[1], 8.f);
    EXPECT_NEAR(damage[2], damage[1], 8.f);
}

TEST_F(BigWaveMomentTest, TheCheckEndsWithItsWaveAndAReusedWaveRunsOnlyItsOwn) {
    Skill row = Row(6.f, 8.f, 6.f);
    HeroBase* poseidon = MakeCaster("poseidon", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    ReleaseSkillParameter aim;
    // The skill object is a temporary that is gone after this statement, so the running check has
    // to live on the effect as an updater.
    HeroSkill::Poseidon::BigWaveMoment(poseidon, &row).Do(&aim);
    BigWaveMomentEffect* first = Shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponents<UpdaterEntity>().size(), 1u);
    Seconds(2.1f);
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(first->GetComponents<UpdaterEntity>().empty());

    HeroSkill::Poseidon::BigWaveMoment(poseidon, &row).Do(&aim);
    ASSERT_EQ(Shown(), first) << "the pooled wave is reused";
    Frames(1);
    // Two updaters here would mean that the first cast's check had survived and hit along with the
    // new one.
    EXPECT_EQ(first->GetComponents<UpdaterEntity>().size(), 1u);
}

}  // namespace

/*
 * Checks that the shield effect gives its target a shield buff when it lands, and none when the
 * target has died on the way. Each test shows the effect at the caster, calls Play with caster,
 * target and row, and steps time past the landing.
 */
#include "skills/effects/FrostBaronShieldEffect.h"

#include <gtest/gtest.h>

#include "battle/effects/GameEffectManager.h"
#include "skills/buffs/Buffs.h"
#include "skills/effects/EffectScene.h"

namespace {

using effecttest::EffectScene;

class FrostBaronShieldEffectTest : public EffectScene {
protected:
    // Gives the parameter of the first shield buff, or -1 without one, so that a missing shield
    // differs from a shield worth 0.
    static float ShieldOf(HeroBase* unit) {
        for (const auto& buff : unit->buffs) {
            if (dynamic_cast<Buff::Derived::ShieldBuff*>(buff.get()) != nullptr) return buff->parameter;
        }
        return -1.f;
    }
};

TEST_F(FrostBaronShieldEffectTest, LandsAShieldOfAttackTimesBuffDefTruncated) {
    Skill row = Row(0.f);
    row.BuffDef = 0.5f;
    row.Duration = 6.f;
    HeroBase* caster = MakeCaster("winterlord", {0.f, 0.f, 0.f}, Stats(1000.f, 15.f), BattleHeroCamp::Self, {row});
    HeroBase* ally = MakeUnit("ally", {6.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self);
    auto* shield = dynamic_cast<FrostBaronShieldEffect*>(GameEffectManager::Instance().ShowEffect("FrostShieldLauncherPoint", caster->Center()));
    ASSERT_NE(shield, nullptr);
    shield->Play(caster, ally, row);
    Frames(5);
    EXPECT_FLOAT_EQ(ShieldOf(ally), -1.f) << "not before it lands";
    Seconds(0.4f);
    // Attack 15 times BuffDef 0.5 is 7.5, cut to 7.
    EXPECT_FLOAT_EQ(ShieldOf(ally), 7.f);
    EXPECT_FALSE(shield->GetSceneObject()->ActiveSelf()) << "back in its pool";
}

TEST_F(FrostBaronShieldEffectTest, AUnitDeadBeforeTheLandingGetsNoShield) {
    Skill row = Row(0.f);
    row.BuffDef = 0.5f;
    row.Duration = 6.f;
    HeroBase* caster = MakeCaster("winterlord", {0.f, 0.f, 0.f}, Stats(1000.f, 15.f), BattleHeroCamp::Self, {row});
    HeroBase* ally = MakeUnit("ally", {6.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self);
    auto* shield = dynamic_cast<FrostBaronShieldEffect*>(GameEffectManager::Instance().ShowEffect("FrostShieldLauncherPoint", caster->Center()));
    shield->Play(caster, ally, row);
    // The unit dies after Play, so a life test made only at the launch would still let the shield
    // through.
    ally->SetState(ERoleState::Die);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(ShieldOf(ally), -1.f);
}

}  // namespace

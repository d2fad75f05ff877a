/*
 * Checks that the thrown flask makes a pool where it lands, which hurts enemies in reach at once
 * and then every second until its time is over. Do only starts the throw; the damage comes while
 * the tests step time.
 */
#include "skills/skill/AlchemyPoison.h"

#include <gtest/gtest.h>

#include "skills/effects/EffectScene.h"

namespace {

using effecttest::EffectScene;

class AlchemyPoisonTest : public EffectScene {
protected:
    Skill PoisonRow() {
        Skill row = Row(3.f, 10.f);
        row.Duration = 2.5f;
        return row;
    }
};

TEST_F(AlchemyPoisonTest, TheShellLandsAtTheAimAndThePoolTicksAtOnceThenEverySecondForItsTime) {
    HeroBase* alchemist = MakeCaster("alchemist", {0.f, 0.f, -20.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {PoisonRow()});
    // The two enemies stand 2 and 4 from the aim, on either side of the row's Range of 3.
    HeroBase* inPool = MakeUnit("in pool", {2.f, 0.f, 10.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    HeroBase* outside = MakeUnit("outside", {0.f, 0.f, 14.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    const float before = inPool->HP();
    const float outsideBefore = outside->HP();
    ReleaseSkillParameter aim;
    aim.operationPoint = {0.f, 0.f, 10.f};
    HeroSkill::AlchemyPoison(alchemist, alchemist->GetHeroSkillByIndex(0)).Do(&aim);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(inPool->HP(), before) << "still in flight";
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(inPool->HP(), before - 10.f) << "a tick at the landing";
    // At least 3 s have passed since the landing, so a fourth tick would show up here if the pool
    // outlived its 2.5 s.
    Seconds(3.f);
    EXPECT_FLOAT_EQ(inPool->HP(), before - 3 * 10.f) << "ticks at 0, 1 and 2 s of a 2.5 s pool";
    EXPECT_FLOAT_EQ(outside->HP(), outsideBefore);
}

TEST_F(AlchemyPoisonTest, WithoutAnAimOrAnEnemyItThrowsAtTheCastersOwnPosition) {
    HeroBase* alchemist = MakeCaster("alchemist", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {PoisonRow()});
    // The distance from the caster is about 1.41, inside the Range of 3, so a pool at the caster's
    // feet reaches this enemy.
    HeroBase* beside = MakeUnit("beside", {1.f, 0.f, 1.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    alchemist->enemy = nullptr;
    const float before = beside->HP();
    HeroSkill::AlchemyPoison(alchemist, alchemist->GetHeroSkillByIndex(0)).Do(nullptr);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(beside->HP(), before - 10.f);
}

}  // namespace

/*
 * Lowers a unit's HP step by step and calls Overlay after each drop, as a hit would. Overlay may
 * add one layer per call, up to the number of whole steps of HP lost and never more than three.
 * The layer counter and the buffs on the unit are compared after each call, as they must stay
 * equal.
 */
#include "skills/skill/SelfHealing.h"

#include <gtest/gtest.h>

#include "skills/buffs/Buffs.h"
#include "skills/effects/EffectScene.h"

namespace {

using effecttest::EffectScene;

class SelfHealingTest : public EffectScene {};

TEST_F(SelfHealingTest, OneLayerPerHitUpToTheWholeStepsOfHpLost) {
    struct Hit {
        float hpAfter;  // fraction of max HP after the hit
        int layers;
    };
    // Full HP to 35 %: two steps lost, one layer; the next hit adds the second; then three at most.
    const Hit hits[] = {{0.35f, 1}, {0.34f, 2}, {0.33f, 2}, {0.05f, 3}, {0.01f, 3}};
    Skill row = Row(0.f);
    row.BuffDef = 20.f;
    HeroBase* machinist = MakeCaster("machinist", {0.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self, {row});
    HeroSkill::Machinist::SelfHealing skill(machinist, &row, nullptr);
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.hpAfter);
        // HP is written directly, so no damage code runs and Overlay is called just once per
        // entry, from the test.
        machinist->battleHero->Hp = machinist->MaxHP() * hit.hpAfter;
        skill.Overlay();
        EXPECT_EQ(skill.effectLayer, hit.layers);
        int buffs = 0;
        for (const auto& buff : machinist->buffs) buffs += dynamic_cast<Buff::Derived::DefRatioBuff*>(buff.get()) != nullptr;
        EXPECT_EQ(buffs, hit.layers);
    }
}

TEST_F(SelfHealingTest, AUnitAtMaxHpZeroGetsNoLayer) {
    Skill row = Row(0.f);
    HeroBase* machinist = MakeCaster("machinist", {0.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self, {row});
    // With a maximum of 0 the share of HP lost would be 0 divided by 0, so Overlay has to refuse
    // and report false.
    machinist->battleHero->MaxHp = 0.f;
    machinist->battleHero->Hp = 0.f;
    HeroSkill::Machinist::SelfHealing skill(machinist, &row, nullptr);
    EXPECT_FALSE(skill.Overlay());
    EXPECT_EQ(skill.effectLayer, 0);
}

}  // namespace

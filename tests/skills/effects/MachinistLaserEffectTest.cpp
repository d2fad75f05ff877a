/*
 * Checks which units the laser hits: those near the aim line, ahead of the caster or behind it, up
 * to the row's Range. One test fires the pooled effect and reads HP and energy; the other calls
 * the target search directly.
 */
#include "skills/effects/MachinistLaserEffect.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/EffectScene.h"

namespace {

using effecttest::EffectScene;

class MachinistLaserEffectTest : public EffectScene {};

TEST_F(MachinistLaserEffectTest, HitsAlongTheAimLineEitherWayWithinRangeWithoutEnergy) {
    struct Case {
        const char* name;
        glm::vec3 at;
        bool hit;
    };
    // Range 20, Radius 1.5: width 3 from the line along +z.
    const Case cases[] = {
        {"ahead on the line", {0.f, 0.f, 10.f}, true},
        {"behind the caster on the line", {0.f, 0.f, -5.f}, true},
        {"beyond Range behind", {0.f, 0.f, -21.f}, false},
        {"beside, within the width", {2.5f, 0.f, 5.f}, true},
        {"well beside", {8.f, 0.f, 5.f}, false},
    };
    // Each case gets its own caster and target, and Clear removes them so that a former target
    // cannot stand in the next beam. At 2.5 beside the line a unit is inside the width of 3, at 8
    // it is not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill row = Row(20.f, 100.f, 1.5f);
        HeroBase* caster = MakeCaster("machinist", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
        HeroBase* target = MakeUnit("target", c.at, Stats(1000.f, 1.f), BattleHeroCamp::Enemy);
        const float before = target->HP();
        auto* laser = dynamic_cast<MachinistLaserEffect*>(GameEffectManager::Instance().ShowEffect("MachinistLaserEffect", glm::vec3(0.f)));
        ASSERT_NE(laser, nullptr);
        ReleaseSkillParameter aim;
        aim.operationDirection = {0.f, 0.f, 1.f};
        AttackInfo info = caster->GetSkillAttackInfo(row, true);
        laser->AttackTarget(caster, &aim, row, info);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(target->HP(), c.hit ? before - 100.f : before);
        EXPECT_FLOAT_EQ(BarOf(caster)->energyChange, 0.f) << "laser hits give no energy";
        Clear();
    }
}

TEST_F(MachinistLaserEffectTest, AUnitOnASlantedLineIsNeverMissedThroughRounding) {
    const glm::vec3 direction = glm::normalize(glm::vec3(1.f, 0.f, 3.f));
    HeroList candidates;
    for (int i = 1; i <= 60; ++i) {
        candidates.push_back(MakeUnit("on line", direction * (0.317f * static_cast<float>(i)), Stats(), BattleHeroCamp::Enemy));
    }
    // With zero width, a rounding error in a unit's position is enough to put it off the line, so
    // the search needs some tolerance. The farthest unit stands at 60 * 0.317 = 19.02, well within
    // 30, so distance cannot be the reason for a miss.
    const HeroList found = MachinistLaserEffect::FindTarget(candidates, glm::vec3(0.f), direction, 30.f, 0.f);
    EXPECT_EQ(found.size(), candidates.size());
}

}  // namespace

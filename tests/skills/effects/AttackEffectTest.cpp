/*
 * Checks the edge of the hit area for three area effects, one table row at a time. Each effect is
 * placed at the origin, given its caster, the enemy list and the attack by Setup, and then left to
 * run for half a second. Whether the single target lost 100 HP tells if it was counted as in
 * range.
 */
#include "skills/effects/AttackEffect.h"

#include <gtest/gtest.h>

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/EffectScene.h"
#include "skills/effects/Magic_Thunderbolt.h"

namespace {

using effecttest::EffectScene;

class AttackEffectTest : public EffectScene {};

TEST_F(AttackEffectTest, VolleyRangeBoundaries) {
    struct Case {
        const char* name;
        const char* key;  // null: a thunderbolt made here (no skill shows one)
        float distance;
        bool hit;
    };
    // Wind and sword take their range from the skill row and include the edge, so 7 hits and 7.01
    // does not. The thunderbolt ignores the row's 7, uses its own 20 and excludes the edge.
    const Case cases[] = {
        {"wind at exactly Range", "element_wind", 7.f, true},
        {"wind just beyond Range", "element_wind", 7.01f, false},
        {"sword at exactly Range", "FrostBaronSword", 7.f, true},
        {"sword just beyond Range", "FrostBaronSword", 7.01f, false},
        {"thunderbolt at exactly 20", nullptr, 20.f, false},
        {"thunderbolt just inside 20", nullptr, 19.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The caster is 25 units from the effect, so a range measured from the caster would miss
        // in each case.
        HeroBase* caster = MakeCaster("caster", {0.f, 0.f, -25.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {Row(7.f)});
        HeroBase* target = MakeUnit("target", {c.distance, 0.f, 0.f}, Stats(1000.f, 1.f), BattleHeroCamp::Enemy);
        const float before = target->HP();
        AttackEffect* effect = nullptr;
        if (c.key != nullptr) {
            effect = dynamic_cast<AttackEffect*>(GameEffectManager::Instance().ShowEffect(c.key, glm::vec3(0.f)));
        } else {
            engine::SceneObject* object = engine::SceneObject::Create("bolt");
            effect = object->AddComponent<Magic_Thunderbolt>();
            // This effect does not come from ShowEffect, so it is started by hand before Setup.
            effect->Play();
        }
        ASSERT_NE(effect, nullptr);
        effect->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(*caster->GetHeroSkillByIndex(0), false));
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(target->HP(), c.hit ? before - 100.f : before);
        // Removes this case's units, so that the next caster's enemy list holds only its own
        // target.
        Clear();
    }
}

}  // namespace

/*
 * Places a time bomb among enemies and checks that each unit it holds is also let go. Setup gives
 * the bomb its targets, which are held from the first frames; when the bomb time runs out, those
 * still present are hit and released. If the effect is recycled earlier, it releases them without
 * the hit. SpyUnit counts the holds and releases.
 */
#include "skills/effects/ClockManTimeExplode.h"

#include <gtest/gtest.h>

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/EffectScene.h"

namespace {

using effecttest::EffectScene;
using effecttest::SpyUnit;

class ClockManTimeExplodeTest : public EffectScene {
protected:
    ClockManTimeExplode* Bomb(HeroBase* caster, float time) {
        auto* bomb = dynamic_cast<ClockManTimeExplode*>(GameEffectManager::Instance().ShowEffect("ClockManSkill1", glm::vec3(0.f)));
        // The bomb time is set before Setup hands over the targets.
        bomb->SetTime(time);
        bomb->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(*caster->GetHeroSkillByIndex(0), false));
        return bomb;
    }
};

TEST_F(ClockManTimeExplodeTest, HoldsEveryTargetThenHitsAndReleasesTheOnesStillThere) {
    HeroBase* caster = MakeCaster("clockman", {0.f, 0.f, -20.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {Row(6.f)});
    auto* kept = MakeUnit<SpyUnit>("kept", {1.f, 0.f, 0.f}, Stats(1000.f, 1.f), BattleHeroCamp::Enemy);
    auto* gone = MakeUnit<SpyUnit>("gone", {-1.f, 0.f, 0.f}, Stats(1000.f, 1.f), BattleHeroCamp::Enemy);
    const float before = kept->HP();
    Bomb(caster, 2.5f);
    Frames(2);
    EXPECT_EQ(kept->held, 1);
    EXPECT_EQ(gone->held, 1);
    // The bomb still has this unit in its list and must skip it when the time is up.
    engine::SceneObject::Destroy(gone->GetSceneObject());
    // Together with the 2 frames above this passes the 2.5 s of the bomb.
    Seconds(2.6f);
    EXPECT_FLOAT_EQ(kept->HP(), before - 100.f);
    EXPECT_EQ(kept->released, 1);
}

TEST_F(ClockManTimeExplodeTest, ABombRecycledBeforeItsTimeReleasesItsTargets) {
    HeroBase* caster = MakeCaster("clockman", {0.f, 0.f, -20.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {Row(6.f)});
    auto* target = MakeUnit<SpyUnit>("target", {1.f, 0.f, 0.f}, Stats(1000.f, 1.f), BattleHeroCamp::Enemy);
    const float before = target->HP();
    ClockManTimeExplode* bomb = Bomb(caster, 2.5f);
    // The effect ends at 2 s, half a second before the explosion at 2.5 s, so the release has to
    // come from the recycling.
    bomb->duration = 2.f;  // the default life, shorter than the bomb time
    // 3 s is past both times, so the unchanged HP also shows that a recycled bomb does not explode
    // later.
    Seconds(3.f);
    EXPECT_EQ(target->held, 1);
    EXPECT_EQ(target->released, 1) << "not left frozen for good";
    EXPECT_FLOAT_EQ(target->HP(), before);
}

}  // namespace

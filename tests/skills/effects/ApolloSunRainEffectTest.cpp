/*
 * Casts the SunRain skill, or sets up its effect directly, and follows the damage frame by frame.
 * The skill shows the effect at the aimed point, and the effect takes a snapshot of the enemies in
 * range. It then deals its hits one at a time, four waves over the four units, on its own clock.
 * After the first wave it no longer needs the caster, but without a main skill row on the caster
 * it deals nothing.
 */
#include "skills/effects/ApolloSunRainEffect.h"

#include <gtest/gtest.h>

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/EffectScene.h"
#include "skills/skill/SunRain.h"

namespace {

using effecttest::EffectScene;

class ApolloSunRainEffectTest : public EffectScene {
protected:
    // Four enemies within Range 8 of the origin, two outside; the caster's hit is 50.
    void Arena() {
        // Attack 100 at Damage 50 gives hits of 50. The caster stands 20 units from the origin, so
        // the range of 8 has to be measured from the rain, not from the caster.
        caster = MakeCaster("apollo", {0.f, 0.f, -20.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {Row(8.f, 50.f)});
        // The third unit is at exactly 8 and counts as inside; the fourth is at about 7.07.
        const glm::vec3 inside[] = {{1.f, 0.f, 0.f}, {-3.f, 0.f, 2.f}, {0.f, 0.f, 8.f}, {5.f, 0.f, -5.f}};
        const glm::vec3 outside[] = {{9.f, 0.f, 0.f}, {0.f, 0.f, -12.f}};
        for (glm::vec3 at : inside) near.push_back(MakeUnit("near", at, Stats(10000.f, 1.f), BattleHeroCamp::Enemy));
        for (glm::vec3 at : outside) far.push_back(MakeUnit("far", at, Stats(10000.f, 1.f), BattleHeroCamp::Enemy));
        for (HeroBase* unit : near) start.push_back(unit->HP());
        // Both outside units have the same stats, so one value serves for the two.
        farStart = far[0]->HP();
    }
    // Total damage taken by the enemies in range.
    float Taken() const {
        float sum = 0.f;
        for (std::size_t i = 0; i < near.size(); ++i) sum += start[i] - near[i]->HP();
        return sum;
    }
    void Cast() {
        ReleaseSkillParameter aim;
        // The aimed point becomes the centre of the rain.
        aim.operationPoint = glm::vec3(0.f);
        HeroSkill::Apollo::SunRain(caster, caster->GetHeroSkillByIndex(0)).Do(&aim);
    }

    HeroBase* caster = nullptr;
    std::vector<HeroBase*> near;
    std::vector<HeroBase*> far;
    std::vector<float> start;  // the sheet's HP of each unit in range at the start
    float farStart = 0.f;
};

TEST_F(ApolloSunRainEffectTest, FourWavesOfFourHitsOneEveryWaveTimeOverTheSnapshot) {
    Arena();
    Cast();
    // One hit every 4 x 0.2 / 6 s (8 frames) after the first wait of 0.2 s.
    std::vector<int> hitFrames;
    float last = 0.f;
    // 240 frames are 4 s, while 16 hits end near frame 12 + 16 x 8 = 140. The rest of the time
    // would reveal a hit too many.
    for (int frame = 1; frame <= 240; ++frame) {
        Frames(1);
        const float taken = Taken();
        // The threshold of 49 absorbs float rounding in the sum. The while loop records two hits
        // that fall in one frame as two entries.
        while (taken - last >= 49.f) {
            hitFrames.push_back(frame);
            last += 50.f;
        }
    }
    ASSERT_EQ(hitFrames.size(), 16u);
    EXPECT_NEAR(hitFrames.front(), 12 + 8, 1);
    for (std::size_t i = 1; i < hitFrames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(hitFrames[i] - hitFrames[i - 1], 8, 1);
    }
    // 16 hits over 4 units are 4 each, so 200 HP per unit.
    for (std::size_t i = 0; i < near.size(); ++i) EXPECT_FLOAT_EQ(near[i]->HP(), start[i] - 4 * 50.f);
    for (HeroBase* unit : far) EXPECT_FLOAT_EQ(unit->HP(), farStart);
}

TEST_F(ApolloSunRainEffectTest, ACasterDeadAfterTheFirstWaveStillDealsTheRestDirectly) {
    Arena();
    Cast();
    while (Taken() < 4 * 50.f - 1.f) Frames(1);
    // The wait above ended at 200 damage, one full wave, which leaves 12 hits. They take about 12
    // x 8 = 96 frames, well within the 3 s below.
    engine::SceneObject::Destroy(caster->GetSceneObject());
    field.heroes.clear();
    Seconds(3.f);
    for (std::size_t i = 0; i < near.size(); ++i) EXPECT_FLOAT_EQ(near[i]->HP(), start[i] - 4 * 50.f);
}

TEST_F(ApolloSunRainEffectTest, ACasterWithoutAMainSkillRowRainsOnNobody) {
    Arena();
    // The AttackInfo passed to Setup below is still valid, so the lack of damage comes from the
    // missing row on the caster.
    caster->battleHero->skills.clear();
    auto* rain = dynamic_cast<ApolloSunRainEffect*>(GameEffectManager::Instance().ShowEffect("sun_rain", glm::vec3(0.f)));
    ASSERT_NE(rain, nullptr);
    Skill row = Row(8.f, 50.f);
    rain->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(row, false));
    Seconds(3.f);
    EXPECT_FLOAT_EQ(Taken(), 0.f);
}

}  // namespace

/*
 * Checks the battle effect templates in two ways: as a catalogue and in motion. The catalogue test
 * holds a table of key to class and compares it in both directions, from the table to the keys and
 * configs of the effect asset and from the template entries back to the table, so a key known to
 * one side alone fails. The motion test pops the wave effect, turns it as a caster would and ticks
 * the engine. Both rely on the fixture, which registers the battle content on a reset process
 * state before each test.
 */
#include "content/SkillEffectTemplates.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "battle/effects/EffectCacheAsset.h"
#include "content/BattleContent.h"
#include "content/BattleContentEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/effects/ApolloSunRainEffect.h"
#include "skills/effects/BigWaveMomentEffect.h"
#include "skills/effects/ClockManTimeExplode.h"
#include "skills/effects/ElementWind.h"
#include "skills/effects/FireExplode.h"
#include "skills/effects/FrostBaronShieldEffect.h"
#include "skills/effects/FrostBaronSwordEffect.h"
#include "skills/effects/MachinistLaserEffect.h"
#include "skills/effects/NecromancerSkill1.h"
#include "skills/effects/VenomEffect.h"
#include "skills/effects/VenomLauncherPoint.h"

namespace {

// Builds a predicate on the dynamic type. A subclass of T passes too, so Is<BaseEffect>() accepts
// whatever non-null effect it is given, and a null pointer fails.
template <class T>
std::function<bool(BaseEffect*)> Is() {
    return [](BaseEffect* effect) { return dynamic_cast<T*>(effect) != nullptr; };
}

class SkillEffectTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        ASSERT_TRUE(BattleContent::Register());
    }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(SkillEffectTemplatesTest, EveryKeyHasATemplateOfItsClassWithASpriteAndALifeCoveringItsRoutine) {
    // The class each skill casts its key as.
    const std::map<std::string, std::function<bool(BaseEffect*)>> classes = {
        {"sun_rain", Is<ApolloSunRainEffect>()},           {"arrow_rain", Is<ApolloSunRainEffect>()},
        {"archon_liuxingyu", Is<BaseEffect>()},            {"element_wind", Is<ElementWind>()},
        {"FireExplode", Is<FireExplode>()},                {"FrostBaronSword", Is<FrostBaronSwordEffect>()},
        {"VenomLauncherPoint", Is<VenomLauncherPoint>()},  {"VenomEffect", Is<VenomEffect>()},
        {"ClockManSkill1", Is<ClockManTimeExplode>()},     {"MachinistLaserEffect", Is<MachinistLaserEffect>()},
        {"NecromancerSkill1", Is<NecromancerSkill1>()},    {"PoseidonWaves", Is<BigWaveMomentEffect>()},
        {"FrostShieldLauncherPoint", Is<FrostBaronShieldEffect>()}, {"AppearFog", Is<BaseEffect>()},
        // Shown by the Ox King's and Wukong's clip effect events.
        {"OxKingCrashFx", Is<BaseEffect>()},               {"WuKongHavocFx", Is<BaseEffect>()},
    };
    const EffectCacheAsset* asset = EffectCacheAsset::Instance();
    ASSERT_NE(asset, nullptr);
    const std::vector<std::string> listed = BattleContentEffects::Keys();
    for (const auto& [key, isOfClass] : classes) {
        SCOPED_TRACE(key);
        EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end()) << "listed by the asset";
        BaseEffect* prefab = nullptr;
        for (const EffectAssetConfig& config : asset->effectConfigs) {
            if (config.name == key) {
                prefab = config.prefab.Get();
                break;
            }
        }
        // Stops the whole test, not just this key, because the checks below dereference the
        // prefab.
        ASSERT_NE(prefab, nullptr);
        EXPECT_TRUE(isOfClass(prefab));
        EXPECT_FALSE(prefab->GetComponentsInChildren<engine::SpriteRenderer>(true).empty()) << "a placeholder picture";
    }
    for (const SkillEffectTemplates::Entry& entry : SkillEffectTemplates::Entries()) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(classes.count(entry.key), 1u) << "a key no skill shows";
        // The comparison is strict: a routine of 2 s with a life of 2 s fails. Entries that do not
        // recycle themselves have no timer to compare.
        if (entry.autoRecycle) {
            EXPECT_GT(entry.life, entry.routine) << "the timer must not cut the routine short";
        }
    }
    // arrow_rain and sun_rain share a class, so the table above cannot tell them apart; the damage
    // count is checked on a popped instance instead.
    auto* rain = dynamic_cast<ApolloSunRainEffect*>(EffectCacheAsset::Instance()->PopEffect("arrow_rain"));
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->damageCount, 1);
}

TEST_F(SkillEffectTemplatesTest, TheWaveSweepsForwardAlongTheCastersFacing) {
    auto* waves = dynamic_cast<BigWaveMomentEffect*>(EffectCacheAsset::Instance()->PopEffect("PoseidonWaves"));
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(waves->wave.Get(), nullptr);
    // Shown as the wave skill shows it for a caster facing +z: turned a quarter about the up axis.
    waves->GetTransform().SetPosition(glm::vec3(0.f));
    // Minus 90 degrees about +y carries local +x onto world +z, so a wave moving along its own +x
    // must show up in at.z and leave at.x near 0.
    waves->GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.f), glm::vec3(0.f, 1.f, 0.f)));
    waves->Play();
    // 30 ticks of 1/60 s make 0.5 s, the factor on WAVE_SPEED below.
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(1.f / 60.f);
    const glm::vec3 at = waves->wave->Position();
    EXPECT_NEAR(at.z, SkillEffectTemplates::WAVE_SPEED * 0.5f, 1.f);
    EXPECT_NEAR(at.x, 0.f, 0.01f);
}

}  // namespace

/*
 * Fills the effect pool with inactive template objects, so that a test can cast a skill and get a
 * live effect under the key the skill asks for. SetUp runs the base set-up first, builds the
 * templates, gathers key and component in one list and registers a cache asset loader made from
 * that list. Tests then make casters with their skill rows, cast, and step time themselves. Clear
 * empties the field between cases of one test; TearDown drops running tweens before the base
 * cleans up.
 */
#pragma once
// The unit-test arena with the skill effects in the effect pool: the buff templates of BuffScene plus
// one template per skill effect key, each of the class its skill expects, with lives long enough for
// their routines. Casters get their skill rows; SpyUnit counts what it is asked to hold still.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/EffectCacheAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/SettingsAssets.h"
#include "engine/tween/TweenManager.h"
#include "skills/BuffScene.h"
#include "skills/buffs/BuffEffect.h"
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

namespace effecttest {

// StaticSelf does not call the base, so the unit is never really held; only the requests are
// recorded.
class SpyUnit : public HeroBase {
public:
    // Both branches are int members, so the conditional names a variable and += raises the chosen
    // one: true counts in held, false in released.
    void StaticSelf(bool s) override { (s ? held : released) += 1; }
    int held = 0;
    int released = 0;
};

class EffectScene : public bufftest::BuffScene {
protected:
    void SetUp() override {
        BuffScene::SetUp();
        engine::TweenManager::AttachToEngine();
        std::vector<EffectAssetConfig> configs;
        for (const char* key : {"addHp", "sleep", "Dizziness", "frost_shield"}) {
            auto* effect = Template(key)->AddComponent<BuffEffect>();
            effect->duration = 1.f;
            // The key is wrapped in a string to compare text; two const char pointers would
            // compare addresses.
            effect->isAutoRecycle = std::string(key) != "frost_shield";
            configs.push_back({key, effect});
        }
        // Sets the life and the recycle flag on the template's own component, then lists it. The
        // component must already sit on its template, because the list keeps only the pointer.
        auto add = [&](const char* key, BaseEffect* effect, float life, bool autoRecycle = true) {
            effect->duration = life;
            effect->isAutoRecycle = autoRecycle;
            configs.push_back({key, effect});
        };
        add("sun_rain", Template("sun_rain")->AddComponent<ApolloSunRainEffect>(), 3.6f);
        add("element_wind", Template("element_wind")->AddComponent<ElementWind>(), 0.6f);
        add("FrostBaronSword", Template("FrostBaronSword")->AddComponent<FrostBaronSwordEffect>(), 0.6f);
        add("ClockManSkill1", Template("ClockManSkill1")->AddComponent<ClockManTimeExplode>(), 3.f);
        add("MachinistLaserEffect", Template("MachinistLaserEffect")->AddComponent<MachinistLaserEffect>(), 0.6f);
        add("VenomLauncherPoint", Template("VenomLauncherPoint")->AddComponent<VenomLauncherPoint>(), 1.f);
        add("VenomEffect", Template("VenomEffect")->AddComponent<VenomEffect>(), 2.f, false);
        add("arrow_rain", Template("arrow_rain")->AddComponent<ApolloSunRainEffect>(), 1.2f);
        add("NecromancerSkill1", Template("NecromancerSkill1")->AddComponent<NecromancerSkill1>(), 2.f);
        add("FrostShieldLauncherPoint", Template("FrostShieldLauncherPoint")->AddComponent<FrostBaronShieldEffect>(), 1.f);
        engine::SceneObject* waves = Template("PoseidonWaves");
        auto* wavesEffect = waves->AddComponent<BigWaveMomentEffect>();
        // The wave is a child of the template and is linked before the template is listed, so the
        // effect has a transform to work with from its first show.
        engine::SceneObject* wave = engine::SceneObject::Create("Wave", waves);
        wavesEffect->wave = engine::Ref<engine::Transform>(&wave->GetTransform());
        add("PoseidonWaves", wavesEffect, 2.f);
        // This drops every settings asset registered so far, so anything a test adds must be
        // registered after this set-up.
        engine::SettingsAssets::Clear();
        // The list is captured by copy because the loader can run after SetUp has returned, when
        // the local vector no longer exists.
        engine::SettingsAssets::Register(EffectCacheAsset::AssetPath(), [configs] {
            auto asset = std::make_unique<EffectCacheAsset>();
            asset->effectConfigs = configs;
            return asset;
        });
    }
    void TearDown() override {
        engine::TweenManager::Main().Clear();
        BuffScene::TearDown();
    }

    static engine::SceneObject* Template(const std::string& key) {
        engine::SceneObject* object = engine::SceneObject::Create("tpl_" + key);
        object->SetDontDestroyOnLoad();
        object->SetActive(false);
        return object;
    }

    // A unit whose sheet holds `rows` (index 0 the main skill).
    template <class Unit = HeroBase>
    Unit* MakeCaster(const std::string& name, glm::vec3 at, const unittest::UnitStats& stats, BattleHeroCamp camp,
                     std::vector<Skill> rows) {
        // The rows are put on the sheet after the unit is made, so nothing that runs during its
        // creation can see them.
        Unit* unit = MakeUnit<Unit>(name, at, stats, camp);
        unit->battleHero->skills = std::move(rows);
        return unit;
    }

    // Fields not set here, such as BuffDef or Duration, are left to the test that needs them.
    static Skill Row(float range, float damage = 100.f, float radius = 0.f) {
        Skill row;
        row.SkillNum = 1;
        row.Lv = 1;
        row.Range = range;
        row.Damage = damage;
        row.Radius = radius;
        return row;
    }

    void Clear() {
        for (HeroList* side : {&field.heroes, &field.enemies}) {
            for (auto& ref : *side) {
                // A unit may already be gone while its reference is still listed, hence the test
                // before destroying it.
                if (HeroBase* unit = ref.Get()) engine::SceneObject::Destroy(unit->GetSceneObject());
            }
            side->clear();
        }
        Frames(1);
    }
};

}  // namespace effecttest

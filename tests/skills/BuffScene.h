#pragma once
// The arena of the unit tests with the skills layer's services installed as the game's composition
// root installs them (the buff engine and the cooling performers), and the four buff effect templates
// in the effect pool ("frost_shield" is not recycled by itself).

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectCacheAsset.h"
#include "battle/services/IBuffService.h"
#include "battle/services/SkillPerformer.h"
#include "battle/unit/UnitTestScene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/resources/SettingsAssets.h"
#include "foundation/ostrel/ObjectPool.h"
#include "skills/buffs/BuffEffect.h"
#include "skills/buffs/BuffEngine.h"
#include "skills/skill/SkillPerformer.h"

namespace bufftest {

class BuffScene : public unittest::UnitScene {
protected:
    void SetUp() override {
        UnitScene::SetUp();
        engine::Services::Install<IBuffService>(std::make_unique<BuffEngine>());
        engine::Services::Install<ISkillPerformerFactory>(std::make_unique<HeroSkill::SkillPerformerFactory>());
        Ostrel::ObjectPool<BaseEffect>::Clear(true);
        engine::SettingsAssets::Clear();
        std::vector<EffectAssetConfig> configs;
        for (const char* key : {"addHp", "sleep", "Dizziness", "frost_shield"}) {
            engine::SceneObject* object = engine::SceneObject::Create(std::string("tpl_") + key);
            object->SetActive(false);
            auto* effect = object->AddComponent<BuffEffect>();
            effect->duration = 1.f;
            effect->isAutoRecycle = std::string(key) != "frost_shield";
            configs.push_back({key, effect});
        }
        engine::SettingsAssets::Register(EffectCacheAsset::AssetPath(), [configs] {
            auto asset = std::make_unique<EffectCacheAsset>();
            asset->effectConfigs = configs;
            return asset;
        });
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.f);
        engine::Services::Uninstall<IBuffService>();
        engine::Services::Uninstall<ISkillPerformerFactory>();
        engine::SettingsAssets::Clear();
        Ostrel::ObjectPool<BaseEffect>::Clear(true);
        UnitScene::TearDown();
    }

    // Frames of the fixed step for `seconds` of unscaled time.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    unittest::UnitStats Stats(float hp = 1000.f, float atk = 100.f, float def = 0.f) {
        unittest::UnitStats stats;
        stats.hp = hp;
        stats.atk = atk;
        stats.def = def;
        return stats;
    }
};

}  // namespace bufftest

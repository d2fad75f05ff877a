#include "content/BattleContent.h"

#include <memory>

#include "battle/effects/EffectCacheAsset.h"
#include "content/BattleSceneTemplate.h"
#include "content/BuffEffectTemplates.h"
#include "content/HeroTemplates.h"
#include "content/UnitKindTable.h"
#include "engine/resources/SettingsAssets.h"

bool BattleContent::Register() {
    BattleSceneTemplate::Register();
    // The effect pool's asset: the buff effects (the battle's base keys join this list).
    engine::SettingsAssets::Register(EffectCacheAsset::AssetPath(), [] {
        auto asset = std::make_unique<EffectCacheAsset>();
        BuffEffectTemplates::Append(asset->effectConfigs);
        return asset;
    });
    return HeroTemplates::Register(UnitKindTable::Game()) > 0;
}

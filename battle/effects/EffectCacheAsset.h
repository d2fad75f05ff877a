#pragma once
// [SECTION] EffectCacheAsset
// The settings asset "Asset/EffectCacheAsset": the list of effect templates by pool key. Its Init
// registers each template as its pool's template (a key listed twice keeps its first entry); PopEffect
// hands out effects from those pools. The content layer registers the asset's factory with the
// templates filled in.

#include <string>
#include <vector>

#include "battle/effects/EffectAssetConfig.h"
#include "foundation/ostrel/ScripTableSingleton.h"

class BaseEffect;

class EffectCacheAsset : public Ostrel::ScripTableSingleton<EffectCacheAsset> {
public:
    std::vector<EffectAssetConfig> effectConfigs;

    void Init() override;

    // A parked effect of pool `effectName`, else a new copy of its template, else nullptr. The effect is
    // active, without parent change, and its recycle action parks it again under the same key.
    BaseEffect* PopEffect(const std::string& effectName);
    void Preload() {}

private:
    static void PushEffect(const std::string& effectName, BaseEffect* effect);
};

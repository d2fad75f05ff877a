/*
 * Fills the effect pools from the configured templates and wires each popped effect so that
 * recycling it returns it to the pool it came from.
 */
#include "battle/effects/EffectCacheAsset.h"

#include "battle/effects/BaseEffect.h"
#include "foundation/ostrel/ObjectPool.h"

void EffectCacheAsset::Init() {
    Ostrel::ScripTableSingleton<EffectCacheAsset>::Init();
    for (const EffectAssetConfig& config : effectConfigs) {
        Ostrel::ObjectPool<BaseEffect>::AddObjectPrefab(config.name, config.prefab.Get());
    }
}

BaseEffect* EffectCacheAsset::PopEffect(const std::string& effectName) {
    BaseEffect* effect = Ostrel::ObjectPool<BaseEffect>::PopObject(effectName);
    if (effect == nullptr) return nullptr;
    // The recycle action holds a Ref and its own copy of the key, so it relies neither on a raw
    // effect pointer nor on the caller's string.
    const engine::Ref<BaseEffect> ref(effect);
    effect->SetupRecycle([ref, effectName] { PushEffect(effectName, ref.Get()); });
    return effect;
}

void EffectCacheAsset::PushEffect(const std::string& effectName, BaseEffect* effect) {
    Ostrel::ObjectPool<BaseEffect>::PushObject(effectName, effect);
}

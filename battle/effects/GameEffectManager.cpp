/*
 * Takes effects from the pools, places and scales them and starts them; each goes back through the
 * recycle action it was given when popped.
 */
#include "battle/effects/GameEffectManager.h"

#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectCacheAsset.h"
#include "battle/effects/InjureTextEffect.h"
#include "battle/effects/SceneRoot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

BaseEffect* GameEffectManager::ShowEffect(const std::string& type, glm::vec3 pos, engine::Transform* parent,
                                          float scale) {
    EffectCacheAsset* cache = EffectCacheAsset::Instance();
    if (cache == nullptr) return nullptr;
    BaseEffect* effect = cache->PopEffect(type);
    if (effect == nullptr) return nullptr;
    // A parent that is no longer alive counts as none, so the effect is not attached to it.
    if (parent == nullptr || !parent->IsAlive()) parent = SceneRoot::Current();
    effect->GetTransform().SetParent(parent, true);  // null: the top of the world
    effect->SetScale(scale);
    // Set after the parenting, so the caller's world position holds whatever the parent's own
    // transform is.
    effect->GetTransform().SetPosition(pos);
    effect->Play();
    return effect;
}

void GameEffectManager::ShowInjureTextEffect(engine::Transform* target, int reduce, bool crit, float scale) {
    EffectCacheAsset* cache = EffectCacheAsset::Instance();
    if (cache == nullptr || target == nullptr) return;
    BaseEffect* popped = cache->PopEffect("injure_text");
    if (popped == nullptr) return;
    auto* effect = dynamic_cast<InjureTextEffect*>(popped);
    if (effect == nullptr) {
        // Not a number template: give it straight back rather than leave it shown.
        popped->RecycleEffect();
        return;
    }
    // Number, colour and start position are set before Play, because a pooled effect still carries
    // the state of its last use.
    effect->SetReduceHp(reduce, crit);
    effect->Setup();
    effect->SetScale(scale);
    effect->GetTransform().SetPosition(target->Position());
    effect->Play();
}

/*
 * Makes one template per row of LOOKS, a tinted star on a BuffEffect, for the effect list that
 * BattleContentEffects fills. Append builds and adds the templates in table order, and Keys lists
 * the same order from the same table, so a new row reaches both.
 */
#include "content/BuffEffectTemplates.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/buffs/BuffEffect.h"

namespace {

struct Look {
    const char* key;
    glm::vec4 color;
    float size;
    float seconds;
    bool autoRecycle;
};

const Look LOOKS[] = {
    {"addHp", {0.4f, 1.f, 0.4f, 0.85f}, 2.f, 0.4f, true},
    {"sleep", {0.6f, 0.6f, 1.f, 0.8f}, 2.f, 2.f, true},
    {"Dizziness", {1.f, 0.9f, 0.2f, 0.9f}, 1.6f, 2.f, true},
    {"frost_shield", {0.5f, 0.85f, 1.f, 0.45f}, 5.f, 2.f, false},
};

engine::SceneObject* Holder() {
    // The reference is empty on first use and after the object is destroyed; either way a new root
    // is made.
    static engine::Ref<engine::SceneObject> holder;
    if (!holder) {
        engine::SceneObject* made = engine::SceneObject::Create("BuffEffectTemplates");
        made->SetDontDestroyOnLoad();
        made->SetActive(false);
        holder = engine::Ref<engine::SceneObject>(made);
    }
    return holder.Get();
}

BuffEffect* Make(const Look& look) {
    engine::SceneObject* root = engine::SceneObject::Create(look.key, Holder());
    auto* effect = root->AddComponent<BuffEffect>();
    effect->duration = look.seconds;
    effect->isAutoRecycle = look.autoRecycle;
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();  // on the effect itself: one transform per effect
    sprite->SetSprite("Sprites/UI/star");
    sprite->SetColor(look.color);
    sprite->SetSize(glm::vec2(look.size));
    // One below the flashes' 5.
    sprite->SetSortingOrder(4);
    return effect;
}

}  // namespace

// Each call makes a fresh set of templates; it does not reuse earlier ones.
void BuffEffectTemplates::Append(std::vector<EffectAssetConfig>& configs) {
    for (const Look& look : LOOKS) configs.push_back({look.key, engine::Ref<BaseEffect>(Make(look))});
}

std::vector<std::string> BuffEffectTemplates::Keys() {
    std::vector<std::string> keys;
    for (const Look& look : LOOKS) keys.emplace_back(look.key);
    return keys;
}

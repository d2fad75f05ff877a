/*
 * Builds the templates from which battle effects are shown and lists them in one settings asset.
 * Register hands over a factory; when it runs, it makes the damage number and one flash per row of
 * FLASHES, then lets the buff and skill template classes append theirs. Templates made here are
 * parented to the inactive root from Holder, so they stay out of play. Keys repeats the factory's
 * order by hand, so the two must change together.
 */
#include "content/BattleContentEffects.h"

#include <memory>

#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectCacheAsset.h"
#include "battle/effects/InjureTextEffect.h"
#include "content/BuffEffectTemplates.h"
#include "content/SkillEffectTemplates.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/SettingsAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A flash: one picture facing the screen, shown for `seconds`.
struct Flash {
    // Serves both as the pool key and as the template object's name.
    const char* key;
    const char* sprite;
    glm::vec4 color;
    float size;
    float seconds;
};

const Flash FLASHES[] = {
    {"Injured_KnifeLight_Effect", "Sprites/UI/star", {1.f, 0.95f, 0.7f, 0.9f}, 1.4f, 0.25f},
    {"SkillXuLi", "Sprites/UI/slot_ring", {1.f, 0.85f, 0.3f, 0.8f}, 5.f, 0.6f},
    {"hero_upgrade_effect", "Sprites/UI/star", {0.5f, 1.f, 0.5f, 0.9f}, 4.f, 0.8f},
    {"collect_hero_effect", "Sprites/UI/star", {0.6f, 0.8f, 1.f, 0.9f}, 3.f, 0.8f},
};

// Creates the root on first use and again whenever the stored reference no longer points to a live
// object. The root is deactivated before a template is put under it, so a new template is never
// active in the scene.
engine::SceneObject* Holder() {
    static engine::ProcessLocal<engine::Ref<engine::SceneObject>> templates("BattleContentEffects.holder");
    engine::Ref<engine::SceneObject>& holder = templates.Get();
    if (!holder) {
        engine::SceneObject* made = engine::SceneObject::Create("EffectTemplates");
        made->SetDontDestroyOnLoad();
        made->SetActive(false);
        holder = engine::Ref<engine::SceneObject>(made);
    }
    return holder.Get();
}

BaseEffect* MakeFlash(const Flash& flash) {
    engine::SceneObject* root = engine::SceneObject::Create(flash.key, Holder());
    auto* effect = root->AddComponent<BaseEffect>();
    effect->duration = flash.seconds;
    engine::SceneObject* picture = engine::SceneObject::Create("Picture", root);
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(flash.sprite);
    sprite->SetColor(flash.color);
    sprite->SetSize(glm::vec2(flash.size));
    // Order 5 lies between the buff pictures at 4 and the damage number's canvas at 10.
    sprite->SetSortingOrder(5);
    return effect;
}

// The number on a world-space canvas of 400 x 120 canvas units at 0.03 world units each, under the
// child "Text" that rises (and whose scale the effect resets to 1 at every show).
InjureTextEffect* MakeDamageNumber() {
    engine::SceneObject* root = engine::SceneObject::Create(BattleContentEffects::INJURE_TEXT, Holder());
    auto* effect = root->AddComponent<InjureTextEffect>();
    engine::SceneObject* rising = engine::SceneObject::Create("Text", root);
    engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas", rising);
    engine::RectTransform* canvasRect = engine::RectTransform::Ensure(canvasObject);
    canvasRect->SetSizeDelta(glm::vec2(400.f, 120.f));
    // At this scale the canvas measures 400 x 0.03 = 12 by 120 x 0.03 = 3.6 world units.
    canvasRect->SetLocalScale(glm::vec3(0.03f));
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(10);
    engine::SceneObject* labelObject = engine::SceneObject::Create("Label", canvasObject);
    engine::RectTransform* labelRect = engine::RectTransform::Ensure(labelObject);
    // Anchors at opposite corners with a zero size delta stretch the label over the whole canvas.
    labelRect->SetAnchors(glm::vec2(0.f), glm::vec2(1.f));
    labelRect->SetSizeDelta(glm::vec2(0.f));
    auto* label = labelObject->AddComponent<engine::Text>();
    label->SetFontSize(BattleContentEffects::NUMBER_FONT_SIZE);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(InjureTextEffect::WHITE);
    // The effect gets the outer object, not the canvas: its scale reset to 1 would otherwise wipe
    // out the canvas's 0.03.
    effect->text = engine::Ref<engine::Transform>(&rising->GetTransform());
    return effect;
}

}  // namespace

std::vector<std::string> BattleContentEffects::Keys() {
    std::vector<std::string> keys{INJURE_TEXT};
    for (const Flash& flash : FLASHES) keys.emplace_back(flash.key);
    for (const std::string& key : BuffEffectTemplates::Keys()) keys.push_back(key);
    for (const std::string& key : SkillEffectTemplates::Keys()) keys.push_back(key);
    return keys;
}

void BattleContentEffects::Register() {
    engine::SettingsAssets::Register(EffectCacheAsset::AssetPath(), [] {
        auto asset = std::make_unique<EffectCacheAsset>();
        asset->effectConfigs.push_back({INJURE_TEXT, engine::Ref<BaseEffect>(MakeDamageNumber())});
        for (const Flash& flash : FLASHES) asset->effectConfigs.push_back({flash.key, engine::Ref<BaseEffect>(MakeFlash(flash))});
        BuffEffectTemplates::Append(asset->effectConfigs);
        SkillEffectTemplates::Append(asset->effectConfigs);
        return asset;
    });
}

/*
 * Turns a fixed table of entries into scene objects that serve as effect templates, and hands them
 * out paired with their keys. Append walks the table and lets Make build one object per row: Make
 * puts it under the shared Holder, picks the effect class by key through AddEffect (the wave
 * effect is put together by hand), adds the sprite with Picture and copies the timing onto the
 * effect. Keys reads the same table without building anything, so its names match what Append
 * adds.
 */
#include "content/SkillEffectTemplates.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/WaveSweep.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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

// The space cage's authored bomb time (the ClockMan row's Duration) and one frame before it.
constexpr float CAGE_TIME = 2.5f + 1.f / 30.f;

// The reference is checked on every call, so the root is made on first use and again when the
// stored one is empty. It is switched off before any template goes under it, which keeps the
// templates from running as effects.
engine::SceneObject* Holder() {
    static engine::ProcessLocal<engine::Ref<engine::SceneObject>> templates("SkillEffectTemplates.holder");
    engine::Ref<engine::SceneObject>& holder = templates.Get();
    if (!holder) {
        engine::SceneObject* made = engine::SceneObject::Create("SkillEffectTemplates");
        made->SetDontDestroyOnLoad();
        made->SetActive(false);
        holder = engine::Ref<engine::SceneObject>(made);
    }
    return holder.Get();
}

void Picture(engine::SceneObject* on, const char* sprite, glm::vec4 color, float size) {
    auto* renderer = on->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    renderer->SetSize(glm::vec2(size));
    renderer->SetSortingOrder(6);
}

// The key picks the class by exact match. A key with no branch gets a plain BaseEffect without any
// message, so a new entry that needs its own class needs a branch here too.
BaseEffect* AddEffect(engine::SceneObject* root, const std::string& key) {
    if (key == "sun_rain") return root->AddComponent<ApolloSunRainEffect>();
    if (key == "arrow_rain") {
        auto* rain = root->AddComponent<ApolloSunRainEffect>();
        // Shares the sun rain's class but strikes once, which is why its routine in the table is
        // 0.2 + 1 x 0.2 = 0.4 s against 3.4 s for the sun rain.
        rain->damageCount = 1;
        return rain;
    }
    if (key == "element_wind") return root->AddComponent<ElementWind>();
    if (key == "FireExplode") return root->AddComponent<FireExplode>();
    if (key == "FrostBaronSword") return root->AddComponent<FrostBaronSwordEffect>();
    if (key == "VenomLauncherPoint") return root->AddComponent<VenomLauncherPoint>();
    if (key == "VenomEffect") return root->AddComponent<VenomEffect>();
    if (key == "ClockManSkill1") return root->AddComponent<ClockManTimeExplode>();
    if (key == "MachinistLaserEffect") return root->AddComponent<MachinistLaserEffect>();
    if (key == "NecromancerSkill1") return root->AddComponent<NecromancerSkill1>();
    if (key == "FrostShieldLauncherPoint") return root->AddComponent<FrostBaronShieldEffect>();
    return root->AddComponent<BaseEffect>();  // "archon_liuxingyu", "AppearFog" and the clips' effect events
}

BaseEffect* Make(const SkillEffectTemplates::Entry& entry) {
    engine::SceneObject* root = engine::SceneObject::Create(entry.key, Holder());
    const std::string key = entry.key;
    BaseEffect* effect = nullptr;
    const glm::vec4 tint{1.f, 1.f, 1.f, 0.85f};
    if (key == "PoseidonWaves") {
        auto* waves = root->AddComponent<BigWaveMomentEffect>();
        engine::SceneObject* wave = engine::SceneObject::Create("Wave", root);
        // The effect is shown turned a quarter to the caster's left; the wave faces the caster's forward.
        wave->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
        Picture(wave, entry.sprite, tint, 6.f);
        // The effect and the sweep get the same child, so what the sweep moves is the wave the
        // effect refers to.
        waves->wave = engine::Ref<engine::Transform>(&wave->GetTransform());
        auto* sweep = root->AddComponent<WaveSweep>();
        sweep->wave = waves->wave;
        sweep->speed = SkillEffectTemplates::WAVE_SPEED;
        effect = waves;
    } else {
        effect = AddEffect(root, key);
        Picture(root, entry.sprite, tint, key == "sun_rain" || key == "arrow_rain" ? 8.f : 3.f);
    }
    // Set for both branches once the component exists, so the table's values replace the class's
    // own.
    effect->duration = entry.life;
    effect->isAutoRecycle = entry.autoRecycle;
    return effect;
}

}  // namespace

// Built once and never changed. Where the timer recycles, life must be longer than routine, or the
// effect would be taken back in the middle of it: the cage runs 2.5 + 1/30, about 2.53 s, and
// lives 3 s.
const std::vector<SkillEffectTemplates::Entry>& SkillEffectTemplates::Entries() {
    static const std::vector<Entry> entries = {
        {"sun_rain", "Sprites/Skills/002_1", 3.6f, 0.2f + 4.f * 0.8f, true},
        {"arrow_rain", "Sprites/Skills/019_1", 0.6f, 0.2f + 1.f * 0.2f, true},
        {"archon_liuxingyu", "Sprites/Skills/004_1", 0.8f, 0.4f, true},
        {"element_wind", "Sprites/Skills/008_1", 0.6f, 0.2f, true},
        {"FireExplode", "Sprites/Skills/009_1", 0.8f, 0.f, true},
        {"FrostBaronSword", "Sprites/Skills/010_1", 0.6f, 0.2f, true},
        {"VenomLauncherPoint", "Sprites/Skills/001_1", 1.f, 0.3f, true},
        {"VenomEffect", "Sprites/Skills/001_1", 2.f, 0.f, false},
        {"ClockManSkill1", "Sprites/Skills/006_1", 3.f, CAGE_TIME, true},
        {"MachinistLaserEffect", "Sprites/Skills/013_1", 0.6f, 0.1f, true},
        {"NecromancerSkill1", "Sprites/Skills/015_1", 1.8f, 1.4f, true},
        {"PoseidonWaves", "Sprites/Skills/018_1", 1.5f, 0.f, true},
        {"FrostShieldLauncherPoint", "Sprites/Skills/030_2", 1.f, 0.3f, true},
        {"AppearFog", "Sprites/Skills/018_2", 0.6f, 0.f, true},
        // Effect events of the Ox King's and Wukong's skill clips (HeroClipEvents).
        {"OxKingCrashFx", "Sprites/Skills/017_1", 0.8f, 0.f, true},
        {"WuKongHavocFx", "Sprites/Skills/021_1", 0.8f, 0.f, true},
    };
    return entries;
}

// Adds to what the list already holds and builds new objects on each call; a second call would add
// every key again with a second set of templates.
void SkillEffectTemplates::Append(std::vector<EffectAssetConfig>& configs) {
    for (const Entry& entry : Entries()) configs.push_back({entry.key, engine::Ref<BaseEffect>(Make(entry))});
}

std::vector<std::string> SkillEffectTemplates::Keys() {
    std::vector<std::string> keys;
    for (const Entry& entry : Entries()) keys.emplace_back(entry.key);
    return keys;
}

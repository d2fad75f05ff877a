/*
 * Fills the hero sprite registry and answers sprite requests from it. Register hands the settings
 * assets a factory that loads the sprite lists through ISpriteSource, by folder or by number. The
 * HeroSpriteSource getters then forward each request to the HeroSpriteManager instance and give
 * null when there is none.
 */
#include "content/HeroSpriteAsset.h"

#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/render/SpriteManifest.h"
#include "engine/resources/SettingsAssets.h"
#include "foundation/game/SharedSprite.h"
#include "meta/heroes/HeroSpriteManager.h"

namespace {

// Collects the sprites that lie directly in a folder, in the order of the manifest's names. The
// folder must end with a slash, because the search for a deeper slash starts right after it.
std::vector<HeroSpriteManager::Sprite> Under(const std::string& folder) {
    std::vector<HeroSpriteManager::Sprite> sprites;
    for (const std::string& name : engine::SpriteManifest::Names()) {
        // For "Sprites/Heads/", the name "Sprites/Heads/a" is kept, while "Sprites/Heads/b/a" is
        // dropped for its second slash.
        if (name.rfind(folder, 0) != 0 || name.find('/', folder.size()) != std::string::npos) continue;
        // Sprites that fail to load are left out, so a position in this list says nothing about
        // the name.
        if (auto sprite = engine::Services::Get<ISpriteSource>().LoadSprite(name)) sprites.push_back(sprite);
    }
    return sprites;
}

// Loads prefix0 up to prefix(count - 1); a count of 5 ends at 4.
std::vector<HeroSpriteManager::Sprite> Numbered(const std::string& prefix, int count) {
    std::vector<HeroSpriteManager::Sprite> sprites;
    for (int i = 0; i < count; ++i) {
        // The result is stored even when it is null, so that index i always belongs to the sprite
        // numbered i. Skipping a gap would shift all later ones.
        sprites.push_back(engine::Services::Get<ISpriteSource>().LoadSprite(prefix + std::to_string(i)));
    }
    return sprites;
}

}  // namespace

void HeroSpriteAsset::Register() {
    // GameServices::Boot calls Register before it installs ISpriteSource, so the loading has to
    // stay inside this factory and must not move into Register itself.
    engine::SettingsAssets::Register(HeroSpriteManager::AssetPath(), [] {
        auto asset = std::make_unique<HeroSpriteManager>();
        asset->headPairs = Under("Sprites/Heads/");
        asset->skillIcons = Under("Sprites/Skills/");
        asset->factionSprite = Under("Sprites/Factions/");
        asset->nameBgSprite = Numbered("Sprites/Quality/NameBg_", 5);
        asset->cardFrameBgSprite = Numbered("Sprites/Quality/CardFrameBg_", 5);
        asset->cardBgSprite = Numbered("Sprites/Quality/CardBg_", 5);
        // This set has four sprites, numbered 0 to 3, where the other quality sets have five.
        asset->circleBgSprite = Numbered("Sprites/Quality/CircleBg_", 4);
        asset->qualityFlagSprite = Numbered("Sprites/Quality/QualityFlag_", 5);
        return asset;
    });
}

// The instance is looked up again on each call, here and in the getters below, so no pointer to
// the registry is kept between calls.
HeroSpriteSource::Sprite HeroSpriteSource::GetHeroCardHeadById(int heroId) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetHeroCardHeadById(heroId) : nullptr;
}
HeroSpriteSource::Sprite HeroSpriteSource::GetHeroQualityFlag(HeroQuality quality) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetHeroQualityFlag(quality) : nullptr;
}
HeroSpriteSource::Sprite HeroSpriteSource::GetNameBgSprite(HeroQuality quality) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetNameBgSprite(quality) : nullptr;
}
HeroSpriteSource::Sprite HeroSpriteSource::GetCardFrameBgSprite(HeroQuality quality) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetCardFrameBgSprite(quality) : nullptr;
}
HeroSpriteSource::Sprite HeroSpriteSource::GetCardBgSprite(HeroQuality quality) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetCardBgSprite(quality) : nullptr;
}
HeroSpriteSource::Sprite HeroSpriteSource::GetHeroCircleBgSprite(HeroQuality quality) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetHeroCircleBgSprite(quality) : nullptr;
}
// The number is cast to Faction without a range check here, so callers pass the numeric value of a
// Faction.
HeroSpriteSource::Sprite HeroSpriteSource::GetFactionSprite(int faction) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetFactionSprite(static_cast<Faction>(faction)) : nullptr;
}
HeroSpriteSource::Sprite HeroSpriteSource::GetSkillIcon(const std::string& skillName) {
    const HeroSpriteManager* registry = HeroSpriteManager::Instance();
    return registry != nullptr ? registry->GetSkillIcon(skillName) : nullptr;
}

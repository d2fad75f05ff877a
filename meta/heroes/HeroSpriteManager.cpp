/*
 * Turns hero ids, qualities, factions and skill names into shared sprites. Quality lookups compute
 * an index and read through Entry, which checks the bounds, while faction and head lookups scan
 * their list by name. Skill icons come from a map that Init builds from skillIcons, so Init has to
 * run before a skill lookup can succeed. A lookup can return null, and callers must test for it.
 */
#include "meta/heroes/HeroSpriteManager.h"

#include "engine/core/Log.h"

namespace {

const char* FactionName(Faction faction) {
    switch (faction) {
        case Faction::Human: return "Human";
        case Faction::Orc: return "Orc";
        case Faction::Elves: return "Elves";
        case Faction::Undead: return "Undead";
    }
    return "";
}

// Out-of-range values fall to 0 rather than to the nearest end: 5 gives 4, but 6 gives 0.
int QualityIndex(HeroQuality quality) {
    const int value = static_cast<int>(quality);
    return value >= 1 && value <= 5 ? value - 1 : 0;
}

// Qualities 1 and 2 share entry 0, and 5 gives 3, the last of the four circle sprites.
int CircleIndex(HeroQuality quality) {
    const int value = static_cast<int>(quality);
    return value >= 2 && value <= 5 ? value - 2 : 0;
}

// Skips null entries and returns the first match, whereas in the skill map the last duplicate
// wins.
HeroSpriteManager::Sprite FindByName(const std::vector<HeroSpriteManager::Sprite>& list, const std::string& name) {
    for (const HeroSpriteManager::Sprite& sprite : list) {
        if (sprite && HeroSpriteManager::NameOf(sprite) == name) return sprite;
    }
    return nullptr;
}

}  // namespace

// A path without a slash is its own name, and one that ends in a slash gives an empty name.
std::string HeroSpriteManager::NameOf(const Sprite& sprite) {
    if (!sprite) return {};
    const std::size_t slash = sprite->path.find_last_of('/');
    return slash == std::string::npos ? sprite->path : sprite->path.substr(slash + 1);
}

// The sign is added after the padding, so 7 gives "007", -7 gives "-007" and 1234 stays "1234".
std::string HeroSpriteManager::PaddedId(int heroId) {
    std::string digits = std::to_string(heroId < 0 ? -heroId : heroId);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return heroId < 0 ? "-" + digits : digits;
}

void HeroSpriteManager::Init() {
    ScripTableSingleton<HeroSpriteManager>::Init();
    // Cleared first, so a repeated Init keeps no icon that has since left skillIcons.
    skillSprites.clear();
    for (const Sprite& icon : skillIcons) {
        if (icon) skillSprites[NameOf(icon)] = icon;  // a later icon of the same name replaces the earlier
    }
    if (skillSprites.find("0") == skillSprites.end()) LOG_ERROR("HeroSpriteManager: the fallback skill icon \"0\" is missing");
}

// An entry within range may itself be null; it is returned as it is, without a log line.
HeroSpriteManager::Sprite HeroSpriteManager::Entry(const std::vector<Sprite>& array, int index, const char* arrayName) {
    if (index < 0 || index >= static_cast<int>(array.size())) {
        LOG_ERROR("HeroSpriteManager: ", arrayName, " has no entry ", index, " (", array.size(), " entries)");
        return nullptr;
    }
    return array[static_cast<std::size_t>(index)];
}

HeroSpriteManager::Sprite HeroSpriteManager::GetHeroQualityFlag(HeroQuality quality) const {
    return Entry(qualityFlagSprite, QualityIndex(quality), "qualityFlagSprite");
}
HeroSpriteManager::Sprite HeroSpriteManager::GetNameBgSprite(HeroQuality quality) const {
    return Entry(nameBgSprite, QualityIndex(quality), "nameBgSprite");
}
HeroSpriteManager::Sprite HeroSpriteManager::GetCardFrameBgSprite(HeroQuality quality) const {
    return Entry(cardFrameBgSprite, QualityIndex(quality), "cardFrameBgSprite");
}
HeroSpriteManager::Sprite HeroSpriteManager::GetCardBgSprite(HeroQuality quality) const {
    return Entry(cardBgSprite, QualityIndex(quality), "cardBgSprite");
}
HeroSpriteManager::Sprite HeroSpriteManager::GetHeroCircleBgSprite(HeroQuality quality) const {
    return Entry(circleBgSprite, CircleIndex(quality), "circleBgSprite");
}

HeroSpriteManager::Sprite HeroSpriteManager::GetFactionSprite(Faction faction) const {
    return FindByName(factionSprite, FactionName(faction));
}

HeroSpriteManager::Sprite HeroSpriteManager::GetHeroCardHeadById(int heroId) const {
    return FindByName(headPairs, PaddedId(heroId));
}

HeroSpriteManager::Sprite HeroSpriteManager::GetSkillIcon(const std::string& skillName) const {
    if (auto it = skillSprites.find(skillName); it != skillSprites.end()) return it->second;
    if (auto it = skillSprites.find("0"); it != skillSprites.end()) return it->second;
    LOG_ERROR("HeroSpriteManager: no skill icon \"", skillName, "\" and no fallback icon \"0\"");
    return nullptr;
}

// skillNum is used unchanged, so a caller with a zero-based index adds 1 first: hero 7, skill 2
// looks up "007_2".
HeroSpriteManager::Sprite HeroSpriteManager::GetSkillIcon(int heroId, int skillNum) const {
    return GetSkillIcon(PaddedId(heroId) + "_" + std::to_string(skillNum));
}

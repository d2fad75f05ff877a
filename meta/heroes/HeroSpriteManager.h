#pragma once
// [SECTION] HeroSpriteManager
// The one registry of the sprites every hero view shares: card heads, quality frames and plates,
// faction icons and skill icons. A settings asset ("Asset/HeroSpriteManager") filled by the content
// layer from the sprite manifest and loaded once at start-up; a sprite's name is the last segment of
// its path ("Sprites/Heads/007" is named "007").
//
// Lookups by quality (Common 1 .. Mythic 5) take entry quality - 1 of the name-plate, card-frame, card
// and flag arrays and entry max(0, quality - 2) of the circle array; any other value takes entry 0. An
// entry the array does not have gives no sprite (logged), never a read past it. Heads are named by the
// hero id padded with '0' to three digits, skill icons "{asset name}_{skill number}" with the icon "0"
// as the fallback (a missing fallback gives no sprite, logged).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/HeroEnums.h"
#include "foundation/game/GameEnums.h"
#include "foundation/game/SharedSprite.h"
#include "foundation/ostrel/ScripTableSingleton.h"

class HeroSpriteManager : public Ostrel::ScripTableSingleton<HeroSpriteManager> {
public:
    using Sprite = std::shared_ptr<const SharedSprite>;

    std::vector<Sprite> headPairs;
    std::vector<Sprite> skillIcons;
    std::vector<Sprite> nameBgSprite;       // five entries
    std::vector<Sprite> cardFrameBgSprite;  // five entries
    std::vector<Sprite> cardBgSprite;       // five entries
    std::vector<Sprite> circleBgSprite;     // four entries
    std::vector<Sprite> qualityFlagSprite;  // five entries
    std::vector<Sprite> heroSelectedRings;
    std::vector<Sprite> factionSprite;
    std::map<std::string, Sprite> skillSprites;  // built by Init

    static std::string NameOf(const Sprite& sprite);
    static std::string PaddedId(int heroId);  // at least three digits

    void Init() override;
    void PreLoad() {}

    Sprite GetHeroQualityFlag(HeroQuality quality) const;
    Sprite GetNameBgSprite(HeroQuality quality) const;
    Sprite GetCardFrameBgSprite(HeroQuality quality) const;
    Sprite GetCardBgSprite(HeroQuality quality) const;
    Sprite GetHeroCircleBgSprite(HeroQuality quality) const;
    Sprite GetFactionSprite(Faction faction) const;
    Sprite GetHeroCardHeadById(int heroId) const;
    Sprite GetSkillIcon(const std::string& skillName) const;
    Sprite GetSkillIcon(int heroId, int skillNum) const;

private:
    static Sprite Entry(const std::vector<Sprite>& array, int index, const char* arrayName);
};

#pragma once
// [SECTION] The hero sprite registry's asset ("Asset/HeroSpriteManager")
// Fills HeroSpriteManager from the sprite manifest: every sprite under "Sprites/Heads/" (heads, in name
// order), "Sprites/Skills/" (skill icons and the fallback "0"), "Sprites/Factions/", and the quality
// arrays "Sprites/Quality/<Array>_<index>" (five entries, four circles). A sprite listed without its
// picture file is left out (the lookup then gives none). HeroSpriteSource answers the foundation's
// IHeroSpriteSource seam from the loaded registry.
#include <memory>

#include "foundation/game/GameHelper.h"

class HeroSpriteAsset {
public:
    static void Register();
};

class HeroSpriteSource final : public IHeroSpriteSource {
public:
    Sprite GetHeroCardHeadById(int heroId) override;
    Sprite GetHeroQualityFlag(HeroQuality quality) override;
    Sprite GetNameBgSprite(HeroQuality quality) override;
    Sprite GetCardFrameBgSprite(HeroQuality quality) override;
    Sprite GetCardBgSprite(HeroQuality quality) override;
    Sprite GetHeroCircleBgSprite(HeroQuality quality) override;
    Sprite GetFactionSprite(int faction) override;
    Sprite GetSkillIcon(const std::string& skillName) override;
};

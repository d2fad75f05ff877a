#pragma once
// [SECTION] GameHelper
// Small helpers that know the game's data: quality colours and grades, item sprites, currency types
// of reward ids and range tests.
//
// The store-item table and the hero sprite registry live above this layer; they are reached through
// the seams IGameItemCatalog (filled by the data layer) and IHeroSpriteSource (filled by the home
// subsystem). Without them GetItemSprite finds nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "foundation/game/GameEnums.h"
#include "foundation/game/SharedSprite.h"
#include "engine/core/Services.h"

namespace engine {
class Camera;
class SceneObject;
}

struct GameItemInfo {
    int id = 0;
    std::string name;
    StoreType storeType = StoreType::All;
};

class IGameItemCatalog {
public:
    static constexpr const char* kSeamName = "foundation.ItemCatalog";
    virtual ~IGameItemCatalog() = default;
    virtual std::optional<GameItemInfo> GetStoreItem(int /*itemId*/) { return std::nullopt; }
    virtual bool HasHero(int /*heroId*/) { return false; }
};

// The hero sprite registry as the views below the home subsystem see it (hero cards, HUD cards, status
// bars). Each lookup answers nullptr when there is no such sprite; the caller then shows its image
// without one. Faction is the number of the hero row's faction (Human 1 .. Undead 4).
class IHeroSpriteSource {
public:
    using Sprite = std::shared_ptr<const SharedSprite>;
    static constexpr const char* kSeamName = "foundation.HeroSpriteSource";
    virtual ~IHeroSpriteSource() = default;
    virtual Sprite GetHeroCardHeadById(int /*heroId*/) { return nullptr; }
    virtual Sprite GetHeroQualityFlag(HeroQuality /*quality*/) { return nullptr; }
    virtual Sprite GetNameBgSprite(HeroQuality /*quality*/) { return nullptr; }
    virtual Sprite GetCardFrameBgSprite(HeroQuality /*quality*/) { return nullptr; }
    virtual Sprite GetCardBgSprite(HeroQuality /*quality*/) { return nullptr; }
    virtual Sprite GetHeroCircleBgSprite(HeroQuality /*quality*/) { return nullptr; }
    virtual Sprite GetFactionSprite(int /*faction*/) { return nullptr; }
    // "{asset name}_{skill number}"; a name without an icon gives the fallback icon "0".
    virtual Sprite GetSkillIcon(const std::string& /*skillName*/) { return nullptr; }
};

class GameHelper {
public:
    // The text between a colour tag of the quality (grey when locked) and "</color>".
    static std::string GetTextByQuality(const std::string& text, HeroQuality quality, bool isLock);
    // The card-effect grade: the quality's number divided by 2 (Common 0, Rare and Elite 1, Legend and Mythic 2).
    static int GetResultQuality(HeroQuality quality) { return static_cast<int>(quality) / 2; }
    // By the item's store type: a currency icon, a shared sprite named after the item, a hero's card
    // head; nullptr for anything else or an unknown item.
    static std::shared_ptr<const SharedSprite> GetItemSprite(int itemId);
    // Coins, Gems, HeroExp or Exp for their item ids; None for any other id.
    static CurrencyType GetCurrencyTypeById(int id);
    static bool InLegalRange(const glm::vec3& a, const glm::vec3& b, float range);
    static bool InLegalRange(float distance, float range) { return distance <= range; }
    static std::vector<int> GenSoliderLevelList() { return {1, 10, 30}; }
    // A ray-cast hit on the board counts when its object lies on the layer named "Plane".
    static bool IsBoardHit(const engine::SceneObject& hitObject);
    // The ground point under the pointer: a ray from `camera` (the battle camera) through the pointer's
    // screen position, the first of all its hits (in the physics query's order) on the layer "Plane".
    // (0, 0, 0) when none qualifies or there is no camera; true when the point differs from (0, 0, 0).
    static bool TryGetMouseRayPosition(const engine::Camera* camera, glm::vec3& position);
};

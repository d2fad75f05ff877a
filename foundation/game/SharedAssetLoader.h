#pragma once
// [SECTION] SharedAssetLoader
// The shared sprites (currency and item icons) by key, loaded from "Sprites/SharedSprites/<key>" once
// and kept for the life of the application; a key whose sprite is missing is remembered as missing, so
// it is looked up only once. Blanks in a key are ignored ("Hero Scroll" is "HeroScroll"). Sprites come
// from the installed ISpriteSource (none: the resource files); the cache is forgotten when another
// source is installed and by the process reset.

#include <map>
#include <memory>
#include <string>

#include "foundation/game/GameEnums.h"
#include "foundation/game/SharedSprite.h"

class SharedAssetLoader {
public:
    static constexpr const char* SHARED_SPRITES = "Sprites/SharedSprites/";

    // The sprite, or nullptr when there is none.
    static std::shared_ptr<const SharedSprite> GetSpecifiedSprite(const std::string& key);
    // GetSpecifiedSprite of the value's name ("Coins", "Gems", "Exp", "HeroExp", "None").
    static std::shared_ptr<const SharedSprite> GetCurrencyIcon(CurrencyType type);

    static std::size_t CachedCount();

private:
    struct Cache {
        const ISpriteSource* filledFrom = nullptr;
        std::map<std::string, std::shared_ptr<const SharedSprite>> sprites;
    };
    static Cache& Dict();
};

#include "foundation/game/SharedAssetLoader.h"

#include <algorithm>

namespace {

ISpriteSource*& Source() {
    static ISpriteSource* source = nullptr;
    return source;
}

ISpriteSource& CurrentSource() {
    static ResourceSpriteSource files;
    return Source() ? *Source() : files;
}

std::string CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return "Coins";
        case CurrencyType::Gems: return "Gems";
        case CurrencyType::Exp: return "Exp";
        case CurrencyType::HeroExp: return "HeroExp";
        default: return "None";
    }
}

}  // namespace

std::map<std::string, std::shared_ptr<const SharedSprite>>& SharedAssetLoader::Dict() {
    static std::map<std::string, std::shared_ptr<const SharedSprite>> sharedSpritesDict;
    return sharedSpritesDict;
}

std::shared_ptr<const SharedSprite> SharedAssetLoader::GetSpecifiedSprite(const std::string& key) {
    std::string clean = key;
    clean.erase(std::remove_if(clean.begin(), clean.end(), [](char c) { return c == ' ' || c == '\t'; }), clean.end());
    auto& dict = Dict();
    if (auto it = dict.find(clean); it != dict.end()) return it->second;
    std::shared_ptr<const SharedSprite> sprite = CurrentSource().LoadSprite(SHARED_SPRITES + clean);
    dict.emplace(clean, sprite);
    return sprite;
}

std::shared_ptr<const SharedSprite> SharedAssetLoader::GetCurrencyIcon(CurrencyType type) {
    return GetSpecifiedSprite(CurrencyName(type));
}

void SharedAssetLoader::SetSpriteSource(ISpriteSource* source) {
    Source() = source;
    Dict().clear();
}

std::size_t SharedAssetLoader::CachedCount() { return Dict().size(); }

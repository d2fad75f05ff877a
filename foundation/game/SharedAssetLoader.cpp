/*
 * Resolves sprite keys through a cache that sits in front of the sprite source in force. Every
 * access to the cache goes through Dict(), which first compares the current source with the one
 * that filled it, so sprites of two sources never mix. Currency icons take the same path once
 * their type has been turned into a key.
 */
#include "foundation/game/SharedAssetLoader.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace {

ISpriteSource& CurrentSource() {
    // Being static, the fallback keeps one address, so Dict() recognises it as the same source on
    // later calls.
    static ResourceSpriteSource files;
    ISpriteSource* installed = engine::Services::Find<ISpriteSource>();
    return installed != nullptr ? *installed : files;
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

SharedAssetLoader::Cache& SharedAssetLoader::Dict() {
    static engine::ProcessLocal<Cache> sharedSpritesDict("foundation.SharedAssetLoader.sprites");
    Cache& cache = sharedSpritesDict.Get();
    const ISpriteSource* source = &CurrentSource();
    if (cache.filledFrom != source) {
        cache.sprites.clear();
        cache.filledFrom = source;
    }
    return cache;
}

std::shared_ptr<const SharedSprite> SharedAssetLoader::GetSpecifiedSprite(const std::string& key) {
    std::string clean = key;
    // Cleaning comes before the lookup so that "Hero Scroll" and "HeroScroll" share one entry;
    // only spaces and tabs are dropped.
    clean.erase(std::remove_if(clean.begin(), clean.end(), [](char c) { return c == ' ' || c == '\t'; }), clean.end());
    auto& dict = Dict().sprites;
    if (auto it = dict.find(clean); it != dict.end()) return it->second;
    std::shared_ptr<const SharedSprite> sprite = CurrentSource().LoadSprite(SHARED_SPRITES + clean);
    dict.emplace(clean, sprite);
    return sprite;
}

std::shared_ptr<const SharedSprite> SharedAssetLoader::GetCurrencyIcon(CurrencyType type) {
    return GetSpecifiedSprite(CurrencyName(type));
}

std::size_t SharedAssetLoader::CachedCount() { return Dict().sprites.size(); }

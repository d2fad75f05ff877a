#pragma once
// [SECTION] The shop page and the currency counters
// "Pages/ShopPage": the shop tab of the home screen with its coin grid (3 packs), gem grid (6 packs)
// and the box grid (no packs); "Prefabs/UI/ShopItem": one pack. The counters: coins, gems and hero
// experience on the home screen's top bar (they are the flights' targets), coins and gems in battle.
namespace engine {
class SceneObject;
}
class TabBarController;

class ShopContent {
public:
    static constexpr const char* PAGE_PATH = "Pages/ShopPage";
    static constexpr const char* ITEM_PATH = "Prefabs/UI/ShopItem";
    static constexpr const char* BATTLE_PART = "CurrencyBar";
    static constexpr float TOP_BAR_HEIGHT = 90.f;

    static void Register();  // after the home scene's own registration: replaces its empty shop page
    static void BuildHomeTopBar(engine::SceneObject& canvas, TabBarController& controller);
    static void BuildBattleCounters(engine::SceneObject& part);
};

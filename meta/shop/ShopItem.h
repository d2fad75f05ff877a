#pragma once
// [SECTION] ShopItem and ShopGridLayout
// ShopItem is one pack on a shop grid: its picture (by the pack's index), the amount, and the price:
// a coin pack shows the gem price ("100") in gemPrice, a gem pack the dollar price ("$ 0.99") in
// price. Its button buys the pack (ShopPurchase).
//
// ShopGridLayout builds the packs of its grid type when it starts: one copy of itemPrefab per pack,
// in index order (a box grid gets none), under the grid layout of its own object, which places them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "meta/shop/ShopItemData.h"

namespace engine {
class GridLayoutGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class ShopItem : public engine::Cloneable<ShopItem> {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> price;     // gem packs
    engine::Ref<engine::Text> gemPrice;  // coin packs
    engine::Ref<engine::SceneObject> coinGemsObj;
    ShopItemData itemData;
    bool hasData = false;
    std::vector<std::string> gemsSprites;
    std::vector<std::string> coinsSprites;

    void SetContent(const ShopItemData& data);
    void OnButtonClick();
    void OnEnable() override;
};

class ShopGridLayout : public engine::Cloneable<ShopGridLayout> {
public:
    engine::TemplateRef<ShopItem> itemPrefab;
    ShopType shopType = ShopType::Coins;
    engine::Ref<engine::GridLayoutGroup> gridLayout;  // taken from its own object at creation
    std::vector<ShopItemData> list;
    std::vector<engine::Ref<ShopItem>> items;  // the packs made, in index order

    void Awake() override;
    void Start() override;
};

/*
 * Builds a shop grid and runs its pack cells. The grid reads its pack list in Awake, so shopType
 * must be set by then; Start makes one cell per pack and fills it through SetContent. Until that
 * call hasData is false, and the cell ignores enabling and clicks.
 */
#include "meta/shop/ShopItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopPurchase.h"

namespace {

// An index outside the list gives an empty path instead of reading past the end: index 3 of 3
// sprites.
std::string SpriteAt(const std::vector<std::string>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace

void ShopItem::SetContent(const ShopItemData& data) {
    itemData = data;
    hasData = true;
    const bool coins = data.type == ShopType::Coins;
    if (engine::Text* label = price.Get()) {
        // Exactly one of the two price labels is left active, whichever type the cell held before.
        label->GetSceneObject()->SetActive(!coins);
        if (!coins) label->SetText(data.PriceLabel());
    }
    if (engine::Text* label = gemPrice.Get()) {
        label->GetSceneObject()->SetActive(coins);
        if (coins) label->SetText(data.PriceLabel());
    }
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(SpriteAt(coins ? coinsSprites : gemsSprites, data.index));
        image->SetNativeSize();
    }
    if (engine::SceneObject* obj = coinGemsObj.Get()) obj->SetActive(true);
    if (engine::Text* label = count.Get()) label->SetText(std::to_string(data.count));
}

void ShopItem::OnEnable() {
    // Enabling can come before SetContent, when there is no pack to label.
    if (!hasData || itemData.type != ShopType::Coins) return;
    if (engine::Text* label = gemPrice.Get()) label->SetText(itemData.PriceLabel());
}

void ShopItem::OnButtonClick() {
    if (!hasData) return;
    if (itemData.type == ShopType::Coins) {
        ShopPurchase::BuyCoinPack(itemData);
    } else if (itemData.type == ShopType::Gems) {
        // A pack of type box matches neither branch and buys nothing.
        ShopPurchase::BuyGemPack(itemData);
    }
}

void ShopGridLayout::Awake() {
    gridLayout = engine::Ref<engine::GridLayoutGroup>(GetComponent<engine::GridLayoutGroup>());
    list = ShopItemData::Packs(shopType);
}

void ShopGridLayout::Start() {
    engine::SceneObject* grid = gridLayout ? gridLayout->GetSceneObject() : GetSceneObject();
    for (const ShopItemData& data : list) {
        ShopItem* item = itemPrefab.Instantiate(grid);
        // Stops at the first failed copy, so items can be shorter than list.
        if (item == nullptr) break;
        item->GetSceneObject()->SetName("Pack" + std::to_string(data.index));
        item->SetContent(data);
        items.emplace_back(item);
    }
}

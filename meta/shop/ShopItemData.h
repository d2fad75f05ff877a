#pragma once
// [SECTION] Shop packs
// The fixed packs of the shop's grids: coin packs paid in gems inside the game, gem packs paid in
// dollars through the purchase flow. A grid of type box holds no packs.
#include <string>
#include <vector>

enum class ShopType : int { Gems = 1, Coins = 2, box = 3 };

struct ShopItemData {
    int index = 0;  // position in its grid and index of its picture
    ShopType type = ShopType::Coins;
    int count = 0;      // amount granted
    float price = 0.f;  // gems for a coin pack, dollars for a gem pack
    std::string sku;    // product id of a gem pack

    // The packs of one grid in index order.
    static std::vector<ShopItemData> Packs(ShopType type);
    // What the pack's price label reads: "100" for a coin pack, "$ 0.99" for a gem pack (shortest
    // decimal form, the same whatever the process locale).
    std::string PriceLabel() const;
};

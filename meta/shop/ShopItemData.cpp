/*
 * Holds the pack tables and formats their prices.
 */
#include "meta/shop/ShopItemData.h"

#include "platform/analytics/AnalyticHelper.h"

std::vector<ShopItemData> ShopItemData::Packs(ShopType type) {
    switch (type) {
        case ShopType::Coins:
            // The first number must match the pack's place in the list, as it also picks the
            // picture. Coin packs need no sku because they never reach the payment flow.
            return {{0, ShopType::Coins, 5000, 100.f, ""},
                    {1, ShopType::Coins, 60000, 1000.f, ""},
                    {2, ShopType::Coins, 750000, 10000.f, ""}};
        case ShopType::Gems:
            return {{0, ShopType::Gems, 80, 0.99f, "gem_1"},      {1, ShopType::Gems, 500, 4.99f, "gem_5"},
                    {2, ShopType::Gems, 1200, 9.99f, "gem_10"},   {3, ShopType::Gems, 2500, 19.99f, "gem_20"},
                    {4, ShopType::Gems, 6500, 49.99f, "gem_50"},  {5, ShopType::Gems, 14000, 99.99f, "gem_100"}};
        case ShopType::box: break;
    }
    return {};
}

std::string ShopItemData::PriceLabel() const {
    if (type == ShopType::Gems) return "$ " + AnalyticHelper::PriceText(price);
    // The cast drops any fraction, so gem prices must be whole numbers.
    return std::to_string(static_cast<int>(price));
}

#pragma once
// [SECTION] Shop purchases
// A coin pack is paid in gems inside the game: when its price is above the gem balance, the tip
// "Insufficient diamonds" and nothing else; otherwise the gems go and the coins come in ONE write of
// the account row (a kill can never take the gems without the coins), then one UPDATE_CURRENCY and a
// coin flight from the origin to the coin counter. A refused write leaves both balances as they were
// and shows the unknown-error toast.
//
// A gem pack is only ever asked of the purchase flow (PaymentController), which grants the gems when
// the host confirms; nothing here grants gems.
#include "meta/shop/ShopItemData.h"

enum class CoinPackResult { Bought, NotEnoughGems, Refused };

class ShopPurchase {
public:
    static constexpr const char* INSUFFICIENT_KEY = "shop_insufficient_diamonds";

    static CoinPackResult BuyCoinPack(const ShopItemData& pack);
    static void BuyGemPack(const ShopItemData& pack);
};

/*
 * Carries out both kinds of purchase. Coin packs finish here, with the result returned at once;
 * gem packs are handed to the payment controller, and no result comes back to the caller.
 */
#include "meta/shop/ShopPurchase.h"

#include <glm/vec3.hpp>

#include "data/records/AccountRecord.h"
#include "data/records/SaturatingInt.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "platform/purchase/PayableUnit.h"
#include "platform/purchase/PaymentController.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"
#include "ui/tabs/TabBarController.h"

CoinPackResult ShopPurchase::BuyCoinPack(const ShopItemData& pack) {
    AccountRecord& account = AccountRecord::Instance();
    // Strictly greater, so a balance of exactly 100 gems still buys the 100 gem pack.
    if (pack.price > static_cast<float>(account.Gems)) {
        TipsDialog::ShowDialog(LocalizedText::Text(INSUFFICIENT_KEY));
        return CoinPackResult::NotEnoughGems;
    }
    // Kept for the rollback below.
    const int gemsBefore = account.Gems;
    const int coinsBefore = account.Coins;
    account.SetGems(ReduceToZero(gemsBefore, static_cast<int>(pack.price)));
    // A plain int sum could overflow on a very large balance.
    account.SetCoins(SaturatingAdd(coinsBefore, pack.count));
    // Both setters run before this one save. With 150 gems, pack 0 leaves 50 and adds 5000 coins.
    if (!account.Update()) {
        account.SetGems(gemsBefore);
        account.SetCoins(coinsBefore);
        LOG_ERROR("ShopPurchase: the coin pack ", pack.index, " could not be saved; balances kept");
        TipsDialog::UnknownError();
        return CoinPackResult::Refused;
    }
    // Sent only after the save, so counters never count towards balances that get rolled back.
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_CURRENCY);
    // Without a coin counter only the flight is skipped; the purchase stands.
    if (engine::RectTransform* target = TabBarController::CoinTarget()) {
        const glm::vec3 at = target->Position();
        CoinCollectionAnim::Show(true, pack.count, glm::vec3(0.f), glm::vec3(at.x, at.y, 0.f));
    }
    return CoinPackResult::Bought;
}

void ShopPurchase::BuyGemPack(const ShopItemData& pack) {
    const PayableUnit unit = PayableUnit::Create(PayableUnit::GetSkyByPlatform(pack.sku), pack.price, pack.count,
                                                 PayableType::Gems, false, "", 0, 0);
    PaymentController::Instance()->GotoPayment(unit);
}

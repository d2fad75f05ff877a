/*
 * Writes one price as the account's balance against the amount needed. Setup reads the balance
 * afresh from the account record on each call, so a shown item changes only when Setup runs again.
 */
#include "meta/heroes/UpgradeCostItem.h"

#include "data/records/AccountRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/SharedAssetLoader.h"
#include "foundation/util/CorvaUtil.h"

int UpgradeCostItem::Balance(CurrencyType currencyType) {
    const AccountRecord& account = AccountRecord::Instance();
    switch (currencyType) {
        case CurrencyType::Coins: return account.Coins;
        case CurrencyType::Gems: return account.Gems;
        case CurrencyType::HeroExp: return account.HeroExp;
        default: return 0;
    }
}

std::string UpgradeCostItem::RichCurrencyTextFormat(int balance, int count) {
    // An exact balance counts as enough: 800 of 800 is white, while 500 of 800 gives
    // "<color=red>500</color> /800".
    return "<color=" + GetColorFormal(balance >= count) + ">" + CorvaUtil::FormatString(balance) + "</color> /" +
           std::to_string(count);
}

void UpgradeCostItem::Setup(int count, CurrencyType currencyType) {
    if (costTxt) costTxt->SetText(RichCurrencyTextFormat(Balance(currencyType), count));
    if (costIcon) {
        std::shared_ptr<const SharedSprite> icon = SharedAssetLoader::GetCurrencyIcon(currencyType);
        costIcon->SetSprite(icon ? icon->path : std::string());
    }
}

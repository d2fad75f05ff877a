/*
 * Checks a price against the coins in the shared AccountRecord; holding exactly the price is
 * enough.
 */
#include "data/records/CurrencySpend.h"

#include "data/records/AccountRecord.h"

bool CurrencySpend::CanUpgrade(std::string& tipContext) const {
    if (AccountRecord::Instance().Coins >= Coins) {
        tipContext.clear();
        return true;
    }
    tipContext = "Insufficient Coins";
    return false;
}

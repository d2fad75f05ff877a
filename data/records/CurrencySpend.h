#pragma once
// [SECTION] CurrencySpend
// A price in coins, gems and hero experience.

#include <string>

struct CurrencySpend {
    int Coins = 0;
    int Gems = 0;
    int HeroExp = 0;

    // True (empty tip) when the account holds at least Coins coins; otherwise false with the tip
    // "Insufficient Coins". Gems and hero experience play no part.
    bool CanUpgrade(std::string& tipContext) const;
};

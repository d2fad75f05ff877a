#pragma once
// [SECTION] HeroUpgradeService
// The board's level-ups (quick entry, merge of two equal heroes) through the one hero operation: the
// same level cap, coin check and single charge as the detail dialog's.
#include <string>

#include "battle/services/BattleSeams.h"
#include "meta/heroes/HeroOperation.h"

class HeroUpgradeService : public IHeroUpgrade {
public:
    bool UpgradeHero(HeroData& heroData, const std::string& additional) override {
        return HeroOperation::UpgradeHero(heroData, additional);
    }
};

#pragma once
// [SECTION] HeroOperation
// The one entry for every change to an owned hero, whatever screen asks: it forwards to the process's
// UpgradeOperation (reset with the process state).
#include <memory>
#include <string>
#include <vector>

#include "meta/heroes/UpgradeOperation.h"

class HeroOperation {
public:
    static UpgradeOperation& Operation();
    static bool UpgradeHero(HeroData& heroData, const std::string& additional) { return Operation().UpgradeHero(heroData, additional); }
    static bool CanUpgradeHero(const HeroData& heroData, std::string& tipContext) { return Operation().CanUpgradeHero(heroData, tipContext); }
    static std::optional<UpgradeHeroCost> GetUpgradeHeroCost(const HeroData& heroData) { return Operation().GetUpgradeHeroCost(heroData); }
    static bool ResetHero(HeroData& heroData) { return Operation().ResetHero(heroData); }
    static bool MergeHeroes(const std::vector<std::shared_ptr<HeroData>>& selected, std::optional<BattleHero>* before = nullptr,
                            std::optional<BattleHero>* after = nullptr) {
        return Operation().MergeHeroes(selected, before, after);
    }
    static bool EquipBest(const HeroData& heroData) { return Operation().EquipBest(heroData); }
    static bool RemoveAllEquipments(const HeroData& heroData) { return Operation().RemoveAllEquipments(heroData); }
};

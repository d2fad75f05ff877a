#pragma once
// [SECTION] The battle core's reports
// Fills the battle layer's analytics seam with AnalyticHelper's words and level tag.

#include "battle/services/IBattleAnalytics.h"

class BattleAnalytics : public IBattleAnalytics {
public:
    void LevelEnter() override;
    void LevelEnd(bool win) override;
    void UpgradeHero(const HeroData& heroData, const std::string& additional) override;
};

/*
 * Turns battle events into analytics reports with an empty label for levels. The level tag is read
 * at the moment of the call, so report before the account's level changes.
 */
#include "platform/analytics/BattleAnalytics.h"

#include "platform/analytics/AnalyticHelper.h"

void BattleAnalytics::LevelEnter() {
    AnalyticHelper::Report(AnalyticHelper::LEVEL_ENTER, AnalyticHelper::GetAnalyticLevel(), "");
}

void BattleAnalytics::LevelEnd(bool win) {
    AnalyticHelper::Report(win ? AnalyticHelper::LEVEL_FINISH : AnalyticHelper::LEVEL_FAIL,
                           AnalyticHelper::GetAnalyticLevel(), "");
}

void BattleAnalytics::UpgradeHero(const HeroData& heroData, const std::string& additional) {
    AnalyticHelper::UpgradeHeroLog(heroData, additional);
}

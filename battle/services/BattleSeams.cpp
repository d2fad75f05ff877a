/*
 * Default bodies for two services: hero lookup goes to the game database, and level-up logs an
 * error and leaves the hero unchanged.
 */
#include "battle/services/BattleSeams.h"

#include "data/DatabaseHelper.h"
#include "data/records/HeroData.h"
#include "engine/core/Log.h"

std::shared_ptr<Hero> IHeroLookup::GetHero(int heroId) { return DatabaseHelper::Instance().GetHeroById(heroId); }

bool IHeroUpgrade::UpgradeHero(HeroData& heroData, const std::string& additional) {
    LOG_ERROR("no level-up rule is installed: hero ", heroData.Id, " not levelled up (", additional, ")");
    return false;
}

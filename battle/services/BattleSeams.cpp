#include "battle/services/BattleSeams.h"

#include "battle/slots/HeroPlaceholder.h"
#include "data/DatabaseHelper.h"
#include "data/records/HeroData.h"

std::shared_ptr<Hero> IHeroLookup::GetHero(int heroId) { return DatabaseHelper::Instance().GetHeroById(heroId); }

bool IHeroUpgrade::UpgradeHero(HeroData& heroData, const std::string& additional) {
    return HeroPlaceholder::DefaultUpgradeHero(heroData, additional);
}

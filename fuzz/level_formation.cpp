// The enemy formation files ("Levels/CSV/<level>"): an accepted file puts each enemy on one board slot
// at a level its hero can have, and the battle's coins never wrap.
#include <memory>

#include "battle/level/LevelManager.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(level_formation) {
    LevelManager manager;
    manager.SetHeroLookup([](int id) -> std::shared_ptr<Hero> {
        if (id < 1 || id > 40) return nullptr;  // a roster of 40 heroes of every quality and kind
        auto hero = std::make_shared<Hero>();
        hero->Id = id;
        hero->Quality = static_cast<HeroQuality>(id % 5 + 1);
        hero->HeroType = id % 4 == 0 ? HeroType::Solider : HeroType::Hero;
        return hero;
    });
    auto formation = manager.ParseFormation(fuzz::Text(data, size), "Levels/CSV/fuzz");
    if (!formation) return 0;
    std::vector<const HeroData*> survivors;
    for (const auto& [slot, record] : formation->enemyConfig) {
        FUZZ_CHECK(slot >= 0 && slot < LevelManager::BOARD_SLOTS);
        FUZZ_CHECK(record && record->Lv >= 1 && record->Lv <= LevelManager::MAX_ENEMY_LEVEL);
        FUZZ_CHECK(record->GetGridUnitCount() >= 1);
        survivors.push_back(record.get());
    }
    auto previous = LevelManager::currentLevelData;
    LevelManager::currentLevelData = std::make_shared<LevelData>(std::move(*formation));
    const auto all = manager.GetCompleteRewards(std::vector<const HeroData*>{});
    const auto none = manager.GetCompleteRewards(survivors);
    LevelManager::currentLevelData = previous;
    FUZZ_CHECK(all.size() == 1 && all[0].rewardItemNum >= 0);
    FUZZ_CHECK(none.size() == 1 && none[0].rewardItemNum >= 0);
    return 0;
}

#include "battle/guide/GuideManager.h"

#include <cmath>

#include "battle/unit/BattleHero.h"
#include "battle/unit/BattleProgress.h"

bool GuideManager::ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp) {
    return ChangeBattleHeroAttr(battleHero, battleHeroCamp, BattleProgress::Current().currentLevel);
}

bool GuideManager::ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp, int currentLevel) {
    if (battleHeroCamp != BattleHeroCamp::Enemy || (currentLevel != 1 && currentLevel != 2)) return false;
    const float hp = std::trunc(battleHero.Hp * 0.4f);
    battleHero.MaxHp = hp;
    battleHero.Hp = hp;
    battleHero.Atk = std::trunc(battleHero.Atk * 0.4f);
    battleHero.Def = std::trunc(battleHero.Def * 0.4f);
    return true;
}

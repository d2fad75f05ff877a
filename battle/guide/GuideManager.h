#pragma once
// [SECTION] First-levels handicap
// The guide's hand in the first fights: enemies of the account's first two levels fight with 40 % of
// their hit points, attack and defence.

#include "battle/unit/BattleTypes.h"

class BattleHero;

class GuideManager {
public:
    // For an Enemy while the account's CurrentLevel is 1 or 2: MaxHp and Hp = trunc(Hp x 0.4),
    // Atk = trunc(Atk x 0.4), Def = trunc(Def x 0.4); true. Otherwise nothing changes; false.
    static bool ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp);
    // The same with the level given.
    static bool ChangeBattleHeroAttr(BattleHero& battleHero, BattleHeroCamp battleHeroCamp, int currentLevel);
};

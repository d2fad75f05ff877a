#pragma once
// [SECTION] Battle unit kinds and sides
// Plain enums with fixed numbers: templates and saved settings may hold them.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"

class HeroBase;

enum class BattleHeroType : int32_t {
    Hero = 0,      // a hero on the board (also the unit of a soldier-type hero)
    Soldier = 1,   // one soldier of a soldier group
    CloneMan = 2,  // a copy summoned by a skill
    IdleHero = 3,  // a decorative fighter of the home screen
};

enum class BattleHeroCamp : int32_t {
    Self = 0,
    Enemy = 1,
};

// A side's live units. Entries are handles: a destroyed unit reads null until the conductor drops it.
using HeroList = std::vector<engine::Ref<HeroBase>>;
// Soldier groups of one side, keyed by soldier id, walked in key order.
using SoldierGroups = std::map<int, HeroList>;

#pragma once
// [SECTION] Hero growth rules
// How far a hero's stars go, how a base stat grows with star and level, how an equipment stat grows with
// its grade, and which owned heroes can ascend (three or more copies of one hero at one star).

#include <string>
#include <utility>
#include <vector>

#include "foundation/game/GameEnums.h"

struct HeroData;

class AscensionRules {
public:
    // Groups of ascendable copies, in the order their first member appears; key "{HeroId}_{Star}".
    using AscendableGroups = std::vector<std::pair<std::string, std::vector<HeroData*>>>;

    static int StarCap(HeroQuality quality);       // 7 for Mythic, 5 otherwise
    static int LevelCap(HeroQuality quality, int star);  // 20 x star + 20 (quality plays no part)
    // Hit points, attack or defence at a star and level, in double precision: from star 2 the base
    // becomes ceil(1.5^(star - 1) x base); at level 1 the result is the base truncated; above,
    // ceil((1 + 0.02 l) x (base x 0.05 l) + base) with l = level - 1.
    static int CalculateCurrentAttr(float baseValue, int currentStar, int currentLevel);
    // baseValue + grade x baseValue x 0.1, single precision.
    static float CalculateEquipmentAttr(float baseValue, int grade);
    // The records grouped by hero id and star, only groups of at least three; members in list order.
    // Null entries are skipped. The pointers are the caller's.
    static AscendableGroups GetAscendableHeroes(const std::vector<HeroData*>& heroDatas);
};

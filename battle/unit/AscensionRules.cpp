/*
 * Computes hero and equipment stats from plain arguments and groups hero copies for ascension,
 * keeping no state between calls.
 */
#include "battle/unit/AscensionRules.h"

#include <climits>
#include <cmath>

#include "data/records/HeroData.h"

namespace {

// Saturating double -> int; NaN gives 0.
int ToInt(double value) {
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int AscensionRules::StarCap(HeroQuality quality) { return quality == HeroQuality::Mythic ? 7 : 5; }

int AscensionRules::LevelCap(HeroQuality /*quality*/, int star) { return 20 * star + 20; }

// Base 100 at star 3, level 2: 2.25 x 100 gives 225, then 1.02 x 11.25 + 225 = 236.475, rounded up
// to 237.
int AscensionRules::CalculateCurrentAttr(float baseValue, int currentStar, int currentLevel) {
    if (currentStar - 1 >= 1) {
        baseValue = static_cast<float>(std::ceil(std::pow(1.5, currentStar - 1) * static_cast<double>(baseValue)));
    }
    // Level 1 rounds down where higher levels round up: base 10.7 at star 1 gives 10, not 11.
    if (currentLevel == 1) return ToInt(std::trunc(static_cast<double>(baseValue)));
    const double l = static_cast<double>(currentLevel - 1);
    const double base = baseValue;
    return ToInt(std::ceil((1.0 + 0.02 * l) * (base * 0.05 * l) + base));
}

// Base 50 at grade 3 gives 65; grade 0 leaves the base unchanged.
float AscensionRules::CalculateEquipmentAttr(float baseValue, int grade) {
    return static_cast<float>(grade) * baseValue * 0.1f + baseValue;
}

AscensionRules::AscendableGroups AscensionRules::GetAscendableHeroes(const std::vector<HeroData*>& heroDatas) {
    AscendableGroups groups;
    for (HeroData* hero : heroDatas) {
        if (hero == nullptr) continue;
        const std::string key = std::to_string(hero->HeroId) + "_" + std::to_string(hero->Star);
        auto it = groups.begin();
        while (it != groups.end() && it->first != key) ++it;
        if (it == groups.end()) {
            groups.emplace_back(key, std::vector<HeroData*>{});
            // Found anew because emplace_back may reallocate the vector and invalidate `it`.
            it = std::prev(groups.end());
        }
        it->second.push_back(hero);
    }
    AscendableGroups result;
    for (auto& group : groups) {
        if (group.second.size() >= 3) result.push_back(std::move(group));
    }
    return result;
}

#pragma once
// [SECTION] SummonCalculator
// Decides which heroes a recruitment yields: a weighted roll picks a quality per try, then one hero of
// that quality is picked from the hero table. Every draw is on the Meta random stream, so a run started
// with a seed replays the same recruits, and presentation draws never change one. Holds nothing but its
// constant tables; writes nothing.

#include <cstdint>
#include <map>
#include <vector>

#include "data/tables/Hero.h"

using HeroProbabilities = std::map<HeroQuality, float>;

class SummonCalculator {
public:
    static const std::vector<int>& unreachableHeroes();  // never drawn from a quality list
    static const HeroProbabilities& lowHeroProbabilities();
    static const HeroProbabilities& commonHeroProbabilities();
    static const HeroProbabilities& advancedHeroProbabilities();

    // Exactly triesCount heroes, one per try, in order (repeats allowed). Empty only when the table holds
    // no hero to fall back on (no Common hero).
    static std::vector<Hero> Summon(int triesCount, const HeroProbabilities& configProbabilities);
    // triesCount heroes of the quality (and attribute unless None), Id below 1000.
    static std::vector<Hero> SummonSpecifyQuality(int triesCount, HeroQuality quality, AttributeType attributeType);
    // triesCount picks from heroList without the unreachable ids; a random Common hero of the whole table
    // when nothing remains.
    static std::vector<Hero> SummonAndFilter(std::vector<Hero> heroList, int triesCount);

    // n! in 32-bit arithmetic: wraps from 13 on (defined, two's complement); n itself for n <= 1 but 0.
    static int Factorial(int n);
    // Exactly k hits in n tries at p percent; 0 for k outside 0..n.
    static float GetProbability(int triesCount, int exceptedCount, float individualProbability);
    static float GetProbability(const HeroProbabilities& targetHeroProbabilities, int triesCount, int exceptedCount,
                                HeroQuality quality);
    static float GetCommonProbability(int triesCount, int exceptedCount, HeroQuality quality);
    static float GetAdvancedProbability(int triesCount, int exceptedCount, HeroQuality quality);

    // The quality a roll r in [0, sum] gives: the first whose running total is strictly above r,
    // Common when none is.
    static HeroQuality QualityOfRoll(const HeroProbabilities& configProbabilities, float r);
};

/*
 * Turns a table of quality weights into drawn heroes and computes the odds of a given number of
 * hits. Summon rolls a quality for each try, narrows the candidates to it and lets SummonAndFilter
 * pick one; SummonSpecifyQuality skips the roll and goes straight to that filter. The probability
 * functions end in one binomial formula and draw nothing. All state is constant, but each roll and
 * pick advances the Meta random stream, so adding, dropping or reordering a draw changes the later
 * ones.
 */
#include "meta/tavern/SummonCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/DatabaseHelper.h"
#include "engine/core/Random.h"

namespace {

constexpr HeroQuality kQualityOrder[] = {HeroQuality::Common, HeroQuality::Rare, HeroQuality::Elite,
                                         HeroQuality::Legend, HeroQuality::Mythic};

float WeightOf(const HeroProbabilities& table, HeroQuality quality) {
    auto it = table.find(quality);
    return it == table.end() ? 0.f : it->second;
}

const Hero* RandomItem(const std::vector<const Hero*>& pool) {
    if (pool.empty()) return nullptr;
    // The size is passed as the upper bound, so Range must exclude it; the empty pool is handled
    // above because it has no index to give.
    return pool[static_cast<std::size_t>(engine::Random::Meta().Range(0, static_cast<int>(pool.size())))];
}

}  // namespace

const std::vector<int>& SummonCalculator::unreachableHeroes() {
    static const std::vector<int> ids = {22, 23, 24, 25, 26, 27};
    return ids;
}

const HeroProbabilities& SummonCalculator::lowHeroProbabilities() {
    static const HeroProbabilities table = {{HeroQuality::Common, 70.f}, {HeroQuality::Rare, 30.f}, {HeroQuality::Elite, 0.f},
                                            {HeroQuality::Legend, 0.f}, {HeroQuality::Mythic, 0.f}};
    return table;
}

const HeroProbabilities& SummonCalculator::commonHeroProbabilities() {
    static const HeroProbabilities table = {{HeroQuality::Common, 50.f}, {HeroQuality::Rare, 45.f}, {HeroQuality::Elite, 5.f},
                                            {HeroQuality::Legend, 0.f}, {HeroQuality::Mythic, 0.f}};
    return table;
}

const HeroProbabilities& SummonCalculator::advancedHeroProbabilities() {
    static const HeroProbabilities table = {{HeroQuality::Common, 30.f}, {HeroQuality::Rare, 60.f}, {HeroQuality::Elite, 8.f},
                                            {HeroQuality::Legend, 2.f}, {HeroQuality::Mythic, 0.f}};
    return table;
}

HeroQuality SummonCalculator::QualityOfRoll(const HeroProbabilities& configProbabilities, float r) {
    // With the common table the totals run 50, 95, 100: a roll of 49.9 is Common, 50 is Rare and
    // 95 is Elite. A quality of weight 0 leaves the total unchanged and so can never be chosen. A
    // roll of exactly 100 passes every total and ends as Common.
    float running = 0.f;
    for (HeroQuality quality : kQualityOrder) {
        running += WeightOf(configProbabilities, quality);
        if (r < running) return quality;
    }
    return HeroQuality::Common;
}

std::vector<Hero> SummonCalculator::Summon(int triesCount, const HeroProbabilities& configProbabilities) {
    std::vector<Hero> candidates;
    for (const auto& hero : DatabaseHelper::Instance().GetAllHeroes())
        if (hero && hero->Id <= 1000) candidates.push_back(*hero);
    std::vector<Hero> result;
    for (int i = 0; i < triesCount; ++i) {
        float sum = 0.f;
        // The roll is scaled to the sum of the weights, so a table need not add up to 100 to be
        // drawn from.
        for (HeroQuality quality : kQualityOrder) sum += WeightOf(configProbabilities, quality);
        const HeroQuality rolled = QualityOfRoll(configProbabilities, engine::Random::Meta().RangeF(0.f, sum));
        std::vector<Hero> ofQuality;
        for (const Hero& hero : candidates)
            if (hero.Quality == rolled) ofQuality.push_back(hero);
        std::vector<Hero> pick = SummonAndFilter(std::move(ofQuality), 1);
        // One failed pick discards the whole batch, so a caller sees either the full count or
        // nothing, never a partial draw.
        if (pick.empty()) return {};
        result.push_back(pick.front());
    }
    return result;
}

std::vector<Hero> SummonCalculator::SummonSpecifyQuality(int triesCount, HeroQuality quality, AttributeType attributeType) {
    std::vector<Hero> candidates;
    for (const auto& hero : DatabaseHelper::Instance().GetAllHeroes()) {
        if (!hero || hero->Id >= 1000 || hero->Quality != quality) continue;
        if (attributeType != AttributeType::None && hero->AttributeType != attributeType) continue;
        candidates.push_back(*hero);
    }
    return SummonAndFilter(std::move(candidates), triesCount);
}

std::vector<Hero> SummonCalculator::SummonAndFilter(std::vector<Hero> heroList, int triesCount) {
    const std::vector<int>& unreachable = unreachableHeroes();
    std::erase_if(heroList, [&](const Hero& hero) {
        return std::find(unreachable.begin(), unreachable.end(), hero.Id) != unreachable.end();
    });
    std::vector<const Hero*> pool;
    if (heroList.empty()) {
        for (const auto& hero : DatabaseHelper::Instance().GetAllHeroes())
            if (hero && hero->Quality == HeroQuality::Common) pool.push_back(hero.get());
    } else {
        // The pointers refer to elements of heroList, so the list must not change from here until
        // the picks are copied out.
        for (const Hero& hero : heroList) pool.push_back(&hero);
    }
    std::vector<Hero> picks;
    if (pool.empty()) return picks;  // no Common hero to fall back on: nothing can be drawn
    for (int i = 0; i < triesCount; ++i) picks.push_back(*RandomItem(pool));
    return picks;
}

int SummonCalculator::Factorial(int n) {
    if (n == 0) return 1;
    if (n <= 1) return n;
    // Unsigned because signed overflow is undefined. 13! comes out as 1932053504, and from 34 on
    // the result is 0, since 34! already contains 32 factors of two.
    uint32_t product = 1;
    for (int i = n; i >= 2; --i) product *= static_cast<uint32_t>(i);
    return static_cast<int>(product);  // modular since C++20
}

float SummonCalculator::GetProbability(int triesCount, int exceptedCount, float individualProbability) {
    if (triesCount < 0 || exceptedCount < 0 || exceptedCount > triesCount) return 0.f;
    // C(n, k) as a product in double: no factorial overflow and no division by a wrapped zero.
    double combinations = 1.0;
    const int k = std::min(exceptedCount, triesCount - exceptedCount);
    // Multiplying before dividing keeps each step a whole binomial number. For 5 tries and 3 hits,
    // k becomes 2 and the product goes 4, then 4 * 5 / 2 = 10. One hit in 10 tries at 5 percent
    // gives 10 * 0.05 * 0.95^9, about 0.315.
    for (int i = 1; i <= k; ++i) combinations = combinations * (triesCount - k + i) / i;
    const double q = static_cast<double>(individualProbability) / 100.0;
    return static_cast<float>(combinations * std::pow(q, exceptedCount) * std::pow(1.0 - q, triesCount - exceptedCount));
}

float SummonCalculator::GetProbability(const HeroProbabilities& targetHeroProbabilities, int triesCount, int exceptedCount,
                                       HeroQuality quality) {
    // The weight is used directly as a percentage, not divided by the table's sum as in Summon.
    // That holds for the three built-in tables, which each add up to 100.
    const float weight = WeightOf(targetHeroProbabilities, quality);
    if (weight <= 0.f) return 0.f;
    return GetProbability(triesCount, exceptedCount, weight);
}

float SummonCalculator::GetCommonProbability(int triesCount, int exceptedCount, HeroQuality quality) {
    return GetProbability(commonHeroProbabilities(), triesCount, exceptedCount, quality);
}

float SummonCalculator::GetAdvancedProbability(int triesCount, int exceptedCount, HeroQuality quality) {
    return GetProbability(advancedHeroProbabilities(), triesCount, exceptedCount, quality);
}

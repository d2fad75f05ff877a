#include "meta/tavern/SummonCalculator.h"

#include <cmath>
#include <map>
#include <set>

#include "tests/meta/tavern/TavernFixture.h"

namespace {

class SummonCalculatorTest : public TavernFixture {};

// C(n, k) by Pascal's triangle, an independent way to the same numbers.
double Pascal(int n, int k) {
    std::vector<double> row{1.0};
    for (int i = 1; i <= n; ++i) {
        std::vector<double> next(static_cast<std::size_t>(i) + 1, 1.0);
        for (int j = 1; j < i; ++j) next[static_cast<std::size_t>(j)] = row[static_cast<std::size_t>(j) - 1] + row[static_cast<std::size_t>(j)];
        row = next;
    }
    return row[static_cast<std::size_t>(k)];
}

TEST_F(SummonCalculatorTest, EachQualityComesAtItsWeightOverManySeededTries) {
    AddStandardHeroes();
    const std::vector<std::pair<const char*, const HeroProbabilities*>> tables = {
        {"low", &SummonCalculator::lowHeroProbabilities()},
        {"common", &SummonCalculator::commonHeroProbabilities()},
        {"advanced", &SummonCalculator::advancedHeroProbabilities()}};
    constexpr int kTries = 20000;
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        engine::Random::SeedAll(4242);
        std::map<HeroQuality, int> counts;
        for (int i = 0; i < kTries; ++i) {
            std::vector<Hero> heroes = SummonCalculator::Summon(1, *table);
            ASSERT_EQ(heroes.size(), 1u);
            ++counts[heroes[0].Quality];
        }
        for (const auto& [quality, weight] : *table) {
            SCOPED_TRACE(static_cast<int>(quality));
            const double p = weight / 100.0;
            const double sd = std::sqrt(kTries * p * (1 - p));
            EXPECT_LE(std::abs(counts[quality] - kTries * p), 4 * sd + (p == 0 ? 0.5 : 0.0));
        }
    }
}

TEST_F(SummonCalculatorTest, EliteCountsOfTenDrawsFollowTheBinomialOdds) {
    AddStandardHeroes();
    engine::Random::SeedAll(777);
    constexpr int kDraws = 2000;
    std::map<int, int> byEliteCount;
    for (int i = 0; i < kDraws; ++i) {
        std::vector<Hero> heroes = SummonCalculator::Summon(10, SummonCalculator::commonHeroProbabilities());
        ASSERT_EQ(heroes.size(), 10u);
        int elites = 0;
        for (const Hero& hero : heroes) elites += hero.Quality == HeroQuality::Elite;
        ++byEliteCount[elites];
    }
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const double p = SummonCalculator::GetProbability(10, k, 5.f);
        const double sd = std::sqrt(kDraws * p * (1 - p));
        EXPECT_LE(std::abs(byEliteCount[k] - kDraws * p), 4 * sd + 1.0);
    }
}

TEST_F(SummonCalculatorTest, BinomialOddsAreRightForLargeAndOutOfRangeCounts) {
    struct Row {
        int n, k;
        float p;
        double expected;
    };
    const Row rows[] = {
        {20, 10, 50.f, 0.176197},
        {10, 1, 5.f, 10 * 0.05 * std::pow(0.95, 9)},
        {10, 0, 5.f, std::pow(0.95, 10)},
        {40, 20, 50.f, Pascal(40, 20) * std::pow(0.5, 40)},
        {60, 3, 5.f, Pascal(60, 3) * std::pow(0.05, 3) * std::pow(0.95, 57)},
        {10, -1, 5.f, 0.0},
        {10, 11, 5.f, 0.0},
        {0, 0, 30.f, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.n) + "," + std::to_string(row.k));
        const float got = SummonCalculator::GetProbability(row.n, row.k, row.p);
        EXPECT_TRUE(std::isfinite(got));
        EXPECT_NEAR(got, row.expected, 1e-4 * std::max(1.0, row.expected));
    }
    EXPECT_NEAR(SummonCalculator::GetProbability(20, 10, 50.f), 0.1762, 5e-5);
    // Up to 12 tries every k gives what the factorial formula gives.
    for (int n = 0; n <= 12; ++n)
        for (int k = 0; k <= n; ++k) {
            const double byFactorial = static_cast<double>(SummonCalculator::Factorial(n)) /
                                       (static_cast<double>(SummonCalculator::Factorial(k)) * SummonCalculator::Factorial(n - k));
            const double expected = byFactorial * std::pow(0.3, k) * std::pow(0.7, n - k);
            EXPECT_NEAR(SummonCalculator::GetProbability(n, k, 30.f), expected, 1e-6) << n << "," << k;
        }
    EXPECT_FLOAT_EQ(SummonCalculator::GetCommonProbability(10, 0, HeroQuality::Legend), 0.f);
    EXPECT_NEAR(SummonCalculator::GetAdvancedProbability(10, 1, HeroQuality::Legend), 10 * 0.02 * std::pow(0.98, 9), 1e-6);
    EXPECT_NEAR(SummonCalculator::GetCommonProbability(10, 1, HeroQuality::Elite), 10 * 0.05 * std::pow(0.95, 9), 1e-6);
}

TEST_F(SummonCalculatorTest, FactorialWrapsIn32Bits) {
    const std::pair<int, int> rows[] = {{0, 1}, {1, 1}, {-5, -5}, {5, 120}, {12, 479001600},
                                        {13, 1932053504}, {17, -288522240}, {20, -2102132736}, {34, 0}};
    for (const auto& [n, expected] : rows) {
        SCOPED_TRACE(n);
        EXPECT_EQ(SummonCalculator::Factorial(n), expected);
    }
}

TEST_F(SummonCalculatorTest, RollBoundariesFollowTheStrictComparison) {
    const HeroProbabilities& low = SummonCalculator::lowHeroProbabilities();
    const HeroProbabilities zeros = {{HeroQuality::Common, 0.f}, {HeroQuality::Rare, 0.f}};
    const std::tuple<const HeroProbabilities*, float, HeroQuality> rows[] = {
        {&low, 0.f, HeroQuality::Common},   {&low, 69.99f, HeroQuality::Common}, {&low, 70.f, HeroQuality::Rare},
        {&low, 99.99f, HeroQuality::Rare},  {&low, 100.f, HeroQuality::Common}, {&zeros, 0.f, HeroQuality::Common},
        {&SummonCalculator::advancedHeroProbabilities(), 98.5f, HeroQuality::Legend}};
    for (const auto& [table, r, expected] : rows) {
        SCOPED_TRACE(r);
        EXPECT_EQ(SummonCalculator::QualityOfRoll(*table, r), expected);
    }
}

TEST_F(SummonCalculatorTest, IdLimitsAndUnreachableHeroesAndTheCommonFallback) {
    AddHero(1, HeroQuality::Common);
    AddHero(22, HeroQuality::Elite, AttributeType::Intelligence);  // unreachable
    AddHero(23, HeroQuality::Common);                               // unreachable, but a fallback
    AddHero(1000, HeroQuality::Rare);
    AddHero(1001, HeroQuality::Legend);
    engine::Random::SeedAll(5);
    std::set<int> rareIds, specified;
    for (int i = 0; i < 300; ++i) {
        for (const Hero& hero : SummonCalculator::Summon(1, SummonCalculator::advancedHeroProbabilities())) {
            EXPECT_NE(hero.Id, 1001);
            EXPECT_NE(hero.Id, 22);
            if (hero.Quality == HeroQuality::Rare) rareIds.insert(hero.Id);
        }
        for (const Hero& hero : SummonCalculator::SummonSpecifyQuality(1, HeroQuality::Rare, AttributeType::None))
            specified.insert(hero.Id);
    }
    EXPECT_EQ(rareIds, std::set<int>{1000});
    // 1000 is not below 1000: the Rare request falls back to a Common hero, 23 included.
    EXPECT_EQ(specified, (std::set<int>{1, 23}));
    // No Elite Intelligence hero but the unreachable one: a Common hero comes instead.
    std::vector<Hero> elite = SummonCalculator::SummonSpecifyQuality(1, HeroQuality::Elite, AttributeType::Intelligence);
    ASSERT_EQ(elite.size(), 1u);
    EXPECT_EQ(elite[0].Quality, HeroQuality::Common);
    // The shared hero list still holds everyone.
    EXPECT_EQ(DatabaseHelper::Instance().GetAllHeroes().size(), 5u);
    EXPECT_NE(DatabaseHelper::Instance().GetHeroById(1001), nullptr);
}

TEST_F(SummonCalculatorTest, WithoutACommonHeroNothingIsDrawn) {
    AddHero(4, HeroQuality::Rare);
    EXPECT_TRUE(SummonCalculator::SummonSpecifyQuality(3, HeroQuality::Elite, AttributeType::None).empty());
    EXPECT_TRUE(SummonCalculator::Summon(10, SummonCalculator::lowHeroProbabilities()).size() < 10u);
}

TEST_F(SummonCalculatorTest, TheSameSeedDrawsTheSameHeroesWhateverThePresentationDraws) {
    AddStandardHeroes();
    auto draw = [](bool presentationBetween) {
        engine::Random::SeedAll(99);
        std::vector<int> ids;
        for (int i = 0; i < 5; ++i) {
            if (presentationBetween) engine::Random::Presentation().Range(0, 100);
            for (const Hero& hero : SummonCalculator::Summon(10, SummonCalculator::commonHeroProbabilities())) ids.push_back(hero.Id);
        }
        return ids;
    };
    const std::vector<int> first = draw(false);
    EXPECT_EQ(first, draw(true));
    engine::Random::SeedAll(100);
    std::vector<int> other;
    for (int i = 0; i < 5; ++i)
        for (const Hero& hero : SummonCalculator::Summon(10, SummonCalculator::commonHeroProbabilities())) other.push_back(hero.Id);
    EXPECT_NE(first, other);
}

}  // namespace

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

std::vector<int> Draw(RandomGenerator& gen, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(gen.Range(0, 1000));
    return out;
}

TEST(RandomTest, SameSeedReplaysAndStreamsAreIndependent) {
    Random::SeedAll(99);
    const std::vector<int> battle = Draw(Random::Battle(), 50);

    // A presentation draw in between must not change what the battle stream gives.
    Random::SeedAll(99);
    std::vector<int> replay;
    for (int i = 0; i < 50; ++i) {
        Random::Presentation().Value();
        replay.push_back(Random::Battle().Range(0, 1000));
    }
    EXPECT_EQ(battle, replay);
    EXPECT_EQ(Random::LastSeed(), 99u);

    Random::SeedAll(100);
    EXPECT_NE(Draw(Random::Battle(), 50), battle);
    Random::SeedAll(99);
    EXPECT_NE(Draw(Random::Meta(), 50), battle);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndCoverThem) {
    RandomGenerator gen(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = gen.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
        const float f = gen.Value();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        const float r = gen.RangeF(6.f, 10.f);
        ASSERT_GE(r, 6.f);
        ASSERT_LE(r, 10.f);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(gen.Range(5, 5), 5);  // empty range gives its start
    EXPECT_EQ(gen.Range(5, 2), 5);
    // The full int span must not overflow.
    const int wide = gen.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

// The one process reset starts every stream again from the last seed given, so what a run draws does
// not depend on what ran before it in the process.
TEST(RandomTest, TheOneResetStartsEveryStreamAgainFromTheLastSeed) {
    Random::SeedAll(1234);
    const uint64_t battle = Random::Battle().NextU64();
    const uint64_t meta = Random::Meta().NextU64();
    for (int i = 0; i < 10; ++i) Random::Battle().NextU64();
    ProcessState::ResetAll();
    EXPECT_EQ(Random::LastSeed(), 1234u);
    EXPECT_EQ(Random::Battle().NextU64(), battle);
    EXPECT_EQ(Random::Meta().NextU64(), meta);
}

}  // namespace
}  // namespace engine

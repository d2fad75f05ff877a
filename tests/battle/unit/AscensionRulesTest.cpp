/*
 * Checks the arithmetic and the grouping in AscensionRules without a database or a scene. A base
 * stat is carried through star and level, equipment through its grade, and caps are read by hero
 * quality. The grouping test builds its records by hand, and the tests share no state.
 */
#include "battle/unit/AscensionRules.h"

#include <gtest/gtest.h>

#include "data/records/HeroData.h"

namespace {

TEST(AscensionRulesTest, StatAtStarAndLevel) {
    struct Row {
        float base;
        int star, level;
        int expected;
    };
    // With l = level - 1 and s the stat after the star step, the level rows follow s + (1 + 0.02 x
    // l) x 0.05 x l x s, rounded up: 100 at level 2 gives 1.02 x 5 + 100 = 105.1, so 106. At star
    // 1 and level 1 the base is truncated instead.
    const Row rows[] = {
        {100, 1, 1, 100},  {100, 2, 1, 150},  {100, 3, 1, 225},  {100, 1, 2, 106},
        {100, 1, 11, 160}, {99.9f, 1, 1, 99}, {99.9f, 2, 1, 150},  // star step rounds 149.85 up first
        {101, 4, 1, 341},                                           // ceil(3.375 x 101) = ceil(340.875)
        {55, 2, 3, 92},    // ceil(1.5 x 55) = 83 -> ceil(1.04 x 8.3 + 83) = ceil(91.632)
        {1000, 1, 80, 11191},  // l = 79: 2.58 x 3950 + 1000, exactly 11191
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.base << " star " << row.star << " level " << row.level);
        EXPECT_EQ(AscensionRules::CalculateCurrentAttr(row.base, row.star, row.level), row.expected);
    }
}

TEST(AscensionRulesTest, EquipmentGradesAndCaps) {
    // Each grade adds a tenth of the base: 40 x 1.3 = 52. Grade 0 leaves it unchanged.
    EXPECT_FLOAT_EQ(AscensionRules::CalculateEquipmentAttr(40.f, 3), 52.f);
    EXPECT_FLOAT_EQ(AscensionRules::CalculateEquipmentAttr(40.f, 0), 40.f);
    EXPECT_EQ(AscensionRules::StarCap(HeroQuality::Mythic), 7);
    EXPECT_EQ(AscensionRules::StarCap(HeroQuality::Legend), 5);
    EXPECT_EQ(AscensionRules::StarCap(HeroQuality::Common), 5);
    EXPECT_EQ(AscensionRules::LevelCap(HeroQuality::Mythic, 3), 80);
}

TEST(AscensionRulesTest, AscendableGroupsNeedThreeCopiesOfOneStar) {
    std::vector<HeroData> owned;
    auto add = [&](int heroId, int star, int id) {
        HeroData h;
        h.Id = id;
        h.HeroId = heroId;
        h.Star = star;
        owned.push_back(h);
    };
    add(12, 3, 1);
    add(7, 1, 2);
    add(7, 2, 3);
    add(7, 1, 4);
    add(12, 3, 5);
    add(7, 1, 6);
    add(7, 2, 7);
    add(7, 1, 8);
    add(12, 3, 9);
    add(7, 1, 10);
    std::vector<HeroData*> list;
    for (HeroData& h : owned) list.push_back(&h);
    // A null entry in the middle of the list must be skipped without upsetting the order or the
    // groups.
    list.insert(list.begin() + 3, nullptr);

    const auto groups = AscensionRules::GetAscendableHeroes(list);
    // Hero 7 at star 2 has only two copies, ids 3 and 7, so it forms no group. Hero 12 at star 3
    // has exactly three, the least that counts.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, "12_3");  // in the order of each group's first member
    EXPECT_EQ(groups[1].first, "7_1");
    std::vector<int> ids;
    for (const HeroData* h : groups[1].second) ids.push_back(h->Id);
    // Five copies stay in one group, in list order, rather than being split into threes.
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(groups[0].second.size(), 3u);
    EXPECT_TRUE(AscensionRules::GetAscendableHeroes({}).empty());
}

}  // namespace

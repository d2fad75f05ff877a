/*
 * Checks small rules of the table row types that need no database: building an asset name, copying
 * a soldier's movement values, comparing skills, and summing upgrade costs. The rows are filled by
 * hand and the results compared directly.
 */
#include "data/tables/Hero.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "data/tables/EquipmentEnhance.h"
#include "data/tables/Skill.h"
#include "data/tables/Soldier.h"
#include "data/tables/UpgradeHeroCost.h"

namespace {

TEST(HeroTest, AssetNameIsTheIdPaddedToThreeDigits) {
    // Three digits is a minimum width. Shorter ids get leading zeros, and 1234 keeps all four
    // digits.
    const std::pair<int, const char*> cases[] = {{5, "005"}, {7, "007"}, {42, "042"}, {100, "100"}, {1234, "1234"}, {0, "000"}};
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        Hero hero;
        hero.Id = id;
        EXPECT_EQ(hero.GetAssetName(), name);
    }
}

TEST(HeroTest, SoldierCopyTakesItsOwnMovementAndLeavesTheSheet) {
    // CopyToHero accepts a type defined in this test, so it depends on the field names and not on
    // the Hero class.
    struct Sheet {
        float AtkRange = 1, AtkSpeed = 2, MoveSpeed = 3, Hp = 100;
        std::vector<int> buffs{1, 2};
    };
    Soldier soldier;
    soldier.AtkRange = 7;
    soldier.AtkSpeed = 8;
    soldier.MoveSpeed = 9;
    Sheet sheet;
    Sheet copy = soldier.CopyToHero(sheet);
    // Growing the copy's vector must not reach the source, whose size is checked as 2 below.
    copy.buffs.push_back(3);
    EXPECT_EQ(copy.AtkRange, 7);
    EXPECT_EQ(copy.MoveSpeed, 9);
    EXPECT_EQ(copy.Hp, 100);
    EXPECT_EQ(sheet.AtkRange, 1);
    EXPECT_EQ(sheet.buffs.size(), 2u);
}

TEST(HeroTest, SkillRowsOfOneSkillAreEqualWhateverTheirLevel) {
    Skill a, b, c;
    a.SkillNum = b.SkillNum = 2;
    a.Lv = 1;
    b.Lv = 3;
    c.SkillNum = 3;
    // The set below uses this type both as hash and as equality. Rows that compare equal must hash
    // alike, otherwise the set could keep both a and b.
    const SkillEqualityComparer same;
    EXPECT_TRUE(same.Equals(a, b));
    EXPECT_EQ(same.GetHashCode(a), same.GetHashCode(b));
    EXPECT_FALSE(same.Equals(a, c));
    std::unordered_set<Skill, SkillEqualityComparer, SkillEqualityComparer> distinct{a, b, c};
    EXPECT_EQ(distinct.size(), 2u);
}

TEST(HeroTest, EnhancementPointsAndUpgradeCosts) {
    EquipmentEnhance rule;
    rule.UpgradePoints1 = 10;
    rule.UpgradePoints2 = 20;
    rule.UpgradePoints3 = 40;
    auto points = rule.UpgradePointsArray();
    EXPECT_EQ(points, (std::array<int, 3>{10, 20, 40}));
    // The array is returned by value, so changing it leaves the rule's own points alone.
    points[0] = 99;
    EXPECT_EQ(rule.UpgradePointsArray()[0], 10);

    UpgradeHeroCost cost;
    cost.Coins = 500;
    cost.HeroExp = 30;
    cost.GenCurrencySpend();
    ASSERT_TRUE(cost.currencySpend.has_value());
    EXPECT_EQ(cost.currencySpend->Coins, 500);
    EXPECT_EQ(cost.currencySpend->Gems, 0);
    // Only the coins go into the spend; the 30 HeroExp of the cost is not carried over.
    EXPECT_EQ(cost.currencySpend->HeroExp, 0);

    UpgradeHeroCost sum;
    const int coins[] = {100, 200, 300}, exp[] = {0, 5, 10};
    for (int i = 0; i < 3; ++i) {
        UpgradeHeroCost level;
        level.Coins = coins[i];
        level.HeroExp = exp[i];
        sum.Add(level);
    }
    EXPECT_EQ(sum.Coins, 600);
    EXPECT_EQ(sum.HeroExp, 15);
    UpgradeHeroCost huge;
    huge.Coins = 2147483647;
    // 600 plus the largest int would overflow, so the sum has to be clamped and not simply added.
    sum.Add(huge);
    EXPECT_EQ(sum.Coins, 2147483647);  // stops at the int range
}

}  // namespace

/*
 * Checks the sheet that BattleHero builds when equipment and skills are handed in, so no database
 * is involved. Two helpers make a hero record and an equipment item with known numbers. The tests
 * follow these through star, level and grade, then look at the defaults, the speeds derived from
 * haste and the snapshot kept for the start of the fight. Each test builds its own sheets.
 */
#include "battle/unit/BattleHero.h"

#include <gtest/gtest.h>

#include "tests/battle/unit/UnitTestScene.h"

namespace {

std::shared_ptr<HeroData> Record(int lv, int star) {
    unittest::UnitStats stats;
    stats.hp = 1000.f;
    // The fraction makes the rounding visible: 99.9 becomes 99 at level 1 and star 1, but 1.5 x
    // 99.9 = 149.85 becomes 150 at star 2.
    stats.atk = 99.9f;
    stats.def = 55.f;
    stats.crit = 5.f;
    stats.haste = 0.f;
    stats.atkRange = 6.f;
    stats.moveSpeed = 3.f;
    auto data = unittest::MakeHeroData(stats, 7, lv, star);
    data->Hero->AtkSpeed = 1.25f;
    data->Hero->Dodge = 2.f;
    return data;
}

EquipmentData Item(int grade, float hp, float atk, float def, float crit, float moveSpeed) {
    auto row = std::make_shared<Equipment>();
    row->Hp = hp;
    row->Atk = atk;
    row->Def = def;
    row->CritRating = crit;
    row->MoveSpeed = moveSpeed;
    // Fixed for every item, so even one whose other stats are 0 raises the attack speed. With
    // grades 0 and 1 the sum is 1.25 + 0.1 + 0.11 = 1.46.
    row->AtkSpeed = 0.1f;
    EquipmentData item;
    item.Lv = grade;
    item.Equipment = row;
    return item;
}

TEST(BattleHeroTest, StarLevelAndEquipmentTable) {
    struct Row {
        const char* name;
        int lv, star;
        std::vector<EquipmentData> items;
        float hp, atk, def, crit, moveSpeed, atkSpeed;
    };
    // Star and level change only health, attack and defence. Item bonuses come on top and may
    // leave a fraction: at grade 3 defence is 55 + 5 x 1.3 = 61.5, and attack is 99 + 13 = 112.
    const Row rows[] = {
        {"level 1, one star: the row truncated", 1, 1, {}, 1000, 99, 55, 5, 3, 1.25f},
        {"two stars round up first", 1, 2, {}, 1500, 150, 83, 5, 3, 1.25f},
        {"level 11", 11, 1, {}, 1600, 160, 88, 5, 3, 1.25f},  // ceil(1.2 x 49.95 + 99.9) = 160
        {"an item of grade 0 adds its row", 1, 1, {Item(0, 40, 10, 5, 2, 0.5f)}, 1040, 109, 60, 7, 3.5f, 1.35f},
        {"an item of grade 3 adds 1.3 times", 1, 1, {Item(3, 40, 10, 5, 2, 0.5f)}, 1052, 112, 61.5f, 7.6f, 3.65f,
         1.38f},
        {"two items add up", 1, 1, {Item(0, 40, 10, 5, 2, 0.5f), Item(1, 100, 0, 0, 0, 0)}, 1150, 109, 60, 7, 3.5f,
         1.46f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BattleHero sheet(Record(row.lv, row.star), row.items, {});
        EXPECT_FLOAT_EQ(sheet.Hp, row.hp);
        EXPECT_FLOAT_EQ(sheet.MaxHp, row.hp);  // a fresh sheet is at full health
        EXPECT_FLOAT_EQ(sheet.Atk, row.atk);
        EXPECT_FLOAT_EQ(sheet.Def, row.def);
        EXPECT_FLOAT_EQ(sheet.CritRating, row.crit);
        EXPECT_FLOAT_EQ(sheet.MoveSpeed, row.moveSpeed);
        EXPECT_NEAR(sheet.AtkSpeed, row.atkSpeed, 1e-5f);
        EXPECT_FLOAT_EQ(sheet.AtkRange, 6.f);  // equipment never changes the reach
        EXPECT_FLOAT_EQ(sheet.Dodge, 2.f);
        EXPECT_EQ(sheet.Name, "Hero7");
    }
}

TEST(BattleHeroTest, NewSheetDefaultsAndHasteDerivedSpeeds) {
    auto data = Record(1, 1);
    // Set before the sheet is built, as the sheet takes its values from the row. Haste counts in
    // hundredths: 50 adds 0.5 to the move speed of 3 and to an animation speed of 1.
    data->Hero->Haste = 50.f;
    BattleHero sheet(data, {}, {});
    EXPECT_EQ(sheet.Energy, 0);
    EXPECT_EQ(sheet.EnergyIncrease(), 100);
    EXPECT_EQ(sheet.EnergyMax(), 1000);
    EXPECT_EQ(sheet.DamageMultiplier, 1.f);
    EXPECT_EQ(sheet.DefMultiplier, 1.f);
    EXPECT_EQ(sheet.Quality, HeroQuality::Rare);
    EXPECT_FLOAT_EQ(sheet.BattleMoveSpeed(), 3.5f);  // added, not multiplied
    EXPECT_FLOAT_EQ(sheet.BattleAnimationSpeed(), 1.5f);
    EXPECT_EQ(sheet.ToString(), "atk : 99 \ndef : 55 \nhp : 1000 \ncrit : 5 \natkSpeed : 1.25");
}

TEST(BattleHeroTest, BeginFightingSnapshotIsTakenOnceAndKeptApart) {
    BattleHero sheet(Record(1, 1), {Item(0, 40, 10, 5, 2, 0.5f)}, {});
    // Changed before the first request, so the 120 below shows that the snapshot is taken at that
    // request and not at construction.
    sheet.Atk = 120.f;
    const BattleHero& first = sheet.BeginFightingAttribute();
    EXPECT_FLOAT_EQ(first.Atk, 120.f);
    sheet.Atk = 500.f;
    sheet.Hp = 1.f;
    // Emptying the live list checks that the snapshot holds its own list and not a shared one.
    sheet.equipmentDataList->clear();
    const BattleHero& second = sheet.BeginFightingAttribute();
    EXPECT_EQ(&first, &second);
    EXPECT_FLOAT_EQ(second.Atk, 120.f);
    EXPECT_FLOAT_EQ(second.Hp, 1040.f);
    ASSERT_TRUE(second.equipmentDataList.has_value());
    EXPECT_EQ(second.equipmentDataList->size(), 1u);  // a copy, not a link

    // A copy of the sheet takes its own snapshot when first asked, of its own values.
    BattleHero copy(sheet);
    // Copying a sheet does not carry its snapshot along: the copy reports 500, the live value,
    // although the original's snapshot still says 120.
    EXPECT_FLOAT_EQ(copy.Atk, 500.f);
    EXPECT_FLOAT_EQ(copy.BeginFightingAttribute().Atk, 500.f);
    EXPECT_NE(&copy.BeginFightingAttribute(), &sheet.BeginFightingAttribute());
}

TEST(BattleHeroTest, RecordWithoutHeroRowLeavesAnEmptySheet) {
    auto data = std::make_shared<HeroData>();
    data->HeroId = 999;
    // Set up before the sheet, so that whatever is logged about the absent row is caught.
    // Construction still succeeds and leaves the stats at 0.
    engine::LogCapture log;
    BattleHero sheet(data, {}, {});
    EXPECT_EQ(sheet.Hp, 0.f);
    EXPECT_EQ(sheet.Atk, 0.f);
}

}  // namespace

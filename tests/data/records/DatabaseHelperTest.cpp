/*
 * Runs DatabaseHelper's queries against a small real database that the fixture opens for each
 * test. A test creates the tables it needs, inserts a handful of rows and then compares what the
 * helper returns with ids that follow from the insertion order. That order is therefore part of
 * the expectations: moving an insert changes the ids that later lines name. One test takes the
 * connection away to check how the calls behave without a database.
 */
#include "data/DatabaseHelper.h"

#include <gtest/gtest.h>

#include "tests/data/records/GameDbFixture.h"

namespace {

class DatabaseHelperTest : public GameDbFixture {
protected:
    // The singleton outlives each test, but its queries go through the connection that the
    // fixture's SetUp installed, so they read this test's db.
    DatabaseHelper& helper = DatabaseHelper::Instance();

    // The rows get ids 1 to 4 in this order, and Item() refers to them by those numbers. Kinds 1
    // and 2 are the strength weapons; kind 4 differs from them by attribute.
    void AddEquipmentKinds() {
        ASSERT_TRUE(db.CreateTable<Equipment>());
        struct Kind {
            EquipmentType type;
            EquipmentQuality quality;
            AttributeType attribute;
        };
        const Kind kinds[] = {{EquipmentType::Weapon, EquipmentQuality::Rare, AttributeType::Strength},
                              {EquipmentType::Weapon, EquipmentQuality::Legend, AttributeType::Strength},
                              {EquipmentType::Armor, EquipmentQuality::Mythic, AttributeType::Strength},
                              {EquipmentType::Weapon, EquipmentQuality::Common, AttributeType::Agility}};
        for (const Kind& k : kinds) {
            Equipment e;
            e.Type = k.type;
            e.Quality = k.quality;
            e.AttributeType = k.attribute;
            ASSERT_TRUE(db.Insert(e));
        }
    }
    // Ids run from 1 in call order. A wearer of 0 stores an item that nobody wears, and kind is
    // not checked, so it may name a row the Equipment table does not have.
    EquipmentData Item(int kind, int lv, int wearer) {
        EquipmentData item;
        item.EquipmentId = kind;
        item.Lv = lv;
        item.HeroDataId = wearer;
        EXPECT_TRUE(db.Insert(item));
        return item;
    }
    void AddSkill(int heroId, int skillNum, int lv, int unlockAt) {
        Skill s;
        s.HeroId = heroId;
        s.SkillNum = skillNum;
        s.Lv = lv;
        s.UnlockAtLv = unlockAt;
        ASSERT_TRUE(db.Insert(s));
    }
};

TEST_F(DatabaseHelperTest, HeroLookupsAndOwnedHeroesWithTheirRows) {
    AddHeroRows({HeroQuality::Rare, HeroQuality::Legend});
    // A missing id gives nullptr, yet this call still loads the whole table into the cache.
    EXPECT_EQ(helper.GetHeroById(99), nullptr);
    EXPECT_EQ(helper.GetAllHeroes().size(), 2u);  // filled by the first lookup
    ASSERT_NE(helper.GetHeroById(2), nullptr);
    EXPECT_EQ(helper.GetHeroById(2)->Quality, HeroQuality::Legend);
    EXPECT_EQ(helper.GetHeroById(2), helper.GetHeroById(2));  // the cached row

    EXPECT_TRUE(helper.GetUserHeroData().empty());
    // The row with star 0 is inserted first and gets id 1, the one with star 3 gets id 2. Newest
    // first therefore puts star 3 at index 0 and star 0 at index 1.
    for (int star : {0, 3}) {
        HeroData row;
        row.HeroId = 2;
        row.Lv = 5;
        row.Star = star;
        ASSERT_TRUE(db.Insert(row));
    }
    const auto owned = helper.GetUserHeroData();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->Id, 2);  // newest first
    EXPECT_EQ(owned[1]->Star, 1);  // stored 0, read as 1
    ASSERT_NE(owned[1]->Hero, nullptr);
    EXPECT_EQ(owned[1]->Hero->Name, "H2");
    // Raising star 0 to 1 happens in the returned record only; listing the table directly still
    // shows the stored value.
    EXPECT_EQ(db.List<HeroData>().front().Star, 0);  // the row keeps 0
    ASSERT_NE(helper.GetUserHeroDataById(1), nullptr);
    EXPECT_EQ(helper.GetUserHeroDataById(1)->Hero->Id, 2);
    EXPECT_EQ(helper.GetUserHeroDataById(7), nullptr);

    ASSERT_TRUE(db.CreateTable<Soldier>());
    Soldier soldier;
    // The row's own Id becomes 1 as the first in its table, so the two lookups below tell the two
    // columns apart.
    soldier.SoliderId = 11;
    ASSERT_TRUE(db.Insert(soldier));
    EXPECT_FALSE(helper.GetSoldierById(1).has_value());  // looked up by SoliderId, not Id
    ASSERT_TRUE(helper.GetSoldierById(11).has_value());
}

TEST_F(DatabaseHelperTest, SkillsPerSkillNumAndUnlockLevel) {
    ASSERT_TRUE(db.CreateTable<Skill>());
    AddSkill(1, 2, 1, 1);   // id 1
    AddSkill(1, 1, 1, 1);   // id 2
    AddSkill(1, 1, 2, 10);  // id 3: skill 1 at level 2 from hero level 10
    AddSkill(1, 2, 2, 20);  // id 4
    AddSkill(2, 1, 1, 1);   // another hero

    // The order is that of each skill's first row, not of SkillNum: row 1 brings skill 2 and row 2
    // brings skill 1. Rows 3 and 4 repeat those numbers and row 5 belongs to hero 2.
    const std::vector<Skill> distinct = helper.GetHeroSkillsDistinct(1);
    ASSERT_EQ(distinct.size(), 2u);
    EXPECT_EQ(distinct[0].Id, 1);  // first row of SkillNum 2
    EXPECT_EQ(distinct[1].Id, 2);  // first row of SkillNum 1

    struct Case {
        int heroLv;
        std::vector<int> ids;
    };
    // Each skill contributes its highest level already unlocked, ordered by SkillNum. At hero
    // level 1 these are rows 2 and 1. At 10, row 3 replaces row 2 for skill 1. At 25, row 4,
    // unlocked from 20, replaces row 1 for skill 2.
    const Case cases[] = {{1, {2, 1}}, {10, {3, 1}}, {25, {3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroLv);
        HeroData hero;
        hero.HeroId = 1;
        hero.Lv = c.heroLv;
        std::vector<int> ids;
        for (const Skill& s : helper.GetUserHeroSkills(hero)) ids.push_back(s.Id);
        EXPECT_EQ(ids, c.ids);
    }
    // At hero level 10 the result is rows 3 and 6, tied at level 2 of skill 1, plus row 1 for
    // skill 2, which makes three.
    AddSkill(1, 1, 2, 5);  // a second row of skill 1 at level 2: both stay
    HeroData hero;
    hero.HeroId = 1;
    hero.Lv = 10;
    EXPECT_EQ(helper.GetUserHeroSkills(hero).size(), 3u);
    ASSERT_TRUE(helper.GetHeroSkillBySkillId(3).has_value());
    EXPECT_EQ(helper.GetHeroSkillBySkillId(3)->UnlockAtLv, 10);
}

TEST_F(DatabaseHelperTest, EquipmentQueriesJoinFilterAndOrder) {
    AddEquipmentKinds();
    EXPECT_TRUE(helper.GetUserEquipmentDataUnused(true).empty());
    Item(1, 2, 0);   // id 1: Rare weapon, unworn
    Item(2, 0, 0);   // id 2: Legend weapon, unworn
    Item(1, 3, 0);   // id 3: Rare weapon, unworn, higher grade
    Item(2, 1, 5);   // id 4: worn by record 5
    Item(42, 0, 0);  // id 5: a kind the table lacks
    Item(4, 0, 0);   // id 6: Common agility weapon

    auto ids = [](const std::vector<EquipmentData>& items) {
        std::vector<int> out;
        for (const auto& i : items) out.push_back(i.Id);
        return out;
    };
    // Quality decides first and the item's Lv second: Legend item 2, then the Rare items 3 (Lv 3)
    // and 1 (Lv 2), then Common item 6. Item 4 is left out because it is worn, item 5 because its
    // kind has no row to join.
    const auto descending = helper.GetUserEquipmentDataUnused(SortOrder::Descending);
    EXPECT_EQ(ids(descending), (std::vector<int>{2, 3, 1, 6}));
    ASSERT_NE(descending[0].Equipment, nullptr);
    EXPECT_EQ(descending[0].Equipment->Quality, EquipmentQuality::Legend);
    EXPECT_EQ(ids(helper.GetUserEquipmentDataUnused(SortOrder::Ascending)), (std::vector<int>{6, 1, 3, 2}));

    // Worn by others too, highest quality first.
    const auto fitting = helper.GetUserAvailableEquipmentData(EquipmentType::Weapon, AttributeType::Strength);
    // Items 1 to 4 fit. Item 6 is a weapon too but has the agility attribute, and item 5 has no
    // kind to compare.
    ASSERT_EQ(fitting.size(), 4u);
    EXPECT_EQ(fitting[0].Equipment->Quality, EquipmentQuality::Legend);
    EXPECT_EQ(fitting[1].Equipment->Quality, EquipmentQuality::Legend);
    EXPECT_EQ(fitting[3].Equipment->Quality, EquipmentQuality::Rare);

    // An unsaved record has Id 0, the same number that marks an unworn item. The query answers
    // nullopt for it instead of listing all unworn items as its equipment.
    HeroData unsaved;
    EXPECT_FALSE(helper.GetUserHeroEquipmentData(unsaved).has_value());
    HeroData wearer;
    // No HeroData row 5 exists; the query needs just the Id to match against HeroDataId.
    wearer.Id = 5;
    auto worn = helper.GetUserHeroEquipmentData(wearer);
    ASSERT_TRUE(worn.has_value());
    ASSERT_EQ(worn->size(), 1u);
    EXPECT_EQ((*worn)[0].Id, 4);

    // Taking it off and putting another on reach the table.
    ASSERT_TRUE(helper.RemoveEquipmentFromHero(&(*worn)[0]));
    auto first = helper.GetEquipmentDataById(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Equipment, nullptr);  // not filled in by this query
    ASSERT_TRUE(helper.AddEquipmentToHero(wearer, &*first));
    EXPECT_FALSE(helper.RemoveEquipmentFromHero(nullptr));
    // The list is a snapshot, so it has to be queried again to see that item 1 has taken the place
    // of item 4.
    worn = helper.GetUserHeroEquipmentData(wearer);
    ASSERT_EQ(worn->size(), 1u);
    EXPECT_EQ((*worn)[0].Id, 1);
    EXPECT_EQ(helper.GetUserEquipmentData().size(), 6u);
    // Index 4 is item 5. The full list keeps an item of unknown kind with a null Equipment, unlike
    // the unused query, so callers must check the pointer.
    EXPECT_EQ(helper.GetUserEquipmentData()[4].Equipment, nullptr);  // unknown kind
}

TEST_F(DatabaseHelperTest, UpgradeCostsRewardsAndQuests) {
    ASSERT_TRUE(db.CreateTable<UpgradeHeroCost>());
    const int coins[] = {100, 200, 300}, exp[] = {0, 5, 10};
    for (int lv = 1; lv <= 3; ++lv) {
        UpgradeHeroCost row;
        row.Id = lv;
        row.Coins = coins[lv - 1];
        row.HeroExp = exp[lv - 1];
        ASSERT_TRUE(db.Insert(row));
    }
    // Level 0 has no rows to add up and gives zeros, not a failure.
    const UpgradeHeroCost none = helper.GetCurrentLevelHeroUpgradeTotalCost(0);
    EXPECT_EQ(none.Coins, 0);
    EXPECT_EQ(none.HeroExp, 0);
    // The total includes the level itself: 100 + 200 + 300 coins and 0 + 5 + 10 experience.
    const UpgradeHeroCost total = helper.GetCurrentLevelHeroUpgradeTotalCost(3);
    EXPECT_EQ(total.Coins, 600);
    EXPECT_EQ(total.HeroExp, 15);
    auto cost = helper.GetUpgradeCost(3);
    ASSERT_TRUE(cost && cost->currencySpend);
    EXPECT_EQ(cost->currencySpend->Coins, 300);
    // The row for level 3 holds 10 experience, but the spend carries its coins only.
    EXPECT_EQ(cost->currencySpend->HeroExp, 0);
    EXPECT_FALSE(helper.GetUpgradeCost(4).has_value());

    ASSERT_TRUE(db.CreateTable<ChapterRewards>());
    ChapterRewards chapter;
    chapter.Coins = 2000;
    ASSERT_TRUE(db.Insert(chapter));
    ASSERT_TRUE(helper.GetChapterFinishRewards(1).has_value());
    EXPECT_FALSE(helper.GetChapterFinishRewards(2).has_value());

    // The quests get ids 1, 2 and 3, so the two Campaign rows are 1 and 3.
    for (QuestSeries series : {QuestSeries::Campaign, QuestSeries::Dailies, QuestSeries::Campaign}) {
        Quest q;
        q.QuestSeries = series;
        ASSERT_TRUE(db.Insert(q));
    }
    const auto campaign = DatabaseHelper::GetCurrentQuestBySeries(QuestSeries::Campaign);
    ASSERT_EQ(campaign.size(), 2u);
    EXPECT_EQ(campaign[1].Id, 3);
}

TEST_F(DatabaseHelperTest, WithoutAnOpenDatabaseEveryCallFailsQuietlyWithALog) {
    DatabaseHelper::UseConnection(nullptr);  // and the game database is not open either
    // The capture has to exist before the calls, or their error lines would be missed.
    engine::LogCapture log;
    EXPECT_EQ(helper.GetHeroById(1), nullptr);
    EXPECT_TRUE(helper.GetUserHeroData().empty());
    HeroData row;
    EXPECT_FALSE(helper.InsertItem(row));
    EXPECT_TRUE(log.Contains("not open", engine::LogLevel::Error));
}

}  // namespace

// The sheet's look-ups and the account-driven battle rules against a real game database.

#include <gtest/gtest.h>

#include "battle/guide/GuideManager.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/BattleProgress.h"
#include "battle/unit/HeroBase.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

// Seeds one hero, two skills with two levels each, and one item. The ids of the stored rows are
// kept because records and items refer to them.
class BattleHeroDatabaseTest : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        // The override is static and would outlive a test, so it is cleared here and again in
        // TearDown. Without one, progress follows the account.
        BattleProgress::SetOverride(std::nullopt);
        ASSERT_TRUE(db.CreateTable<Hero>());
        ASSERT_TRUE(db.CreateTable<Skill>());
        ASSERT_TRUE(db.CreateTable<Equipment>());
        Hero hero;
        hero.Name = "Archer";
        hero.Hp = 1000.f;
        hero.Atk = 100.f;
        hero.Def = 50.f;
        hero.AtkRange = 7.f;
        ASSERT_TRUE(db.Insert(hero));
        heroId = hero.Id;
        // Skill 2 is stored before skill 1 on purpose: the sheet's skill order then has to come
        // from SkillNum and not from the order of insertion.
        for (int num : {2, 1}) {
            for (int lv : {1, 2}) {
                Skill skill;
                skill.HeroId = heroId;
                skill.SkillNum = num;
                skill.Lv = lv;
                // The second level of each skill opens at hero level 10, which is what separates
                // the two stored heroes in the look-up test.
                skill.UnlockAtLv = lv == 1 ? 1 : 10;
                // The damage names its own row: 202 is skill 2 at level 2, so a check on it shows
                // which row was picked.
                skill.Damage = static_cast<float>(100 * num + lv);
                ASSERT_TRUE(db.Insert(skill));
            }
        }
        Equipment sword;
        sword.Atk = 20.f;
        sword.Hp = 10.f;
        ASSERT_TRUE(db.Insert(sword));
        swordId = sword.Id;
        // The rows were added behind the helper's back through db, so anything it cached earlier
        // has to be dropped before the look-ups.
        DatabaseHelper::Instance().ClearStaticCaches();
    }
    void TearDown() override {
        BattleProgress::SetOverride(std::nullopt);
        GameDbFixture::TearDown();
    }

    // Stores a new hero and then its item, in that order, because the item needs the record's id.
    // Items are tied to one record, so repeated calls do not pile equipment onto earlier heroes.
    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<HeroData> StoredHero(int lv) {
        auto record = std::make_shared<HeroData>();
        record->HeroId = heroId;
        record->Lv = lv;
        record->Star = 1;
        record->Quality = HeroQuality::Elite;
        EXPECT_TRUE(DatabaseHelper::Instance().InsertItem(*record));
        EquipmentData item;
        item.EquipmentId = swordId;
        item.Lv = 2;
        item.HeroDataId = record->Id;
        EXPECT_TRUE(DatabaseHelper::Instance().InsertItem(item));
        return record;
    }

    int heroId = 0;
    int swordId = 0;
};

TEST_F(BattleHeroDatabaseTest, SheetLooksUpRowEquipmentAndUnlockedSkills) {
    auto record = StoredHero(1);
    ASSERT_FALSE(record->Hero);
    BattleHero sheet(record);
    ASSERT_TRUE(record->Hero);  // the row is fetched into the shared record
    EXPECT_EQ(sheet.Name, "Archer");
    EXPECT_EQ(sheet.Quality, HeroQuality::Elite);
    EXPECT_FLOAT_EQ(sheet.Atk, 124.f);  // 100 + 20 x 1.2
    // The item has grade 2, so its 10 health counts 1.2 times: 1000 + 12.
    EXPECT_FLOAT_EQ(sheet.Hp, 1012.f);
    EXPECT_FLOAT_EQ(sheet.MaxHp, 1012.f);
    ASSERT_EQ(sheet.skills.size(), 2u);  // level 1: the level-1 rows of skills 1 and 2, in skill order
    EXPECT_EQ(sheet.skills[0].SkillNum, 1);
    EXPECT_FLOAT_EQ(sheet.skills[0].Damage, 101.f);
    EXPECT_EQ(sheet.skills[1].SkillNum, 2);

    auto veteran = StoredHero(10);
    BattleHero upgraded(veteran);
    // Still two skills: a newly unlocked level takes the place of the lower one instead of being
    // added to it.
    ASSERT_EQ(upgraded.skills.size(), 2u);
    EXPECT_FLOAT_EQ(upgraded.skills[0].Damage, 102.f);  // the higher unlocked level
    EXPECT_FLOAT_EQ(upgraded.skills[1].Damage, 202.f);

    // The second form takes the list it is given and looks up nothing for equipment.
    BattleHero bare(record, std::optional<std::vector<EquipmentData>>(std::vector<EquipmentData>{}));
    EXPECT_FLOAT_EQ(bare.Atk, 100.f);
    EXPECT_EQ(bare.Quality, HeroQuality{});  // this form leaves the quality unset
    // A hero that is not stored has no equipment to look up.
    auto loose = std::make_shared<HeroData>();
    loose->HeroId = heroId;
    loose->Lv = 1;
    loose->Star = 1;
    BattleHero unstored(loose);
    // An unset list means that nothing was looked up, which differs from the empty list passed
    // above. The attack is the bare 100 in both cases.
    EXPECT_FALSE(unstored.equipmentDataList.has_value());
    EXPECT_FLOAT_EQ(unstored.Atk, 100.f);
}

TEST_F(BattleHeroDatabaseTest, HandicapAndStartingEnergyFollowTheAccount) {
    AccountRecord& account = AccountRecord::Instance();
    struct Row {
        int level, chapter, levelByChapter;
        bool handicap;
        int energy;
    };
    // The rows sit on both sides of the changes: the handicap ends between levels 2 and 3, and the
    // starting energy first drops between levels 3 and 4.
    const Row rows[] = {{1, 1, 1, true, 700}, {2, 1, 2, true, 700}, {3, 1, 3, false, 700},
                        {4, 1, 4, false, 600}, {25, 2, 5, false, 300}, {60, 3, 10, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        account.CurrentLevel = row.level;
        account.CurrentChapter = row.chapter;
        account.CurrentLevelByChapter = row.levelByChapter;
        auto record = StoredHero(1);
        BattleHero sheet(record);
        // The call both weakens the sheet and reports whether it did, so the values below are
        // those left after it.
        EXPECT_EQ(GuideManager::ChangeBattleHeroAttr(sheet, BattleHeroCamp::Enemy), row.handicap);
        EXPECT_FLOAT_EQ(sheet.Hp, row.handicap ? 404.f : 1012.f);  // trunc(1012 x 0.4)
        EXPECT_FLOAT_EQ(sheet.MaxHp, row.handicap ? 404.f : 1012.f);
        EXPECT_FLOAT_EQ(sheet.Atk, row.handicap ? 49.f : 124.f);  // trunc(49.6)
        // The player's own side is refused the handicap even on levels 1 and 2, where the enemy
        // gets it.
        EXPECT_FALSE(GuideManager::ChangeBattleHeroAttr(sheet, BattleHeroCamp::Self));

        engine::SceneObject* object = engine::SceneObject::Create("Unit");
        HeroBase* unit = object->AddComponent<HeroBase>();
        engine::LogCapture log;  // no animation wrapper on this unit
        // This form of InitData takes a position and the record and makes the sheet itself. Energy
        // is a separate step, so InitEnergy has to follow before it is checked.
        unit->InitData(0, record, BattleHeroCamp::Self, BattleHeroType::Hero);
        EXPECT_EQ(unit->PosIndex(), 0);
        unit->InitEnergy();
        EXPECT_EQ(unit->battleHero->Energy, row.energy);
        engine::SceneObject::Destroy(object);
    }
}

}  // namespace

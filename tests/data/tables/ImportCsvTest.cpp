/*
 * Checks the import of CSV files into the static game tables, from single cells up to a full start
 * of the database. WriteAll puts down a small file for each table, a test may then replace or
 * remove some, and Import() runs them all against the fixture's database. An import replaces the
 * static tables as a whole or, if a row is refused, leaves them as they were; the player's own
 * tables are not touched. The last two tests reach the same import through the start-up steps and
 * through the scene component.
 */
#include "data/tables/ImportCsv.h"

#include <gtest/gtest.h>

#include "data/db/Database.h"
#include "data/db/DatabaseStartup.h"
#include "data/records/GameDataServices.h"
#include "data/tables/CampaignConfig.h"
#include "data/tables/Equipment.h"
#include "data/tables/OfflineRewards.h"
#include "data/tables/Skill.h"
#include "data/tables/Soldier.h"
#include "data/tables/StoreItem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

// The reward tables and the campaign files share these 14 columns. A row needs its empty cells
// too, so that QuestType and Target stay in the last two places.
const char* CAMPAIGN_HEADER = "Id,QuestId,Coins,Gems,Exp,HeroExp,ItemId,ItemQuantity,Equipment,EquipmentQuantity,Hero,HeroQuantity,QuestType,Target\n";

class ImportCsvTest : public GameDbFixture {
protected:
    // One small file per table; every campaign file has two steps.
    void WriteAll() {
        // The # line comes before the header and is skipped. Enum cells are given both by name and
        // by number: Quality 1 is Common, and HeroType 0 is Hero. The ids 7, 3 and 9 are out of
        // order, so that keys taken from the file would show.
        WriteData("Hero",
                  "#heroes\nId,Title,Name,HeroType,AttributeType,Faction,Quality,SoldierId,Hp,Atk\n"
                  "7,The First,Ash,Hero,Strength,Human,Elite,0,100.5,20\n"
                  "3,,Bolt,Solider,2,Orc,1,0,80,10\n"
                  "9,,Cinder,0,Agility,Undead,Mythic,11,120,30\n");
        WriteData("Soldier", "Id,Name,SoliderId,Hp\n1,Pike,11,40\n");
        WriteData("Skill", "Id,HeroId,SkillName,SkillNum,Lv,UnlockAtLv,CD,DamageType\n5,1,Slash,1,1,1,6.5,Physical\n");
        WriteData("Equipment", "Id,Name,Type,Quality,AttributeType,Hp\n1,Sword,Weapon,Rare,Strength,10\n");
        WriteData("EquipmentEnhance", "Id,EquipmentQuality,CanUpgrade,HasPoints,UpgradePoints1,UpgradePoints2,UpgradePoints3\n1,Rare,1,5,10,20,40\n");
        WriteData("OfflineRewards", "Id,CoinCoefficient,HeroExpCoefficient\n1,120,60\n2,180,90\n");
        WriteData("UpgradeHeroCost", "Id,Coins,HeroExp\n2,100,0\n3,200,5\n");
        WriteData("LevelRewards", std::string(CAMPAIGN_HEADER) + "40,0,10,0,0,0,,,,,,,0,0\n41,0,20,0,0,0,,,,,,,0,0\n");
        // The quotes keep "6,7" in a single cell; without them the comma would shift each later
        // column by one.
        WriteData("ChapterRewards", std::string(CAMPAIGN_HEADER) + "1,0,2000,0,200,0,\"6,7\",\"1,2\",,,,,0,0\n");
        WriteData("StoreItem", "Id,Name,MiscType,StoreType\n1,Coins,Exp,Currency\n6,Hero Scroll,Consumable,Misc\n");
        // The campaign files all load into one table, and each starts again at Id 1. They hold 2 +
        // 2 + 1 + 1 + 1 = 7 rows, which is the count the tests expect.
        WriteData("Campaign_CompleteStage", std::string(CAMPAIGN_HEADER) + "1,1,100,0,0,0,,,,,,,CompleteStage,5\n2,2,200,0,0,0,,,,,,,0,10\n");
        WriteData("Campaign_CompleteChapter", std::string(CAMPAIGN_HEADER) + "1,1,0,50,0,0,,,,,,,CompleteChapter,1\n2,2,0,60,0,0,,,,,,,1,2\n");
        WriteData("Campaign_AcquireHeroes", std::string(CAMPAIGN_HEADER) + "1,1,0,0,0,0,,,,,,,AcquireHeroes,3\n");
        WriteData("Campaign_AccumulateCoins", std::string(CAMPAIGN_HEADER) + "1,1,0,0,0,0,,,,,,,AccumulateCoins,1000\n");
        WriteData("Campaign_ReachLevelForHero", std::string(CAMPAIGN_HEADER) + "1,1,0,0,0,0,,,,,,,ReachLevelForHero,10\n");
    }
    // A new importer for each run, so a second import can't lean on state from the first.
    bool Import() { return ImportCsv().ImportDataFromCsv(db); }
};

TEST_F(ImportCsvTest, AutoIncrementKeysFollowRowOrderAndCampaignKeysRunOnAcrossFiles) {
    WriteAll();
    ASSERT_TRUE(Import());

    const std::vector<Hero> heroes = db.List<Hero>();
    ASSERT_EQ(heroes.size(), 3u);
    struct Row {
        int id;
        const char* name;
        HeroType type;
        Faction faction;
        HeroQuality quality;
    };
    const Row expected[] = {{1, "Ash", HeroType::Hero, Faction::Human, HeroQuality::Elite},
                            {2, "Bolt", HeroType::Solider, Faction::Orc, HeroQuality::Common},
                            {3, "Cinder", HeroType::Hero, Faction::Undead, HeroQuality::Mythic}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        // Keys are given by row order, so Ash gets 1 although its file row says 7.
        EXPECT_EQ(heroes[i].Id, expected[i].id);  // the file said 7, 3 and 9
        EXPECT_EQ(heroes[i].Name, expected[i].name);
        EXPECT_EQ(heroes[i].HeroType, expected[i].type);
        EXPECT_EQ(heroes[i].Faction, expected[i].faction);
        EXPECT_EQ(heroes[i].Quality, expected[i].quality);
    }
    EXPECT_EQ(heroes[0].Title, "The First");
    EXPECT_FLOAT_EQ(heroes[0].Hp, 100.5f);

    // Keys from the file stay: levels 2 and 3, chapters 1 and 2.
    const std::vector<UpgradeHeroCost> costs = db.List<UpgradeHeroCost>();
    // This table keeps the keys of its file, starting at 2. Numbering by row would give 1 and 2.
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].Id, 2);
    EXPECT_EQ(costs[1].Id, 3);
    EXPECT_EQ(db.List<OfflineRewards>().back().Id, 2);
    // Row n of the level rewards is level n, whatever the file says.
    EXPECT_EQ(db.List<LevelRewards>().front().Id, 1);
    EXPECT_EQ(db.List<ChapterRewards>().front().ItemId, "6,7");

    const std::vector<CampaignConfig> steps = db.List<CampaignConfig>();
    ASSERT_EQ(steps.size(), 7u);
    const QuestType types[] = {QuestType::CompleteStage,   QuestType::CompleteStage, QuestType::CompleteChapter,
                               QuestType::CompleteChapter, QuestType::AcquireHeroes, QuestType::AccumulateCoins,
                               QuestType::ReachLevelForHero};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // Keys run from 1 to 7 across the files, in the order the files are imported. The first
        // chapter step has Id 1 in its file and is stored as 3.
        EXPECT_EQ(steps[i].Id, static_cast<int>(i) + 1);
        EXPECT_EQ(steps[i].QuestType, types[i]);
    }
    EXPECT_EQ(steps[2].Gems, 50);  // the first step of the second file follows key 2
    EXPECT_EQ(db.List<Soldier>().front().SoliderId, 11);
    EXPECT_EQ(db.List<Skill>().front().DamageType, DamageType::Physical);
}

TEST_F(ImportCsvTest, ReimportReplacesStaticTablesAndLeavesThePlayersRows) {
    WriteAll();
    ASSERT_TRUE(Import());
    HeroData owned;
    owned.HeroId = 3;
    owned.Lv = 12;
    ASSERT_TRUE(db.Insert(owned));
    // Reading through the helper before the second import gives it rows that it could hold on to,
    // which the check further down needs in order to mean anything.
    ASSERT_EQ(DatabaseHelper::Instance().GetAllHeroes().size(), 3u);

    // The file has only two columns and one row, so rows left from the first import would show in
    // the count.
    WriteData("Hero", "Id,Name\n50,Dusk\n");
    ASSERT_TRUE(Import());
    const std::vector<Hero> heroes = db.List<Hero>();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].Id, 1);  // numbering started again
    EXPECT_EQ(heroes[0].Name, "Dusk");
    EXPECT_EQ(db.List<CampaignConfig>().size(), 7u);  // not doubled by the appended files
    // The query layer does not keep the replaced rows.
    ASSERT_EQ(DatabaseHelper::Instance().GetAllHeroes().size(), 1u);
    const std::vector<HeroData> mine = db.List<HeroData>();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].Lv, 12);
}

TEST_F(ImportCsvTest, MissingFileIsLoggedAndItsTableLeftEmptyWhileTheRestImports) {
    WriteAll();
    // A missing file is logged but doesn't fail the import, so Import() still returns true and the
    // other tables are filled.
    RemoveData("Skill");
    WriteData("Soldier", "Id,Name,SoliderId");  // a header without a line break: no rows, no message
    engine::LogCapture log;
    ASSERT_TRUE(Import());
    EXPECT_TRUE(log.Contains("No such csv file: CSV/Imports/Skill", engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("Soldier", engine::LogLevel::Warning));
    // The table itself must still exist, so that later queries find no rows instead of failing.
    EXPECT_TRUE(db.TableExists("Skill"));
    EXPECT_EQ(Count("Skill"), 0);
    EXPECT_EQ(Count("Soldier"), 0);
    EXPECT_EQ(Count("Hero"), 3);
    EXPECT_EQ(Count("CampaignConfig"), 7);
}

TEST_F(ImportCsvTest, MalformedCellIsReportedAndTheRowKeepsTheDefault) {
    WriteAll();
    // One bad number and one unknown enum name, each in a row whose other cells are good. Only the
    // bad cell falls back to its default: Ash has Hp 0 but is still Elite, and Bolt keeps Hp 5.
    WriteData("Hero", "Id,Name,Hp,Quality\n1,Ash,lots,Elite\n2,Bolt,5,Grand\n");
    engine::LogCapture log;
    ASSERT_TRUE(Import());
    EXPECT_TRUE(log.Contains("lots", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Grand", engine::LogLevel::Warning));
    const std::vector<Hero> heroes = db.List<Hero>();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].Hp, 0.f);
    EXPECT_EQ(heroes[0].Quality, HeroQuality::Elite);
    EXPECT_FLOAT_EQ(heroes[1].Hp, 5.f);
    EXPECT_EQ(static_cast<int>(heroes[1].Quality), 0);
}

TEST_F(ImportCsvTest, RefusedRowLeavesEveryStaticTableAsItWas) {
    WriteAll();
    ASSERT_TRUE(Import());
    WriteData("Hero", "Id,Name\n1,Changed\n");
    // This table takes its keys from the file, so the second row with Id 2 collides with the first
    // and is refused.
    WriteData("UpgradeHeroCost", "Id,Coins,HeroExp\n2,100,0\n2,150,0\n");  // the same level twice
    engine::LogCapture log;
    EXPECT_FALSE(Import());
    EXPECT_TRUE(log.Contains("UpgradeHeroCost", engine::LogLevel::Error));
    // A failed import must close its transaction; if one stayed open, later writes would belong to
    // it.
    EXPECT_EQ(db.TransactionDepth(), 0);
    const std::vector<Hero> heroes = db.List<Hero>();
    ASSERT_EQ(heroes.size(), 3u);
    // The changed hero file was valid by itself. Its row must still not appear, because all static
    // tables succeed or fail together.
    EXPECT_EQ(heroes[0].Name, "Ash");
    EXPECT_EQ(Count("UpgradeHeroCost"), 2);
}

TEST_F(ImportCsvTest, StartUpWithTheGameServicesCreatesPlayerTablesAndImports) {
    WriteAll();
    DatabaseStartup startup(GameDataServices::Default(), "startup-db");
    // Step() does the work in slices, one per frame. The limit of 20 turns a start that never
    // finishes into a failed check instead of a hang, and the loop also ends as soon as the status
    // is no longer Running.
    for (int frame = 0; frame < 20 && startup.Step() == DatabaseStartup::Status::Running; ++frame) {
    }
    ASSERT_EQ(startup.GetStatus(), DatabaseStartup::Status::Loaded) << startup.Failure();
    // The start-up has a connection of its own, so the tables are looked for there and not in the
    // fixture's database.
    DbConnection& started = startup.Service()->connection;
    for (const char* table : {"HeroData", "EquipmentData", "StoreItemData", "OfflineRewardsManager", "AccountRecord",
                              "FightHeroInfo", "Quest", "DrawCardAnalytic"}) {
        SCOPED_TRACE(table);
        EXPECT_TRUE(started.TableExists(table));
    }
    EXPECT_EQ(started.List<Hero>().size(), 3u);
    EXPECT_EQ(started.List<CampaignConfig>().size(), 7u);
}

TEST_F(ImportCsvTest, TheDatabaseComponentRunsTheGameServicesItsSeamGives) {
    WriteAll();
    engine::Engine::Reset();
    // The component asks this interface for its services, where the test above handed them
    // straight to DatabaseStartup.
    struct GameServicesSeam : IDatabaseServices {
        DatabaseServices Services() override { return GameDataServices::Default(); }
    };
    // Installed before the component is added, so the services are there when it first asks for
    // them.
    engine::Services::Install<IDatabaseServices>(std::make_unique<GameServicesSeam>());
    engine::SceneObject* launch = engine::SceneObject::Create("Launch");
    launch->AddComponent<Database>();
    // Instance() is tested for null first, since IsLoaded() can't be called until it returns a
    // component. The number of frames is limited here as well.
    for (int frame = 0; frame < 20 && !(Database::Instance() && Database::Instance()->IsLoaded()); ++frame) {
        engine::Engine::Tick(1.f / 60.f);
    }
    ASSERT_NE(Database::Instance(), nullptr);
    EXPECT_TRUE(Database::Instance()->IsLoaded()) << Database::Instance()->FailureMessage();
    ASSERT_NE(Database::Connection(), nullptr);
    EXPECT_EQ(Database::Connection()->List<Hero>().size(), 3u);
    EXPECT_TRUE(Database::Connection()->TableExists("DrawCardAnalytic"));
    // The engine is reset before the seam is uninstalled, so the component is not left running
    // without its services, and neither carries over into another test.
    engine::Engine::Reset();
    engine::Services::Uninstall<IDatabaseServices>();
}

}  // namespace

/*
 * Checks the way from a level file to a battle's reward: text is parsed into slot records, chapter
 * counts turn a chapter and level into a file number, and the killed enemies are turned into
 * coins. Each test works in its own temporary resource root with a small hero map in place of the
 * real table. The formation being fought sits in the static LevelManager::currentLevelData, which
 * LoadLevelData fills and GetCompleteRewards reads. Chapter counts must be loaded with LoadConfig
 * before a level number can include earlier chapters. Tests that change the account put its old
 * values back at the end.
 */
#include "tests/battle/BattleSeamFakes.h"
#include "battle/level/LevelManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "data/records/AccountRecord.h"
#include "data/records/ChapterConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "data/records/HeroData.h"
#include "data/tables/Hero.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using Placement = std::tuple<int, int, int>;  // slot, hero id, level

// Only the id and the type are set; whatever else is read from such a row has its default value.
std::shared_ptr<Hero> MakeHero(int id, HeroType type) {
    auto hero = std::make_shared<Hero>();
    hero->Id = id;
    hero->HeroType = type;
    return hero;
}

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/levelmanager-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "Levels" / "CSV");
        engine::Resources::SetRoot(root);
        // This comes before SetHeroLookup, because the lookup is stored in the instance and would
        // be lost with it.
        LevelManager::ResetInstance();
        // The formation is a static member and outlives the instance, so it is reset on its own.
        LevelManager::currentLevelData.reset();
        // Id 11 is the one soldier, a type whose record stands for several units on the board. Ids
        // left out, such as 99, act as heroes without a row.
        heroes = {{1, MakeHero(1, HeroType::Hero)},
                  {2, MakeHero(2, HeroType::Hero)},
                  {7, MakeHero(7, HeroType::Hero)},
                  {12, MakeHero(12, HeroType::Hero)},
                  {11, MakeHero(11, HeroType::Solider)}};
        // The lambda searches the fixture's map at each call, so a hero that a test adds later is
        // found too. It holds this, so the instance must not keep it past the fixture; TearDown
        // resets the instance for that reason.
        Manager().SetHeroLookup([this](int id) -> std::shared_ptr<Hero> {
            const auto it = heroes.find(id);
            return it == heroes.end() ? nullptr : it->second;
        });
    }
    void TearDown() override {
        LevelManager::ResetInstance();
        LevelManager::currentLevelData.reset();
        // The root is unset before the directory is deleted, so Resources doesn't go on pointing
        // at a removed path.
        engine::Resources::SetRoot({});
        fs::remove_all(root);
    }

    static LevelManager& Manager() { return LevelManager::Instance(); }

    // Binary mode keeps the line breaks exactly as given, which the CR LF rows depend on. The
    // folder has to exist already, as a failed open is not reported here.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream out(root / relative, std::ios::binary);
        out << text;
    }

    // Keeps the order of enemyConfig, so comparing the result checks the order of the slots as
    // well as their content.
    static std::vector<Placement> Placements(const LevelData& data) {
        std::vector<Placement> out;
        for (const auto& [slot, record] : data.enemyConfig) out.emplace_back(slot, record->HeroId, record->Lv);
        return out;
    }

    fs::path root;
    std::map<int, std::shared_ptr<Hero>> heroes;
};

// A board has three lines of three cells, and the last line of the text is the front of the
// numbering: slot = 3 * lines below + column. In "1-1\r\n2-2\r7-7" the 7-7 gets slot 0, 2-2 slot 3
// and 1-1 slot 6. A final line break adds an empty last line, which moves 7-3 from slot 0 to slot
// 3. Extra cells or lines are accepted only while they are empty, and one bad cell refuses the
// whole file.
TEST_F(LevelManagerTest, FormationParserTable) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<std::vector<Placement>> expected;  // nullopt: the file is refused
    };
    const std::vector<Row> rows = {
        {"one line", "7-3,,12-1", std::vector<Placement>{{0, 7, 3}, {2, 12, 1}}},
        {"final line break moves the line up", "7-3,,12-1\n", std::vector<Placement>{{3, 7, 3}, {5, 12, 1}}},
        {"last line first", "1-1,1-1,1-1\n2-5",
         std::vector<Placement>{{0, 2, 5}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}}},
        {"CR LF and CR", "1-1\r\n2-2\r7-7", std::vector<Placement>{{0, 7, 7}, {3, 2, 2}, {6, 1, 1}}},
        {"full board", "1-1,2-1,7-1\n1-2,2-2,7-2\n1-3,2-3,7-3",
         std::vector<Placement>{{0, 1, 3}, {1, 2, 3}, {2, 7, 3}, {3, 1, 2}, {4, 2, 2}, {5, 7, 2}, {6, 1, 1},
                                {7, 2, 1}, {8, 7, 1}}},
        {"empty file", "", std::vector<Placement>{}},
        {"empty fourth cell places nothing", "1-1,,7-2,", std::vector<Placement>{{0, 1, 1}, {2, 7, 2}}},
        {"empty fourth line places nothing", "\n1-1\n2-2\n7-7", std::vector<Placement>{{0, 7, 7}, {3, 2, 2}, {6, 1, 1}}},
        {"fourth cell", "1-1,2-1,7-1,12-1", std::nullopt},
        {"fourth cell on an earlier line", "1-1,,,2-2\n7-1", std::nullopt},
        {"fourth line by a final line break", "1-1\n2-2\n7-7\n", std::nullopt},
        {"fourth line", "1-1\n2-2\n7-7\n12-1", std::nullopt},
        {"no level", "7", std::nullopt},
        {"letters", "7-x", std::nullopt},
        {"three parts", "7-3-5", std::nullopt},
        {"empty level", "7-", std::nullopt},
        {"no hero id", "-3", std::nullopt},
        {"space", "7-3, 2-1", std::nullopt},
        {"decimal", "7-3.5", std::nullopt},
        {"overflow", "99999999999-1", std::nullopt},
        {"level 0", "7-0", std::nullopt},
        {"negative level", "7--3", std::nullopt},
        {"level of int's maximum", "7-2147483647", std::nullopt},
        {"level above the quality's cap", "1-1,7-81", std::nullopt},
        {"level at the quality's cap", "7-80", std::vector<Placement>{{0, 7, 80}}},
        {"bad cell after good ones", "1-1,2-2\n7-7,oops", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A capture for each row, so that a message from an earlier row can't satisfy or spoil
        // this one.
        engine::LogCapture log;
        const auto data = Manager().ParseFormation(row.text, "Levels/CSV/42");
        // A refusal is an empty optional, which differs from an accepted file without enemies: the
        // empty text gives a formation with no placements.
        if (!row.expected) {
            EXPECT_FALSE(data.has_value());
            EXPECT_TRUE(log.Contains("Levels/CSV/42", engine::LogLevel::Error)) << "the refusal names the file";
            continue;
        }
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(Placements(*data), *row.expected);
        EXPECT_FALSE(log.Contains("refused"));
        // A cell holds just a hero id and a level. The other numbers stay 0, and Hero must point
        // to the row that the lookup returned.
        for (const auto& [slot, record] : data->enemyConfig) {
            EXPECT_EQ(record->Id, 0);
            EXPECT_EQ(record->Star, 0);
            EXPECT_EQ(static_cast<int>(record->Quality), 0);
            ASSERT_NE(record->Hero, nullptr) << "slot " << slot;
            EXPECT_EQ(record->Hero->Id, record->HeroId);
        }
    }
}

// An unknown hero is treated more mildly than a malformed cell: 99-1 is well formed, so only its
// slot is dropped. 7-2 keeps slot 1 and does not move up.
TEST_F(LevelManagerTest, HeroWithoutRowIsSkippedAndTheRestKept) {
    engine::LogCapture log;
    const auto data = Manager().ParseFormation("99-1,7-2", "Levels/CSV/3");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(Placements(*data), (std::vector<Placement>{{1, 7, 2}}));
    EXPECT_TRUE(log.Contains("Levels/CSV/3", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("hero 99"));
}

TEST_F(LevelManagerTest, OverallLevelNumberAddsTheEarlierChaptersCounts) {
    Write("Levels/level_config.json", R"({"Chapters":[{"Id":1,"Count":20},{"Id":2,"Count":30}]})");
    Manager().LoadConfig();
    ASSERT_EQ(Manager().chapters.size(), 2u);
    // Chapter 1 adds nothing. Chapter 2, level 5 is 20 + 5 = 25, and chapter 3, level 4 is 20 + 30
    // + 4 = 54.
    EXPECT_EQ(Manager().GetLevelId(1, 1), 1);
    EXPECT_EQ(Manager().GetLevelId(2, 5), 25);
    EXPECT_EQ(Manager().GetLevelId(3, 4), 54);
    EXPECT_EQ(Manager().GetLevelId(5, 4), 54) << "only the chapters the list has";

    // The CSV files are named by the overall number, so chapter 2, level 5 is read from 25.csv.
    Write("Levels/CSV/25.csv", "7-3");
    Write("Levels/CSV/1.csv", "12-9");
    EXPECT_EQ(Placements(Manager().GetLevelDataFromCsv(2, 5)), (std::vector<Placement>{{0, 7, 3}}));
    EXPECT_EQ(Placements(Manager().GetLevelDataFromCsv(1, 1)), (std::vector<Placement>{{0, 12, 9}}));
}

TEST_F(LevelManagerTest, MissingOrRefusedFilesGiveAnEmptyFormation) {
    Write("Levels/level_config.json", R"({"Chapters":[{"Id":1,"Count":20}]})");
    Manager().LoadConfig();
    // Started after LoadConfig, so it holds only what reading the formations logs.
    engine::LogCapture log;
    // Level 3 has no file and level 4 has a fourth cell. The caller gets an empty formation in
    // both cases and needs no separate error path.
    EXPECT_TRUE(Manager().GetLevelDataFromCsv(1, 3).Empty());
    Write("Levels/CSV/4.csv", "1-1,2-1,7-1,12-1");
    EXPECT_TRUE(Manager().GetLevelDataFromCsv(1, 4).Empty());
    EXPECT_TRUE(log.Contains("Levels/CSV/4", engine::LogLevel::Error));
}

TEST_F(LevelManagerTest, ChapterListWithACountOutsideOneToTheLevelCountIsRefused) {
    // One bad count refuses the whole list: in the first row chapter 1 is valid, yet no chapter is
    // kept.
    const struct {
        const char* name;
        const char* text;
    } rows[] = {
        {"int's maximum", R"({"Chapters":[{"Id":1,"Count":20},{"Id":2,"Count":2147483647}]})"},
        {"zero", R"({"Chapters":[{"Id":1,"Count":0}]})"},
        {"negative", R"({"Chapters":[{"Id":1,"Count":-5}]})"},
        {"beyond int", R"({"Chapters":[{"Id":1,"Count":1e40}]})"},
        {"above the game's levels", R"({"Chapters":[{"Id":1,"Count":281}]})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Write("Levels/level_config.json", row.text);
        engine::LogCapture log;
        Manager().LoadConfig();
        EXPECT_TRUE(Manager().chapters.empty());
        EXPECT_TRUE(log.Contains("Levels/level_config refused", engine::LogLevel::Error));
        // With no chapters there is nothing to add, so the level number comes back unchanged.
        EXPECT_EQ(Manager().GetLevelId(3, 4), 4);
    }
    // A list of an older build can still not overflow the sum.
    Manager().chapters = {{1, 2147483647}, {2, 2147483647}};
    EXPECT_EQ(Manager().GetLevelId(3, 1), 2147483647);
}

TEST_F(LevelManagerTest, MissingChapterListIsLogged) {
    engine::LogCapture log;
    Manager().LoadConfig();
    EXPECT_TRUE(Manager().chapters.empty());
    EXPECT_TRUE(log.Contains("level_config", engine::LogLevel::Error));
}

TEST_F(LevelManagerTest, LoadLevelDataReadsTheAccountsLevelAndIsNeverNull) {
    Write("Levels/level_config.json", R"({"Chapters":[{"Id":1,"Count":20},{"Id":2,"Count":30}]})");
    Write("Levels/CSV/25.csv", "2-4,,7-1");
    Manager().LoadConfig();
    engine::LogCapture log;  // the account holds its defaults without a database (logged)
    AccountRecord& account = AccountRecord::Instance();
    // The account is a singleton that other tests use too, so its values are kept here and
    // restored at the end.
    const int oldChapter = account.CurrentChapter, oldLevel = account.CurrentLevelByChapter;
    account.CurrentChapter = 2;
    account.CurrentLevelByChapter = 5;
    Manager().LoadLevelData();
    ASSERT_NE(LevelManager::currentLevelData, nullptr);
    EXPECT_EQ(Placements(*LevelManager::currentLevelData), (std::vector<Placement>{{0, 2, 4}, {2, 7, 1}}));

    // Overall level 20 + 6 = 26. The load must replace the earlier formation with an empty one,
    // neither keeping the old enemies nor leaving null.
    account.CurrentLevelByChapter = 6;  // no file
    Manager().LoadLevelData();
    ASSERT_NE(LevelManager::currentLevelData, nullptr);
    EXPECT_TRUE(LevelManager::currentLevelData->Empty());
    account.CurrentChapter = oldChapter;
    account.CurrentLevelByChapter = oldLevel;
}

TEST_F(LevelManagerTest, CoinsOfOneEnemyUnit) {
    struct Row {
        int lv, star, coins;
    };
    // The rows fit 28 + 2 * level, raised by 40, 50, 60 or 70 percent for stars 2 to 5 and cut to
    // a whole number. Level 2 with star 3 gives 32 * 1.5 = 48. The last row writes int's minimum
    // as a subtraction because its digits alone don't fit an int.
    const Row rows[] = {
        {10, 0, 48}, {4, 0, 36}, {1, 0, 30}, {1, 1, 30},  // no raise below star 2
        {1, 2, 42},  {1, 3, 45}, {1, 4, 48}, {1, 5, 51},
        {5, 5, 64},  // 38 + 26.6, rounded down
        {2, 3, 48},  // 32 + 16
        {1, 6, 30},  // no raise above star 5
        {2147483647, 5, 2147483647},  // worked out wide and saturated, never wrapped
        {-2147483647 - 1, 0, -2147483647 - 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "lv " << row.lv << " star " << row.star);
        HeroData record;
        record.HeroId = 1;
        record.Lv = row.lv;
        record.Star = row.star;
        EXPECT_EQ(Manager().CalculateEnemyRewardCoins(record), row.coins);
    }
}

TEST_F(LevelManagerTest, BattleCoinsAreTheWorthOfTheKilledUnits) {
    // Added after SetUp, which works because the lookup reads the map at each call.
    heroes[10] = MakeHero(10, HeroType::Hero);
    auto formation = Manager().ParseFormation("11-4,,10-10", "Levels/CSV/9");
    ASSERT_TRUE(formation.has_value());
    // GetCompleteRewards values the current formation, so the parsed one is moved there before the
    // record pointers are taken from it.
    LevelManager::currentLevelData = std::make_shared<LevelData>(std::move(*formation));
    const HeroData* soldierHero = LevelManager::currentLevelData->Find(0);
    const HeroData* hero = LevelManager::currentLevelData->Find(2);
    ASSERT_NE(soldierHero, nullptr);
    ASSERT_NE(hero, nullptr);
    // One soldier record at level 4 stands for 9 units, and each of them is paid separately.
    ASSERT_EQ(soldierHero->GetGridUnitCount(), 9);

    // Survivors are listed per unit, so the same record appears nine times, once for each soldier
    // alive.
    std::vector<const HeroData*> everyone(9, soldierHero);
    everyone.push_back(hero);
    struct Row {
        const char* name;
        std::vector<const HeroData*> survivors;
        int coins;
    };
    // The full worth is 9 * 36 + 48 = 372. Each survivor takes its own worth off: two soldiers
    // leave 372 - 72 = 300, and with everyone alive nothing is left.
    const std::vector<Row> rows = {
        {"win", {}, 9 * 36 + 48},
        {"two soldiers left", {soldierHero, soldierHero}, 7 * 36 + 48},
        {"loss killing nothing", everyone, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto rewards = Manager().GetCompleteRewards(row.survivors);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0], RewardContext(StoreItemKeys::Coins, row.coins, StoreType::Currency));
    }
    // Without a battle nobody survives: the whole formation is paid.
    EXPECT_EQ(Manager().GetCompleteRewards()[0].rewardItemNum, 9 * 36 + 48);
}

// The formation is empty and worth 0, while the survivor at level 3 would take off 34. The result
// stops at 0.
TEST_F(LevelManagerTest, SurvivorsBeyondTheFormationNeverMakeCoinsNegative) {
    LevelManager::currentLevelData = std::make_shared<LevelData>();
    HeroData clone;
    clone.Lv = 3;
    const auto rewards = Manager().GetCompleteRewards({&clone});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].rewardItemNum, 0);
}

// The JSON form is read entry by entry: a bad one is logged and skipped, and the good ones stay.
// This differs from the CSV form, where a bad level refuses the file. 4294967296 is 2 to the 32nd
// and would turn into slot 0 if it were cut to 32 bits.
TEST_F(LevelManagerTest, JsonFormationSkipsOffBoardSlotsAndUnknownHeroes) {
    fs::create_directories(root / "Levels" / "Chapter2");
    Write("Levels/Chapter2/3.json", R"({"enemyConfig":[
        {"Key":0,"Value":{"HeroId":7,"Lv":3}},
        {"Key":9,"Value":{"HeroId":7,"Lv":3}},
        {"Key":-1,"Value":{"HeroId":7,"Lv":3}},
        {"Key":4,"Value":{"HeroId":99,"Lv":1}},
        {"Key":5,"Value":{"HeroId":7,"Lv":0}},
        {"Key":6,"Value":{"HeroId":7,"Lv":1e40}},
        {"Key":7,"Value":{"HeroId":7,"Lv":81}},
        {"Key":4294967296,"Value":{"HeroId":7,"Lv":1}},
        {"Key":8,"Value":{"HeroId":12,"Lv":2,"Star":3}}]})");
    engine::LogCapture log;
    // These files are found by chapter and by the level within it, so no chapter list has to be
    // loaded.
    const auto data = Manager().GetLevelData(2, 3);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(Placements(*data), (std::vector<Placement>{{0, 7, 3}, {8, 12, 2}}));
    EXPECT_EQ(data->Find(8)->Star, 3);
    EXPECT_TRUE(log.Contains("slot 9"));
    EXPECT_TRUE(log.Contains("hero 99"));
    // Levels outside 1 to the hero's cap (also one that does not fit an int) are skipped, like a slot
    // number that does not fit an int.
    EXPECT_TRUE(log.Contains("enemy slot 5 has level 0"));
    EXPECT_TRUE(log.Contains("enemy slot 6 has level 0"));
    EXPECT_TRUE(log.Contains("enemy slot 7 has level 81"));
    // A missing JSON file gives no value at all, whereas GetLevelDataFromCsv returns an empty
    // formation.
    EXPECT_FALSE(Manager().GetLevelData(2, 4).has_value());

    const nlohmann::json json = data->ConvertToJson();
    // The array is packed: the second entry sits at index 1 and carries its slot, 8, in Key.
    ASSERT_EQ(json["enemyConfig"].size(), 2u);
    EXPECT_EQ(json["enemyConfig"][1]["Key"], 8);
    EXPECT_EQ(json["enemyConfig"][1]["Value"]["HeroId"], 12);
}

TEST_F(LevelManagerTest, WinAdvancesTheAccountRecordsTheTipAndLoadsTheNextFormation) {
    fs::create_directories(root / "Config");
    // Two files describe the chapters. This one decides when the account moves to the next
    // chapter, and level_config gives the file numbers, so their counts have to agree.
    Write("Config/ChapterConfig.json", R"({"allChapterData":[{"id":1,"levelCount":2},{"id":2,"levelCount":3}]})");
    ChapterManager::ResetInstance();  // reads the two chapters above when the account advances
    Write("Levels/level_config.json", R"({"Chapters":[{"Id":1,"Count":2},{"Id":2,"Count":3}]})");
    Write("Levels/CSV/2.csv", "1-1");
    Write("Levels/CSV/3.csv", "7-5");
    Manager().LoadConfig();
    int recorded = 0;
    engine::Services::Install<IFailureGuideRecorder>(std::make_unique<battletest::FailureGuideFn>([&] { ++recorded; }));

    engine::LogCapture log;  // the account cannot be saved without a database (logged)
    AccountRecord& account = AccountRecord::Instance();
    const int oldLevel = account.CurrentLevel, oldChapter = account.CurrentChapter,
              oldByChapter = account.CurrentLevelByChapter;
    // Level 2 is the last of chapter 1. The win therefore leads to chapter 2, level 1, which is
    // overall level 2 + 1 = 3 and file 3.csv.
    account.CurrentLevel = 2;
    account.CurrentChapter = 1;
    account.CurrentLevelByChapter = 2;
    Manager().LoadLevelData();
    // A second owner of the fought formation. GameWin has to put a new object into
    // currentLevelData; changing the old one in place would alter the finished battle and fail the
    // last check.
    const std::shared_ptr<LevelData> fought = LevelManager::currentLevelData;
    ASSERT_EQ(Placements(*fought), (std::vector<Placement>{{0, 1, 1}}));

    Manager().GameWin();
    EXPECT_EQ(account.CurrentChapter, 2);
    EXPECT_EQ(account.CurrentLevelByChapter, 1);
    EXPECT_EQ(recorded, 1);
    ASSERT_NE(LevelManager::currentLevelData, nullptr);
    EXPECT_EQ(Placements(*LevelManager::currentLevelData), (std::vector<Placement>{{0, 7, 5}}));
    EXPECT_EQ(Placements(*fought), (std::vector<Placement>{{0, 1, 1}})) << "the finished battle keeps its formation";

    // The recorder's lambda refers to the local counter, so it must be gone before the test
    // returns.
    engine::Services::Uninstall<IFailureGuideRecorder>();
    // Drops the two-chapter list, so a later test does not advance by it.
    ChapterManager::ResetInstance();
    account.CurrentLevel = oldLevel;
    account.CurrentChapter = oldChapter;
    account.CurrentLevelByChapter = oldByChapter;
}

// The battle's enemy list, as the conductor keeps it.
class FakeField : public IBattleField {
public:
    HeroList& Heroes() override { return heroes; }
    HeroList& Enemies() override { return enemies; }
    SoldierGroups& HeroSoldiers() override { return heroSoldiers; }
    SoldierGroups& EnemySoldiers() override { return enemySoldiers; }
    // Deaths are ignored: a unit leaves these lists only when the test removes it.
    void OnDie(HeroBase*, bool) override {}
    engine::Component* TimerOwner() override { return nullptr; }
    HeroList heroes, enemies;
    SoldierGroups heroSoldiers, enemySoldiers;
};

TEST_F(LevelManagerTest, SurvivorsAreTheEnemyUnitsStillInTheBattle) {
    // Scene objects live in the engine, so it is emptied before and after the test.
    engine::Engine::Reset();
    auto formation = Manager().ParseFormation("11-2,7-10", "Levels/CSV/5");  // 5 soldiers of 32, one of 48
    ASSERT_TRUE(formation.has_value());
    LevelManager::currentLevelData = std::make_shared<LevelData>(std::move(*formation));
    FakeField field;
    IBattleField::SetCurrent(&field);
    for (int i = 0; i < 2; ++i) {
        auto* unit = engine::SceneObject::Create("soldier")->AddComponent<HeroBase>();
        // The units share the formation's own records, as units in a battle do not carry a
        // separate copy here.
        unit->heroData = LevelManager::currentLevelData->enemyConfig[0].second;
        field.enemies.push_back(unit);
    }
    auto* gone = engine::SceneObject::Create("gone")->AddComponent<HeroBase>();
    // Entry 1 is the level 10 hero, worth 48.
    gone->heroData = LevelManager::currentLevelData->enemyConfig[1].second;
    field.enemies.push_back(gone);
    // Such an entry must not count as a survivor. If it did, its 48 coins would be taken off and
    // the reward would be 96 and not 144.
    engine::SceneObject::Destroy(gone->GetSceneObject());  // a destroyed entry the list still holds

    const auto rewards = Manager().GetCompleteRewards();
    // The field is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    IBattleField::SetCurrent(nullptr);
    engine::Engine::Reset();
    ASSERT_EQ(rewards.size(), 1u);
    // The whole formation is worth 5 * 32 + 48 = 208, and the two living soldiers take off 64,
    // which leaves 144.
    EXPECT_EQ(rewards[0].rewardItemNum, 5 * 32 + 48 - 2 * 32);
}

}  // namespace

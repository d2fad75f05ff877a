// The shipped data files read through the game's own readers and row classes: every header maps to a
// column, every cell converts (the reader logs a cell it cannot read), every reward list parses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/io/JsonTessel.h"
#include "data/tables/CampaignConfig.h"
#include "data/tables/Equipment.h"
#include "data/tables/EquipmentEnhance.h"
#include "data/tables/Hero.h"
#include "data/tables/ImportCsv.h"
#include "data/tables/LevelConfig.h"
#include "data/tables/OfflineRewards.h"
#include "data/tables/RewardTable.h"
#include "data/tables/Skill.h"
#include "data/tables/Soldier.h"
#include "data/tables/StoreItem.h"
#include "data/tables/UpgradeHeroCost.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

// The resource root points at the source tree's res folder during a test, so the short names given
// to Read reach the shipped files. TearDown clears it again, since the root is shared by the whole
// process.
class ContentImport : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(std::string(IDLEHERO_SOURCE_DIR) + "/res"); }
    void TearDown() override { engine::Resources::SetRoot({}); }

    // The rows of one data file; fails the test on a missing file or on any warning or error the reader logs.
    template <class T>
    std::vector<T> Read(const std::string& name) {
        // Must exist before the load, or the lines logged while reading would be missed.
        engine::LogCapture log;
        auto rows = ImportCsv::LoadCsvByProperties<T>("CSV/Imports/" + name);
        EXPECT_TRUE(rows.has_value()) << name;
        for (const engine::LogLine& line : log.Lines()) {
            // EXPECT rather than ASSERT, so one run lists all the bad cells of a file and not just
            // the first.
            EXPECT_LT(line.level, engine::LogLevel::Warning) << name << ": " << line.text;
        }
        // A file that could not be read gives an empty list; callers check the size before they
        // index into it.
        return rows.value_or(std::vector<T>{});
    }
};

// Rows are addressed by position, which is the Id minus 1: heroes[10] and heroes[11] are heroes 11
// and 12, and skills[60] is skill row 61.
TEST_F(ContentImport, HeroesSoldiersAndSkillsReadCleanly) {
    const auto heroes = Read<Hero>("Hero");
    ASSERT_EQ(heroes.size(), 34u);
    EXPECT_EQ(heroes[33].Name, "Shelob");
    EXPECT_EQ(heroes[10].HeroType, HeroType::Solider);
    EXPECT_EQ(heroes[11].HeroType, HeroType::Solider);
    for (const Hero& h : heroes) {
        SCOPED_TRACE(h.Name);
        // Both enumerations start at 1 in the data, so a 0 means that the cell never reached the
        // field.
        EXPECT_NE(static_cast<int>(h.Faction), 0);
        EXPECT_NE(static_cast<int>(h.Quality), 0);
        EXPECT_GT(h.Hp, 0.f);
        EXPECT_GT(h.AtkSpeed, 0.f);
    }
    const auto soldiers = Read<Soldier>("Soldier");
    ASSERT_FALSE(soldiers.empty());
    for (const Hero& h : heroes) {
        // A hero names its soldiers by SoliderId, not by the row's own Id, so the whole soldier
        // list is searched.
        bool led = false;
        for (const Soldier& s : soldiers) led = led || s.SoliderId == h.SoldierId;
        EXPECT_TRUE(led) << h.Name << " leads soldier " << h.SoldierId;
    }
    const auto skills = Read<Skill>("Skill");
    // The highest row read below is index 66, so at least 67 rows are needed.
    ASSERT_GE(skills.size(), 67u);
    EXPECT_EQ(skills[60].HeroId, 11);
    EXPECT_EQ(skills[60].SkillNum, 1);
    EXPECT_EQ(skills[66].HeroId, 12);
    EXPECT_EQ(skills[66].SkillNum, 1);
    for (const Skill& s : skills) {
        SCOPED_TRACE(s.Id);
        EXPECT_NE(static_cast<int>(s.DamageType), 0);
    }
}

TEST_F(ContentImport, ItemsCostsAndRatesReadCleanly) {
    const auto equipment = Read<Equipment>("Equipment");
    EXPECT_EQ(equipment.size(), 132u);
    const auto enhance = Read<EquipmentEnhance>("EquipmentEnhance");
    EXPECT_EQ(enhance.size(), 11u);
    const auto items = Read<StoreItem>("StoreItem");
    ASSERT_EQ(items.size(), 103u);
    EXPECT_EQ(items[100].Name, "Hero Box Key");
    const auto costs = Read<UpgradeHeroCost>("UpgradeHeroCost");
    ASSERT_FALSE(costs.empty());
    EXPECT_EQ(costs.back().Id, 121);
    const auto offline = Read<OfflineRewards>("OfflineRewards");
    ASSERT_EQ(offline.size(), 9u);
    EXPECT_TRUE(offline[8].CheckConformRewards(9));
}

TEST_F(ContentImport, EveryRewardRowParses) {
    // The row types are copied into a list of their common RewardTable part, the part the reward
    // parser works on.
    std::vector<RewardTable> rows;
    for (const LevelRewards& r : Read<LevelRewards>("LevelRewards")) rows.push_back(r);
    for (const ChapterRewards& r : Read<ChapterRewards>("ChapterRewards")) rows.push_back(r);
    for (const char* name : {"Campaign_CompleteStage", "Campaign_CompleteChapter", "Campaign_AcquireHeroes",
                             "Campaign_AccumulateCoins", "Campaign_ReachLevelForHero"}) {
        for (const CampaignConfig& r : Read<CampaignConfig>(name)) rows.push_back(r);
    }
    // 280 level rows and 9 chapter rows make 289, so a larger count shows that campaign rows were
    // read too.
    ASSERT_GT(rows.size(), 289u);
    std::size_t granted = 0;
    for (const RewardTable& row : rows) {
        SCOPED_TRACE(row.Id);
        std::string error;
        auto rewards = row.TryParseRewardContexts(error);
        // ASSERT, because the next lines dereference the result.
        ASSERT_TRUE(rewards.has_value()) << error;
        EXPECT_FALSE(rewards->empty());  // a reward row that grants nothing is a content slip
        granted += rewards->size();
    }
    // Each row grants at least one reward, so a total above the row count shows that some rows
    // grant several and that their lists are not cut to the first entry.
    EXPECT_GT(granted, rows.size());
}

TEST_F(ContentImport, LevelConfigReadsThroughTheJsonReader) {
    auto config = JsonTessel::ParseJsonFromRes<LevelConfig>("Levels/level_config");
    ASSERT_TRUE(config.has_value());
    ASSERT_EQ(config->Chapters.size(), 9u);
    int total = 0;
    for (const Chapter& c : config->Chapters) total += c.Count;
    // The chapter counts must add up to the game's 280 levels.
    EXPECT_EQ(total, 280);
}

}  // namespace

#pragma once
// A game database for one test: a fresh data folder, an open database with the player tables that the
// query layer works on, a resource root of its own for data files the test writes, and the one-row
// records, guides and chapter configuration reset before and after. The chapters are two, of 20 and 30 levels,
// unless a test writes its own (UseChapters).

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/records/AccountRecord.h"
#include "data/records/ChapterConfig.h"
#include "data/records/GameCounter.h"
#include "data/records/HeroStore.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/records/TreasureManager.h"
#include "data/records/UserTables.h"
#include "data/tables/ImportCsv.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Services.h"
#include "engine/resources/Resources.h"
#include "foundation/Reg.h"
#include "tests/data/DataTestFolder.h"

// The recruit guide's rule: a fixed list of hero ids indexed by "common_recruit_guide".
class FakeRecruitGuide : public IRecruitGuide {
public:
    explicit FakeRecruitGuide(std::vector<int> ids) : heroIds(std::move(ids)) {}
    bool NextGuideHero(int& heroId) override {
        const int index = CPlayerPrefs::GetInt("common_recruit_guide", 0);
        if (index >= static_cast<int>(heroIds.size())) {
            heroId = 0;
            return false;
        }
        heroId = heroIds[static_cast<std::size_t>(index)];
        return true;
    }
    bool MarkGuideHeroGiven() override {
        CPlayerPrefs::SetInt("common_recruit_guide", CPlayerPrefs::GetInt("common_recruit_guide", 0) + 1);
        return true;
    }
    std::vector<int> heroIds;
};

class GameDbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::Root();
        resRoot_ = folder.Path() + "/res";
        std::filesystem::create_directories(resRoot_ + "/CSV/Imports");
        engine::Resources::SetRoot(resRoot_);
        ASSERT_TRUE(db.Open(folder.File("fixture.db"), "fixture-key"));
        DatabaseHelper::UseConnection(&db);
        ResetRecords();
        ASSERT_TRUE(UserTables().CreateUserTables(db));
        UseChapters({20, 30});
    }
    // Installs the guide for the records loaded from now on (owned by the test).
    static void UseGuide(IRecruitGuide& guide) { engine::Services::InstallBorrowed<IRecruitGuide>(&guide); }
    void TearDown() override {
        ResetRecords();
        engine::Services::Uninstall<IRecruitGuide>();
        ChapterManager::ResetInstance();  // the next user reads its own resources' configuration
        DatabaseHelper::UseConnection(nullptr);
        db.Close();
        engine::Resources::SetRoot(previousRoot_);
        Reg::ResetForTests();
    }
    static void ResetRecords() {
        AccountRecord::ResetInstance();
        GameCounter::ResetInstance();
        OfflineRewardsManager::ResetInstance();
        TreasureManager::ResetInstance();
    }
    // A new run of the game over the same database: records and caches are read again.
    void Restart() {
        ResetRecords();
        DatabaseHelper::UseConnection(&db);
    }

    // Points the resources at the game's own res/ folder and imports its data into the database;
    // false when the import fails (the caches stay as they were then).
    bool ImportShippedData() {
        engine::Resources::SetRoot(std::string(IDLEHERO_SOURCE_DIR) + "/res");
        if (!ImportCsv().ImportDataFromCsv(db)) return false;
        DatabaseHelper::Instance().ClearStaticCaches();
        return true;
    }

    // The chapter configuration "Config/ChapterConfig" of the test's resources, as the game ships it:
    // chapters numbered from 1 with the level counts given. The chapter manager reads it at once (from
    // the test's resources even while the shipped ones are in use) and again on ReloadChapters.
    void UseChapters(const std::vector<int>& counts) {
        std::string text = "{\"allChapterData\": [";
        for (std::size_t i = 0; i < counts.size(); ++i) {
            text += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(i + 1) +
                    ", \"levelCount\": " + std::to_string(counts[i]) + "}";
        }
        UseChapterConfigText(text + "]}");
    }
    // The configuration resource with this text; nullopt removes it.
    void UseChapterConfigText(const std::optional<std::string>& text) {
        if (text) {
            WriteResource("Config/ChapterConfig.json", *text);
        } else {
            std::filesystem::remove(resRoot_ + "/Config/ChapterConfig.json");
        }
        ReloadChapters();
    }
    // The chapter manager forgets what it read (as ProcessState::ResetAll does) and reads the test's
    // configuration again.
    void ReloadChapters() {
        const std::filesystem::path inUse = engine::Resources::Root();
        engine::Resources::SetRoot(resRoot_);
        ChapterManager::ResetInstance();
        (void)ChapterManager::Instance();
        engine::Resources::SetRoot(inUse);
    }

    // Writes res/CSV/Imports/<name>.csv.
    void WriteData(const std::string& name, const std::string& text) {
        std::ofstream out(resRoot_ + "/CSV/Imports/" + name + ".csv", std::ios::binary | std::ios::trunc);
        out << text;
    }
    void RemoveData(const std::string& name) { std::filesystem::remove(resRoot_ + "/CSV/Imports/" + name + ".csv"); }
    void WriteResource(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(resRoot_) / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    // Hero rows 1..n straight into the table (no import): hero i is named "H<i>", quality as given.
    void AddHeroRows(const std::vector<HeroQuality>& qualities, HeroType type = HeroType::Hero) {
        ASSERT_TRUE(db.CreateTable<Hero>());
        for (HeroQuality quality : qualities) {
            Hero hero;
            hero.Quality = quality;
            hero.HeroType = type;
            ASSERT_TRUE(db.Insert(hero));
            hero.Name = "H" + std::to_string(hero.Id);
            ASSERT_TRUE(db.Update(hero));
        }
        DatabaseHelper::Instance().ClearStaticCaches();
    }
    int Count(const std::string& table) {
        auto n = db.QueryScalar("SELECT COUNT(*) FROM \"" + table + "\"");
        return n ? static_cast<int>(std::get<int64_t>(*n)) : -1;
    }

    DataTestFolder folder;
    DbConnection db;

private:
    std::filesystem::path previousRoot_;
    std::string resRoot_;
};

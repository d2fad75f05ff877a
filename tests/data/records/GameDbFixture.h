#pragma once
// A game database for one test: a fresh data folder, an open database with the player tables that the
// query layer works on, a resource root of its own for data files the test writes, and the one-row
// records, guides and chapter configuration reset before and after.

#include <filesystem>
#include <fstream>
#include <map>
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

// Chapters with the level counts given, numbered from 1.
class FakeChapters : public IChapterConfig {
public:
    explicit FakeChapters(std::vector<int> counts = {}) {
        for (std::size_t i = 0; i < counts.size(); ++i) chapters.push_back({static_cast<int>(i) + 1, counts[i]});
    }
    const std::vector<ChapterLevelCount>& Chapters() override { return chapters; }
    std::vector<ChapterLevelCount> chapters;
};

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
        engine::Services::InstallBorrowed<IChapterConfig>(&chapters);
    }
    // Installs the guide for the records loaded from now on (owned by the test).
    static void UseGuide(IRecruitGuide& guide) { engine::Services::InstallBorrowed<IRecruitGuide>(&guide); }
    void TearDown() override {
        ResetRecords();
        engine::Services::Uninstall<IRecruitGuide>();
        engine::Services::Uninstall<IChapterConfig>();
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
    FakeChapters chapters{{20, 30}};

private:
    std::filesystem::path previousRoot_;
    std::string resRoot_;
};

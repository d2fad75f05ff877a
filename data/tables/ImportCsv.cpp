/*
 * Rebuilds the static tables from the CSV files inside one transaction and can tell whether a
 * database already holds them. The overload without arguments finds the game database's connection
 * and passes it to the one that opens the transaction; that one calls Run, which goes through the
 * tables in turn, and then commits. The static caches are cleared afterwards, whatever the
 * outcome.
 */
#include "data/tables/ImportCsv.h"

#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/tables/CampaignConfig.h"
#include "data/tables/Equipment.h"
#include "data/tables/EquipmentEnhance.h"
#include "data/tables/Hero.h"
#include "data/tables/OfflineRewards.h"
#include "data/tables/RewardTable.h"
#include "data/tables/Skill.h"
#include "data/tables/Soldier.h"
#include "data/tables/StoreItem.h"
#include "data/tables/UpgradeHeroCost.h"
#include "engine/core/Log.h"

std::optional<std::string> ImportCsv::LoadData(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    // An empty file counts as missing, so callers have one case to handle: nullopt, already
    // logged.
    if (!text || text->empty()) {
        LOG_ERROR("No such csv file: ", path);
        return std::nullopt;
    }
    return text;
}

bool ImportCsv::Run(DbConnection& db) {
    // The && chain stops at the first failure, and the caller then skips the commit.
    // CampaignConfig is created only with its first file; the other four append, since creating it
    // again would drop the rows just loaded.
    return CreateNewTableAndImportData<Hero>(db, "Hero") && CreateNewTableAndImportData<Soldier>(db, "Soldier") &&
           CreateNewTableAndImportData<Skill>(db, "Skill") && CreateNewTableAndImportData<Equipment>(db, "Equipment") &&
           CreateNewTableAndImportData<EquipmentEnhance>(db, "EquipmentEnhance") &&
           CreateNewTableAndImportData<OfflineRewards>(db, "OfflineRewards") &&
           CreateNewTableAndImportData<UpgradeHeroCost>(db, "UpgradeHeroCost") &&
           CreateNewTableAndImportData<LevelRewards>(db, "LevelRewards") &&
           CreateNewTableAndImportData<ChapterRewards>(db, "ChapterRewards") &&
           CreateNewTableAndImportData<StoreItem>(db, "StoreItem") &&
           CreateNewTableAndImportData<CampaignConfig>(db, "Campaign_CompleteStage") &&
           AppendImportDataToTable<CampaignConfig>(db, "Campaign_CompleteChapter") &&
           AppendImportDataToTable<CampaignConfig>(db, "Campaign_AcquireHeroes") &&
           AppendImportDataToTable<CampaignConfig>(db, "Campaign_AccumulateCoins") &&
           AppendImportDataToTable<CampaignConfig>(db, "Campaign_ReachLevelForHero");
}

bool ImportCsv::HasStaticTables(DbConnection& connection) {
    // Must name each table that Run fills. CampaignConfig appears once although five files feed
    // it.
    const std::string tables[] = {
        Hero::Describe().Name(),          Soldier::Describe().Name(),         Skill::Describe().Name(),
        Equipment::Describe().Name(),     EquipmentEnhance::Describe().Name(), OfflineRewards::Describe().Name(),
        UpgradeHeroCost::Describe().Name(), LevelRewards::Describe().Name(),  ChapterRewards::Describe().Name(),
        StoreItem::Describe().Name(),     CampaignConfig::Describe().Name(),
    };
    for (const std::string& table : tables) {
        if (!connection.TableExists(table)) return false;
    }
    // A missing Hero file does not fail the import but leaves the table empty, so existence alone
    // proves too little. A failed query also counts as no heroes.
    auto heroes = connection.QueryScalar("SELECT count(*) FROM \"" + Hero::Describe().Name() + "\"");
    return heroes && sqlvalue_detail::AsInt64(*heroes) > 0;
}

bool ImportCsv::ImportDataFromCsv(DbConnection& connection) {
    LOG_INFO("start import data <<<<<<<<<<<<<<<<<<<<<<<<<<<< ");
    Transaction tx(connection);
    // The order matters: nothing is dropped unless the transaction is active, and Commit is
    // reached only after Run has succeeded.
    const bool ok = tx.Active() && Run(connection) && tx.Commit();
    // Comes after the import, so that rows cached before or during it are not served later, and
    // runs on failure too.
    DatabaseHelper::Instance().ClearStaticCaches();
    if (!ok) {
        LOG_ERROR("the static tables were not imported (", connection.LastError(), "); they stay as they were");
        return false;
    }
    LOG_INFO("import data finish ---------------------------------");
    return true;
}

bool ImportCsv::ImportDataFromCsv() {
    DbConnection* db = DatabaseHelper::Instance().Connection();
    // Covers both a null connection and one that is not open, before it is dereferenced below.
    if (!db || !db->IsOpen()) {
        LOG_ERROR("the static tables were not imported: the game database is not open");
        return false;
    }
    ImportCsv importer;
    return importer.ImportDataFromCsv(*db);
}

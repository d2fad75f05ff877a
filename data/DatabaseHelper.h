#pragma once
// [SECTION] DatabaseHelper
// The one access point to the game database: generic row operations and the typed queries of the game.
// It works on the game database's connection (Database::Connection()) unless a test gave it another
// one. Every change is written at once. Failures never throw: a failed write returns false, a failed
// read gives nothing (null, nullopt or an empty list); the connection logs the database's message.
//
// The hero and equipment caches fill on first use. The static tables change only while they are
// imported, and the import empties the caches.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/db/Condition.h"
#include "data/db/DbConnection.h"
#include "data/db/JoinedSelect.h"
#include "data/records/EquipmentData.h"
#include "data/records/FightHeroInfo.h"
#include "data/records/HeroData.h"
#include "data/records/Quest.h"
#include "data/tables/CampaignConfig.h"
#include "data/tables/Equipment.h"
#include "data/tables/Hero.h"
#include "data/tables/RewardTable.h"
#include "data/tables/Skill.h"
#include "data/tables/Soldier.h"
#include "data/tables/StoreItem.h"
#include "data/tables/UpgradeHeroCost.h"
#include "engine/core/Log.h"

// A fixed sort direction: queries never take order text from their callers.
enum class SortOrder { Ascending, Descending };

class DatabaseHelper {
public:
    static DatabaseHelper& Instance();
    // Tests: work on this connection (nullptr: the game database again). Empties the caches.
    static void UseConnection(DbConnection* connection);

    // The connection in use, or nullptr (logged by the operations) while the game database is not open.
    DbConnection* Connection() const;
    // Forgets the cached hero and equipment rows (after an import).
    void ClearStaticCaches();

    // [SECTION] generic row operations
    template <class T> bool CreateTable();
    template <class T> bool DropTable();
    template <class T> bool InsertItem(T& t);  // an auto-increment key is written into t
    template <class T> bool UpdateItem(const T& t);
    template <class T> bool DeleteItem(const T& t);
    template <class T> std::vector<T> List();  // key order
    template <class T> std::vector<T> List(const Condition& predicate);
    template <class T> std::vector<T> TryList() { return List<T>(); }

    // [SECTION] heroes, soldiers, skills
    const std::vector<std::shared_ptr<Hero>>& GetAllHeroes();  // by Id; cached
    std::shared_ptr<Hero> GetHeroById(int heroId);             // from the cache; null when none
    std::optional<Soldier> GetSoldierById(int soliderId);      // by SoliderId, not Id
    std::shared_ptr<HeroData> GetUserHeroDataById(int heroDataId);
    // Every owned hero, newest record first, each with its hero row; a stored Star below 1 reads as 1
    // (in memory only).
    std::vector<std::shared_ptr<HeroData>> GetUserHeroData();
    std::optional<Skill> GetHeroSkillBySkillId(int id);
    std::vector<Skill> GetHeroSkills(int heroId);          // key order
    std::vector<Skill> GetHeroSkillsDistinct(int heroId);  // the first row of each SkillNum
    // The skills an owned hero has unlocked: per SkillNum the highest unlocked level (two rows of one
    // SkillNum and level both stay), ordered by SkillNum.
    std::vector<Skill> GetUserHeroSkills(const HeroData& heroData);

    // [SECTION] equipment
    std::shared_ptr<HeroData> GetUserEquipmentEquippedByWhom(const EquipmentData& equipmentData);
    std::shared_ptr<Equipment> GetEquipmentById(int equipmentId);
    const std::vector<std::shared_ptr<Equipment>>& GetAllEquipments();  // by Id; cached
    std::optional<EquipmentData> GetEquipmentDataById(int id);          // Equipment not filled in
    std::vector<EquipmentData> GetUserEquipmentData();                  // with Equipment (null when unknown)
    // Items worn by nobody, with their equipment rows (items of unknown kinds are left out), by
    // equipment Quality then item Lv in the given direction.
    std::vector<EquipmentData> GetUserEquipmentDataUnused(SortOrder order);
    std::vector<EquipmentData> GetUserEquipmentDataUnused(bool desc) {
        return GetUserEquipmentDataUnused(desc ? SortOrder::Descending : SortOrder::Ascending);
    }
    // Every owned item, worn or not, of that slot and attribute, highest equipment Quality first.
    std::vector<EquipmentData> GetUserAvailableEquipmentData(EquipmentType equipmentType, AttributeType attributeType);
    // nullopt for a hero not yet stored (Id 0); else its items in key order with their rows.
    std::optional<std::vector<EquipmentData>> GetUserHeroEquipmentData(const HeroData& heroData);
    bool RemoveEquipmentFromHero(EquipmentData* equipmentData);  // null: nothing
    bool AddEquipmentToHero(const HeroData& heroData, EquipmentData* equipmentData);

    // [SECTION] items, costs, rewards, quests, line-up
    std::optional<StoreItem> GetStoreItem(int id);
    std::optional<UpgradeHeroCost> GetUpgradeCost(int lv);  // with its currency spend built
    UpgradeHeroCost GetCurrentLevelHeroUpgradeTotalCost(int lv);  // sum of the rows with Id <= lv
    std::vector<FightHeroInfo> GetFightHeroInfo();
    std::optional<LevelRewards> GetLevelFinishRewards(int level);
    std::optional<ChapterRewards> GetChapterFinishRewards(int chapter);
    static std::vector<Quest> GetCurrentQuestBySeries(QuestSeries series);
    static std::vector<CampaignConfig> GetCampaignConfigs();

    // [SECTION] joined selects
    template <class T> static std::string SqlSelection(const std::string& alias) { return JoinedSelect::SqlSelection<T>(alias); }
    template <class T> static std::string SqlSelection2(const std::string& alias) { return JoinedSelect::SqlSelection2<T>(alias); }
    template <class T> static std::vector<T> ParseList(const std::vector<std::vector<SqlValue>>& rows) { return JoinedSelect::ParseList<T>(rows); }
    template <class T> static T ParseObject(const std::vector<SqlValue>& values) { return JoinedSelect::ParseObject<T>(values); }

private:
    DatabaseHelper() = default;
    DbConnection* Require(const char* operation) const;
    template <class T> std::optional<T> First(const Condition& predicate);
    std::shared_ptr<Equipment> CachedEquipment(int equipmentId);

    DbConnection* override_ = nullptr;
    std::optional<std::vector<std::shared_ptr<Hero>>> heroes;
    std::optional<std::vector<std::shared_ptr<Equipment>>> equipments;
};

// [SECTION] template definitions

template <class T>
bool DatabaseHelper::CreateTable() {
    DbConnection* db = Require("create table");
    return db && db->CreateTable<T>();
}

template <class T>
bool DatabaseHelper::DropTable() {
    DbConnection* db = Require("drop table");
    return db && db->DropTable<T>();
}

template <class T>
bool DatabaseHelper::InsertItem(T& t) {
    DbConnection* db = Require("insert");
    return db && db->Insert(t);
}

template <class T>
bool DatabaseHelper::UpdateItem(const T& t) {
    DbConnection* db = Require("update");
    return db && db->Update(t);
}

template <class T>
bool DatabaseHelper::DeleteItem(const T& t) {
    DbConnection* db = Require("delete");
    return db && db->Delete(t);
}

template <class T>
std::vector<T> DatabaseHelper::List() {
    DbConnection* db = Require("list");
    return db ? db->List<T>() : std::vector<T>{};
}

template <class T>
std::vector<T> DatabaseHelper::List(const Condition& predicate) {
    DbConnection* db = Require("list");
    return db ? db->List<T>(predicate) : std::vector<T>{};
}

template <class T>
std::optional<T> DatabaseHelper::First(const Condition& predicate) {
    DbConnection* db = Require("select");
    if (!db) return std::nullopt;
    return db->Table<T>().Where(predicate).First();
}

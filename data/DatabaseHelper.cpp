/*
 * Reads and writes the game's rows through one shared instance, whose connection is either an
 * override or the game database. Operations obtain that connection through Require, directly or by
 * way of List and First, so a closed database is logged and yields an empty result. Hero and
 * equipment rows are loaded once and then shared as pointers, while other tables are queried on
 * each call. Queries on owned records attach the shared rows to what they return. Switching the
 * connection drops both caches, since their rows came from the previous one.
 */
#include "data/DatabaseHelper.h"

#include <algorithm>

#include "data/db/Database.h"
#include "data/records/EquipmentWrites.h"
#include "engine/core/ProcessState.h"
#include "foundation/util/CollectionHelper.h"

DatabaseHelper& DatabaseHelper::Instance() {
    static DatabaseHelper instance;
    // The static makes registration happen once, on the first call. When the registered callback
    // runs, it removes the override and empties the caches.
    static const bool registered = engine::ProcessState::Register("data.DatabaseHelper", [] { UseConnection(nullptr); });
    (void)registered;
    return instance;
}

void DatabaseHelper::UseConnection(DbConnection* connection) {
    DatabaseHelper& helper = Instance();
    helper.override_ = connection;
    helper.ClearStaticCaches();
}

// An override wins even while it is closed: Require then fails instead of falling back to the game
// database.
DbConnection* DatabaseHelper::Connection() const { return override_ ? override_ : Database::Connection(); }

// References returned earlier by GetAllHeroes and GetAllEquipments are invalid after this, but
// copied shared_ptrs keep their rows alive. The next use reloads the tables.
void DatabaseHelper::ClearStaticCaches() {
    heroes.reset();
    equipments.reset();
}

// Openness is tested on each operation, so callers need only check for null; the operation text
// tells the log which request failed.
DbConnection* DatabaseHelper::Require(const char* operation) const {
    DbConnection* db = Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR("DatabaseHelper ", operation, ": the game database is not open");
        return nullptr;
    }
    return db;
}

// [SECTION] heroes, soldiers, skills

const std::vector<std::shared_ptr<Hero>>& DatabaseHelper::GetAllHeroes() {
    // Static because the function returns a reference, which must outlive the call even when
    // nothing was loaded.
    static const std::vector<std::shared_ptr<Hero>> none;
    if (!heroes) {
        if (!Require("list heroes")) return none;  // not cached: the database may open later
        std::vector<std::shared_ptr<Hero>> rows;
        for (Hero& hero : List<Hero>()) rows.push_back(std::make_shared<Hero>(std::move(hero)));
        heroes = std::move(rows);
    }
    return *heroes;
}

// The returned object is the cached one, so a change made through it is seen by every other
// holder.
std::shared_ptr<Hero> DatabaseHelper::GetHeroById(int heroId) {
    for (const auto& hero : GetAllHeroes()) {
        if (hero->Id == heroId) return hero;
    }
    return nullptr;
}

std::optional<Soldier> DatabaseHelper::GetSoldierById(int soliderId) { return First<Soldier>(Col("SoliderId") == soliderId); }

std::shared_ptr<HeroData> DatabaseHelper::GetUserHeroDataById(int heroDataId) {
    auto row = First<HeroData>(Col("Id") == heroDataId);
    if (!row) return nullptr;
    auto record = std::make_shared<HeroData>(std::move(*row));
    // Hero stays null when no hero row has this HeroId; the record itself is still returned.
    record->Hero = GetHeroById(record->HeroId);
    return record;
}

// Each call builds new records, but two records with the same HeroId point to one shared Hero row.
std::vector<std::shared_ptr<HeroData>> DatabaseHelper::GetUserHeroData() {
    std::vector<std::shared_ptr<HeroData>> out;
    DbConnection* db = Require("list owned heroes");
    if (!db) return out;
    for (HeroData& row : db->Table<HeroData>().OrderByDescending("Id").List()) {
        auto record = std::make_shared<HeroData>(std::move(row));
        record->Hero = GetHeroById(record->HeroId);
        record->Star = std::max(record->Star, 1);
        out.push_back(std::move(record));
    }
    return out;
}

std::optional<Skill> DatabaseHelper::GetHeroSkillBySkillId(int id) { return First<Skill>(Col("Id") == id); }

std::vector<Skill> DatabaseHelper::GetHeroSkills(int heroId) { return List<Skill>(Col("HeroId") == heroId); }

std::vector<Skill> DatabaseHelper::GetHeroSkillsDistinct(int heroId) {
    std::vector<Skill> out;
    const SkillEqualityComparer same;
    for (Skill& skill : GetHeroSkills(heroId)) {
        // Compares with the rows already kept, so the earliest in key order survives and later
        // equals are dropped.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const Skill& kept) { return same.Equals(kept, skill); });
        if (!seen) out.push_back(std::move(skill));
    }
    return out;
}

// Rows arrive highest level first, so the best row of a SkillNum is kept before its lower ones are
// tested. For a hero at Lv 10, with level 3 unlocking at 20, level 2 at 8 and level 1 at 1, the
// query returns levels 2 and 1; 2 is kept and 1 is dropped.
std::vector<Skill> DatabaseHelper::GetUserHeroSkills(const HeroData& heroData) {
    DbConnection* db = Require("list hero skills");
    if (!db) return {};
    std::vector<Skill> rows = db->Table<Skill>()
                                  .Where(Col("HeroId") == heroData.HeroId && Col("UnlockAtLv") <= heroData.Lv)
                                  .OrderByDescending("Lv")
                                  .List();
    if (rows.size() <= 1) return rows;
    std::vector<Skill> kept;
    for (Skill& row : rows) {
        // The comparison is strict, so rows with equal SkillNum and Lv do not exclude each other.
        const bool higher = std::any_of(kept.begin(), kept.end(),
                                        [&](const Skill& k) { return k.SkillNum == row.SkillNum && k.Lv > row.Lv; });
        if (!higher) kept.push_back(std::move(row));
    }
    // The query ordered by level for the filter above, so the order by SkillNum has to be made
    // afterwards.
    CollectionHelper::mOrderBy(kept, [](const Skill& s) { return s.SkillNum; });
    return kept;
}

// [SECTION] equipment

std::shared_ptr<HeroData> DatabaseHelper::GetUserEquipmentEquippedByWhom(const EquipmentData& equipmentData) {
    // An unworn item carries HeroDataId 0, which is no stored hero's Id, so the result is null.
    return GetUserHeroDataById(equipmentData.HeroDataId);
}

// Queries the table on each call and returns a separate object, unlike CachedEquipment, which
// hands out the shared row.
std::shared_ptr<Equipment> DatabaseHelper::GetEquipmentById(int equipmentId) {
    auto row = First<Equipment>(Col("Id") == equipmentId);
    return row ? std::make_shared<Equipment>(std::move(*row)) : nullptr;
}

const std::vector<std::shared_ptr<Equipment>>& DatabaseHelper::GetAllEquipments() {
    static const std::vector<std::shared_ptr<Equipment>> none;
    if (!equipments) {
        if (!Require("list equipment")) return none;
        std::vector<std::shared_ptr<Equipment>> rows;
        for (Equipment& e : List<Equipment>()) rows.push_back(std::make_shared<Equipment>(std::move(e)));
        equipments = std::move(rows);
    }
    return *equipments;
}

std::shared_ptr<Equipment> DatabaseHelper::CachedEquipment(int equipmentId) {
    for (const auto& e : GetAllEquipments()) {
        if (e->Id == equipmentId) return e;
    }
    return nullptr;
}

std::optional<EquipmentData> DatabaseHelper::GetEquipmentDataById(int id) { return First<EquipmentData>(Col("Id") == id); }

std::vector<EquipmentData> DatabaseHelper::GetUserEquipmentData() {
    std::vector<EquipmentData> rows = List<EquipmentData>();
    for (EquipmentData& item : rows) item.Equipment = CachedEquipment(item.EquipmentId);
    return rows;
}

std::vector<EquipmentData> DatabaseHelper::GetUserEquipmentDataUnused(SortOrder order) {
    DbConnection* db = Require("list unworn equipment");
    if (!db) return {};
    // Only these two literals reach the SQL text as a direction.
    const char* d = order == SortOrder::Descending ? "DESC" : "ASC";
    // The inner join is what leaves out items without an equipment row. Descending gives, for
    // example, Quality 3 Lv 5, then Quality 3 Lv 2, then Quality 1 Lv 9. The final e.Id stays
    // ascending in both directions, so ties come out in a fixed order.
    const std::string sql = "SELECT " + SqlSelection2<EquipmentData>("e") + ", " + SqlSelection2<Equipment>("q") +
                            " FROM EquipmentData e JOIN Equipment q ON(q.Id=e.EquipmentId) Where e.HeroDataId=0 " +
                            "ORDER BY q.Quality " + d + ", e.Lv " + d + ", e.Id ASC";
    auto rows = db->QueryRows(sql);
    if (!rows) return {};
    return ParseList<EquipmentData>(*rows);
}

std::vector<EquipmentData> DatabaseHelper::GetUserAvailableEquipmentData(EquipmentType equipmentType, AttributeType attributeType) {
    std::vector<EquipmentData> out;
    for (EquipmentData& item : List<EquipmentData>()) {
        std::shared_ptr<Equipment> kind = CachedEquipment(item.EquipmentId);
        // Items of unknown kind stop here, so each item in out has an Equipment and the sort below
        // can dereference it without a test.
        if (!kind || kind->Type != equipmentType || kind->AttributeType != attributeType) continue;
        item.Equipment = std::move(kind);
        out.push_back(std::move(item));
    }
    CollectionHelper::mOrderByDescending(out, [](const EquipmentData& e) { return static_cast<int>(e.Equipment->Quality); });
    return out;
}

std::optional<std::vector<EquipmentData>> DatabaseHelper::GetUserHeroEquipmentData(const HeroData& heroData) {
    // HeroDataId 0 marks unworn items, so querying with Id 0 would return all of those as this
    // hero's equipment.
    if (heroData.Id == 0) return std::nullopt;
    std::vector<EquipmentData> rows = List<EquipmentData>(Col("HeroDataId") == heroData.Id);
    for (EquipmentData& item : rows) item.Equipment = CachedEquipment(item.EquipmentId);
    return rows;
}

// Only the wearer column is written: a stale copy must not put back an old grade or points.
bool DatabaseHelper::RemoveEquipmentFromHero(EquipmentData* equipmentData) {
    if (!equipmentData) return false;
    DbConnection* db = Require("take off equipment");
    // The row is written before the object changes, so after a failure the caller's copy still
    // names the old wearer.
    if (!db || !EquipmentWrites::SetWearer(*db, equipmentData->Id, 0)) return false;
    equipmentData->HeroDataId = 0;
    return true;
}

bool DatabaseHelper::AddEquipmentToHero(const HeroData& heroData, EquipmentData* equipmentData) {
    if (!equipmentData) return false;
    DbConnection* db = Require("put on equipment");
    // The new wearer replaces the stored one in a single write, so an item can move between heroes
    // without being taken off first.
    if (!db || !EquipmentWrites::SetWearer(*db, equipmentData->Id, heroData.Id)) return false;
    equipmentData->HeroDataId = heroData.Id;
    return true;
}

// [SECTION] items, costs, rewards, quests, line-up

std::optional<StoreItem> DatabaseHelper::GetStoreItem(int id) { return First<StoreItem>(Col("Id") == id); }

std::optional<UpgradeHeroCost> DatabaseHelper::GetUpgradeCost(int lv) {
    auto row = First<UpgradeHeroCost>(Col("Id") == lv);
    if (row) row->GenCurrencySpend();
    return row;
}

// The row of lv itself is included: lv 3 adds the rows with Id 1, 2 and 3. Without matching rows
// the sum stays as default-constructed.
UpgradeHeroCost DatabaseHelper::GetCurrentLevelHeroUpgradeTotalCost(int lv) {
    UpgradeHeroCost sum;
    for (const UpgradeHeroCost& row : List<UpgradeHeroCost>(Col("Id") <= lv)) sum.Add(row);
    return sum;
}

std::vector<FightHeroInfo> DatabaseHelper::GetFightHeroInfo() { return List<FightHeroInfo>(); }

std::optional<LevelRewards> DatabaseHelper::GetLevelFinishRewards(int level) { return First<LevelRewards>(Col("Id") == level); }

std::optional<ChapterRewards> DatabaseHelper::GetChapterFinishRewards(int chapter) {
    return First<ChapterRewards>(Col("Id") == chapter);
}

// Being static, it goes through Instance() for the connection. The whole table is read and
// filtered in memory, which leaves the matches in key order.
std::vector<Quest> DatabaseHelper::GetCurrentQuestBySeries(QuestSeries series) {
    std::vector<Quest> out;
    for (Quest& quest : Instance().List<Quest>()) {
        if (quest.QuestSeries == series) out.push_back(std::move(quest));
    }
    return out;
}

std::vector<CampaignConfig> DatabaseHelper::GetCampaignConfigs() { return Instance().List<CampaignConfig>(); }

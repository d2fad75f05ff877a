/*
 * Writes who wears an item and keeps memory in step with the database. Gear and Remove share one
 * path: look up the present wearer, write inside a transaction, and after the commit change the
 * caller's item and drop cached battle stats. A wearer id of 0 means that nobody wears the item.
 * On failure both log, return false and leave the caller's item as it was.
 */
#include "meta/equipment/EquipmentWearing.h"

#include <memory>
#include <vector>

#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/records/EquipmentWrites.h"
#include "data/records/HeroData.h"
#include "engine/core/Log.h"
#include "meta/heroes/HeroOperation.h"

namespace {

DbConnection* OpenDb(const char* action) {
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR(action, ": the game database is not open");
        return nullptr;
    }
    return db;
}

void ForgetStats(int heroDataId) {
    // Id 0 stands for no wearer, so callers may pass a previous wearer without checking it.
    if (heroDataId > 0) HeroOperation::Operation().ForgetBattleHero(heroDataId);
}

}  // namespace

namespace EquipmentWearing {

bool Gear(const HeroData& heroData, EquipmentData& equipmentData) {
    if (heroData.Id <= 0) {
        LOG_ERROR("gear: hero record not stored");
        return false;
    }
    DatabaseHelper& helper = DatabaseHelper::Instance();
    // The kind gives the type whose slot must be freed, so an item that came without it is looked
    // up by EquipmentId.
    std::shared_ptr<Equipment> kind = equipmentData.Equipment ? equipmentData.Equipment : helper.GetEquipmentById(equipmentData.EquipmentId);
    if (!kind) {
        LOG_ERROR("gear: item ", equipmentData.Id, " is of an unknown kind ", equipmentData.EquipmentId);
        return false;
    }
    DbConnection* db = OpenDb("gear");
    if (!db) return false;
    // Read before the write replaces it. The stored row goes before the caller's copy, which may
    // be older than the last change of wearer.
    const std::optional<EquipmentData> stored = helper.GetEquipmentDataById(equipmentData.Id);
    const int previousWearer = stored ? stored->HeroDataId : equipmentData.HeroDataId;
    const std::vector<EquipmentData> worn = helper.GetUserHeroEquipmentData(heroData).value_or(std::vector<EquipmentData>{});

    Transaction tx(*db);
    bool ok = tx.Active();
    for (const EquipmentData& other : worn) {
        if (!ok) break;
        // Say hero 5 wears weapon 11 and shoes 12 and takes weapon 20 from hero 7: item 11 goes to
        // 0, item 12 is skipped for its type, item 20 goes to 5, and the stats of heroes 5 and 7
        // are dropped.
        if (other.Id == equipmentData.Id || !other.Equipment || other.Equipment->Type != kind->Type) continue;
        ok = EquipmentWrites::SetWearer(*db, other.Id, 0);
    }
    ok = ok && EquipmentWrites::SetWearer(*db, equipmentData.Id, heroData.Id);
    // A failed step skips Commit, so the items freed above are rolled back along with the rest.
    if (!ok || !tx.Commit()) {
        if (tx.Active()) tx.Rollback();
        LOG_ERROR("item ", equipmentData.Id, " not put on hero ", heroData.Id, ": the database refused it");
        return false;
    }
    equipmentData.HeroDataId = heroData.Id;
    ForgetStats(heroData.Id);
    if (previousWearer != heroData.Id) ForgetStats(previousWearer);
    return true;
}

bool Remove(EquipmentData& equipmentData) {
    DbConnection* db = OpenDb("take off");
    if (!db) return false;
    const std::optional<EquipmentData> stored = DatabaseHelper::Instance().GetEquipmentDataById(equipmentData.Id);
    const int wearer = stored ? stored->HeroDataId : equipmentData.HeroDataId;
    Transaction tx(*db);
    // The conditions run left to right and stop at the first failure, so Commit is reached only
    // after the write succeeded.
    if (!tx.Active() || !EquipmentWrites::SetWearer(*db, equipmentData.Id, 0) || !tx.Commit()) {
        if (tx.Active()) tx.Rollback();
        LOG_ERROR("item ", equipmentData.Id, " not taken off: the database refused it");
        return false;
    }
    equipmentData.HeroDataId = 0;
    ForgetStats(wearer);
    return true;
}

}  // namespace EquipmentWearing

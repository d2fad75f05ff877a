/*
 * Runs single-row SQL writes on owned equipment through one shared helper. The helper binds the
 * values and then checks how many rows changed. No transaction is opened here, so after a false
 * result it is up to the caller to undo earlier writes of the same group.
 */
#include "data/records/EquipmentWrites.h"

#include <string>
#include <vector>

#include "data/db/DbConnection.h"
#include "engine/core/Log.h"

namespace {

bool ExactlyOne(DbConnection& db, const std::string& sql, const std::vector<SqlValue>& params, int itemId, const char* what) {
    if (!db.Execute(sql, params)) return false;
    // A statement that matches no row still succeeds, so only the row count reveals a missing
    // item.
    if (db.Changes() != 1) {
        LOG_ERROR("equipment item ", itemId, ": ", what, " changed ", db.Changes(), " rows");
        return false;
    }
    return true;
}

}  // namespace

namespace EquipmentWrites {

bool SetWearer(DbConnection& db, int itemId, int heroDataId) {
    return ExactlyOne(db, "UPDATE \"EquipmentData\" SET \"HeroDataId\"=? WHERE \"Id\"=?",
                      {SqlValue(int64_t{heroDataId}), SqlValue(int64_t{itemId})}, itemId, "setting the wearer");
}

bool SetGrade(DbConnection& db, int itemId, int lv, int remainPoints) {
    return ExactlyOne(db, "UPDATE \"EquipmentData\" SET \"Lv\"=?, \"RemainPoints\"=? WHERE \"Id\"=?",
                      {SqlValue(int64_t{lv}), SqlValue(int64_t{remainPoints}), SqlValue(int64_t{itemId})}, itemId,
                      "setting the grade");
}

bool Delete(DbConnection& db, int itemId) {
    return ExactlyOne(db, "DELETE FROM \"EquipmentData\" WHERE \"Id\"=?", {SqlValue(int64_t{itemId})}, itemId, "deleting");
}

}  // namespace EquipmentWrites

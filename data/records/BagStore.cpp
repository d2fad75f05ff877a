/*
 * Reads a bag row, changes its Count in memory and writes it back, so each change starts from what
 * the table holds at that moment. Both writers return the database's answer to the write. They
 * also return true when there was nothing to do.
 */
#include "data/records/BagStore.h"

#include "data/DatabaseHelper.h"
#include "data/records/SaturatingInt.h"

std::vector<StoreItemData> BagStore::GetAllStoreItems() { return DatabaseHelper::Instance().List<StoreItemData>(); }

std::optional<StoreItemData> BagStore::GetBagItem(int id) {
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (!db || !db->IsOpen()) return std::nullopt;
    return db->Table<StoreItemData>().Where(Col("Id") == id).First();
}

bool BagStore::AddStoreItem(int id, int count) {
    DatabaseHelper& db = DatabaseHelper::Instance();
    if (!db.GetStoreItem(id)) return true;
    if (auto row = GetBagItem(id)) {
        row->Count = SaturatingAdd(row->Count, count);
        return db.UpdateItem(*row);
    }
    StoreItemData row(id, count);
    return db.InsertItem(row);
}

bool BagStore::ReduceItem(int id, int count) {
    auto row = GetBagItem(id);
    if (!row) return true;
    row->Count = ReduceToZero(row->Count, count);
    DatabaseHelper& db = DatabaseHelper::Instance();
    // Reducing a count of 5 by 7 gives 0, so the row is deleted rather than kept empty.
    return row->Count <= 0 ? db.DeleteItem(*row) : db.UpdateItem(*row);
}

#pragma once
// [SECTION] BagStore
// The bag: countable items that are neither currencies, equipment nor heroes (table StoreItemData). It
// keeps nothing in memory; every call reads or writes the table.

#include <optional>
#include <vector>

#include "data/records/StoreItemData.h"

class BagStore {
public:
    std::vector<StoreItemData> GetAllStoreItems();  // by item id
    std::optional<StoreItemData> GetBagItem(int id);
    // Adds count of the item (a new row or a larger count). An id the item table does not know is
    // ignored (true: nothing to do). False when the database refused the write.
    bool AddStoreItem(int id, int count);
    // Count - count; the row goes at 0 or less. Without a row nothing happens. Callers check the count.
    bool ReduceItem(int id, int count);
};

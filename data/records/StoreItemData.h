#pragma once
// [SECTION] StoreItemData
// One kind of bag item the player holds: the item id (the key) and its count.

#include "data/db/TableDescriptor.h"
#include "data/tables/TableEntity.h"

struct StoreItemData : TableEntity {
    int Id = 0;  // the item id
    int Count = 0;

    StoreItemData() = default;
    StoreItemData(int id, int count) : Id(id), Count(count) {}

    static const TableDescriptor<StoreItemData>& Describe() {
        static const TableDescriptor<StoreItemData> table = TableDescriptor<StoreItemData>("StoreItemData")
                                                                .Key("Id", &StoreItemData::Id, KeyKind::Assigned)
                                                                .Column("Count", &StoreItemData::Count);
        return table;
    }
};

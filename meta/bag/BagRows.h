#pragma once
// [SECTION] What the bag lists
// The misc rows: every bag row whose item the item table knows and that is not a currency, in the
// bag's order. The equipment rows: the free items (worn ones and items of unknown kinds never come
// here), grouped by equipment id and grade (key "{0}_{1}"), groups in the order of their first item.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/EquipmentData.h"
#include "data/records/StoreItemData.h"
#include "data/tables/StoreItem.h"

struct BagMiscRow {
    StoreItem storeItem;
    StoreItemData storeItemData;
};

struct BagEquipmentGroup {
    std::string key;
    std::vector<EquipmentData> items;
};

class BagRows {
public:
    using ItemLookup = std::function<std::optional<StoreItem>(int id)>;
    static std::vector<BagMiscRow> Misc(const std::vector<StoreItemData>& bag, const ItemLookup& lookup);
    static std::vector<BagEquipmentGroup> Group(const std::vector<EquipmentData>& freeItems);
    static std::string GroupKey(const EquipmentData& item);
};

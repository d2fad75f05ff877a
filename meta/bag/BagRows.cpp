/*
 * Builds the bag's two row lists from copies of the records; both builders are static and keep no
 * state between calls.
 */
#include "meta/bag/BagRows.h"

std::vector<BagMiscRow> BagRows::Misc(const std::vector<StoreItemData>& bag, const ItemLookup& lookup) {
    std::vector<BagMiscRow> rows;
    for (const StoreItemData& data : bag) {
        // Calling an empty std::function throws, so a missing lookup counts as an unknown item and
        // the list comes out empty.
        std::optional<StoreItem> item = lookup ? lookup(data.Id) : std::nullopt;
        if (!item || item->StoreType == StoreType::Currency) continue;
        rows.push_back({std::move(*item), data});
    }
    return rows;
}

std::string BagRows::GroupKey(const EquipmentData& item) {
    return std::to_string(item.EquipmentId) + "_" + std::to_string(item.Lv);
}

std::vector<BagEquipmentGroup> BagRows::Group(const std::vector<EquipmentData>& freeItems) {
    std::vector<BagEquipmentGroup> groups;
    for (const EquipmentData& item : freeItems) {
        if (item.HeroDataId != 0 || !item.Equipment) continue;
        const std::string key = GroupKey(item);
        // A linear search over the vector, not a map, keeps the groups in first-seen order.
        auto it = groups.begin();
        while (it != groups.end() && it->key != key) ++it;
        if (it == groups.end()) {
            groups.push_back({key, {item}});
        } else {
            it->items.push_back(item);
        }
    }
    return groups;
}

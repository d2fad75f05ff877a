// What the bag lists: misc rows without currencies or unknown items, equipment grouped by kind and
// grade in the order of their first item, worn items and unknown kinds never.
#include "meta/bag/BagRows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<Equipment> Kind(int id, const std::string& name) {
    auto kind = std::make_shared<Equipment>();
    kind->Id = id;
    kind->Name = name;
    return kind;
}

// A wearer of 0 stands for an item nobody wears, and a null kind for an item whose kind is not
// configured.
EquipmentData Item(int id, int equipmentId, int lv, int wearer, const std::shared_ptr<Equipment>& kind) {
    EquipmentData item;
    item.Id = id;
    item.EquipmentId = equipmentId;
    item.Lv = lv;
    item.HeroDataId = wearer;
    item.Equipment = kind;
    return item;
}

// Puts groups, sizes and item ids into one string, so a single comparison covers keys, group order
// and the order inside each group. Items 1 and 2 of kind 10 at grade 0 give "10_0x2(1,2,) ", with
// the trailing comma and space included.
std::string Describe(const std::vector<BagEquipmentGroup>& groups) {
    std::string out;
    for (const BagEquipmentGroup& g : groups) {
        out += g.key + "x" + std::to_string(g.items.size()) + "(";
        for (const EquipmentData& e : g.items) out += std::to_string(e.Id) + ",";
        out += ") ";
    }
    return out;
}

}  // namespace

TEST(BagRowsTest, EquipmentGroupsByKindAndGradeInTheOrderOfTheirFirstItem) {
    const auto sword = Kind(10, "Sword");
    const auto helm = Kind(20, "Helm");
    // The expected keys are the kind id and the grade joined by an underscore, so the same sword
    // at grades 0 and 3 makes two groups, 10_0 and 10_3. In the interleaved row, item 7 joins the
    // group that item 5 opened although item 6 lies between them, and the helm group stays first
    // despite its higher kind id.
    struct Row {
        const char* name;
        std::vector<EquipmentData> items;
        const char* groups;
    };
    const std::vector<Row> rows = {
        {"empty", {}, ""},
        {"three at grade 0 and one at grade 2",
         {Item(1, 10, 0, 0, sword), Item(2, 10, 0, 0, sword), Item(3, 10, 0, 0, sword), Item(4, 10, 2, 0, sword)},
         "10_0x3(1,2,3,) 10_2x1(4,) "},
        {"groups keep the order of their first item, also interleaved",
         {Item(5, 20, 1, 0, helm), Item(6, 10, 0, 0, sword), Item(7, 20, 1, 0, helm), Item(8, 10, 0, 0, sword)},
         "20_1x2(5,7,) 10_0x2(6,8,) "},
        {"the list's order decides (ascending input stays ascending)",
         {Item(9, 10, 0, 0, sword), Item(10, 10, 3, 0, sword), Item(11, 20, 0, 0, helm)},
         "10_0x1(9,) 10_3x1(10,) 20_0x1(11,) "},
        {"worn items and items of unknown kinds are left out",
         {Item(12, 10, 0, 7, sword), Item(13, 99, 0, 0, nullptr), Item(14, 10, 0, 0, sword)},
         "10_0x1(14,) "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Describe(BagRows::Group(row.items)), row.groups);
    }
}

TEST(BagRowsTest, MiscRowsSkipCurrenciesAndItemsWithoutConfiguration) {
    std::map<int, StoreItem> table;
    auto add = [&table](int id, const char* name, StoreType type, MiscType misc) {
        StoreItem item;
        item.Id = id;
        item.Name = name;
        item.StoreType = type;
        item.MiscType = misc;
        table[id] = item;
    };
    add(1, "Coins", StoreType::Currency, MiscType::Exp);
    add(6, "Hero Scroll", StoreType::Misc, MiscType::Consumable);
    add(7, "Low Hero Scroll", StoreType::Misc, MiscType::Consumable);
    add(101, "Hero Box Key", StoreType::Misc, MiscType::Consumable);
    // An id without configuration yields nullopt, which is how entry 555 below becomes an unknown
    // item.
    const BagRows::ItemLookup lookup = [&table](int id) -> std::optional<StoreItem> {
        auto it = table.find(id);
        if (it == table.end()) return std::nullopt;
        return it->second;
    };
    // Of these five entries, 1 is a currency and 555 is not in the table. That leaves 6, 7 and
    // 101, in the order the bag holds them.
    const std::vector<StoreItemData> bag = {{1, 50}, {6, 3}, {555, 9}, {7, 1}, {101, 2}};
    const std::vector<BagMiscRow> rows = BagRows::Misc(bag, lookup);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].storeItem.Name, "Hero Scroll");
    // The count comes from the bag entry, while the name comes from the looked-up configuration;
    // each row carries both.
    EXPECT_EQ(rows[0].storeItemData.Count, 3);
    EXPECT_EQ(rows[1].storeItem.Name, "Low Hero Scroll");
    EXPECT_EQ(rows[2].storeItem.Id, 101);
    EXPECT_EQ(rows[2].storeItemData.Count, 2);
    EXPECT_TRUE(BagRows::Misc({}, lookup).empty());
    EXPECT_TRUE(BagRows::Misc({{1, 5}}, lookup).empty()) << "a currency alone lists nothing";
}

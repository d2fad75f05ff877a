#pragma once
// [SECTION] StoreItem
// The static item table: which item ids exist, their names and kinds.

#include <string>
#include <string_view>
#include <utility>

#include "data/tables/TableColumns.h"
#include "data/io/EnumNames.h"
#include "data/tables/TableEntity.h"
#include "foundation/game/GameEnums.h"

enum class MiscType : int { Exp = 0, Consumable = 1 };
template <>
struct EnumNames<MiscType> {
    static constexpr std::pair<std::string_view, MiscType> VALUES[] = {{"Exp", MiscType::Exp},
                                                                       {"Consumable", MiscType::Consumable}};
};

struct StoreItem : TableEntity {
    int Id = 0;  // the item id
    std::string Name;
    ::MiscType MiscType{};
    ::StoreType StoreType{};

    static const TableDescriptor<StoreItem>& Describe() { return Columns().Table(); }
    static const CsvFields<StoreItem>& CsvTable() { return Columns().Csv(); }
    static const TableColumns<StoreItem>& Columns() {
        static const TableColumns<StoreItem> table = TableColumns<StoreItem>("StoreItem")
                                                            .Key("Id", &StoreItem::Id, KeyKind::AutoIncrement)
                                                            .Column("Name", &StoreItem::Name)
                                                            .Column("MiscType", &StoreItem::MiscType)
                                                            .Column("StoreType", &StoreItem::StoreType);
        return table;
    }
};

#pragma once
// [SECTION] OfflineRewards
// The offline-earning rates of one chapter (per minute). The key is the chapter, from the data file.

#include "data/tables/TableColumns.h"
#include "data/tables/TableEntity.h"

struct OfflineRewards : TableEntity {
    int Id = 0;  // the chapter
    float CoinCoefficient = 0.f;
    float HeroExpCoefficient = 0.f;

    bool CheckConformRewards(int chapter) const { return Id == chapter; }

    static const TableDescriptor<OfflineRewards>& Describe() { return Columns().Table(); }
    static const CsvFields<OfflineRewards>& CsvTable() { return Columns().Csv(); }
    static const TableColumns<OfflineRewards>& Columns() {
        static const TableColumns<OfflineRewards> table =
            TableColumns<OfflineRewards>("OfflineRewards")
                .Key("Id", &OfflineRewards::Id, KeyKind::Assigned)
                .Column("CoinCoefficient", &OfflineRewards::CoinCoefficient)
                .Column("HeroExpCoefficient", &OfflineRewards::HeroExpCoefficient);
        return table;
    }
};

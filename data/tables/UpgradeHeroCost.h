#pragma once
// [SECTION] UpgradeHeroCost
// The price of one hero level: the row of level n prices the step from n - 1 to n. The key comes from
// the data file (not auto-increment).

#include <optional>

#include "data/tables/TableColumns.h"
#include "data/records/CurrencySpend.h"
#include "data/tables/TableEntity.h"

struct UpgradeHeroCost : TableEntity {
    int Id = 0;  // the level the upgrade reaches
    int Coins = 0;
    int HeroExp = 0;
    // What is actually charged, made by GenCurrencySpend (not stored).
    std::optional<CurrencySpend> currencySpend;

    // A level-up is charged in coins only: Coins, 0 gems, 0 hero experience.
    void GenCurrencySpend() { currencySpend = CurrencySpend{Coins, 0, 0}; }
    // Adds the coins and hero experience of another row (sums of several levels).
    void Add(const UpgradeHeroCost& cost);

    static const TableColumns<UpgradeHeroCost>& Columns();
    static const TableDescriptor<UpgradeHeroCost>& Describe() { return Columns().Table(); }
    static const CsvFields<UpgradeHeroCost>& CsvTable() { return Columns().Csv(); }
};

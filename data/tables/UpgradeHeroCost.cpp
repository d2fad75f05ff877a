#include "data/tables/UpgradeHeroCost.h"

#include "data/records/SaturatingInt.h"

void UpgradeHeroCost::Add(const UpgradeHeroCost& cost) {
    Coins = SaturatingAdd(Coins, cost.Coins);
    HeroExp = SaturatingAdd(HeroExp, cost.HeroExp);
}

const TableColumns<UpgradeHeroCost>& UpgradeHeroCost::Columns() {
    static const TableColumns<UpgradeHeroCost> table = TableColumns<UpgradeHeroCost>("UpgradeHeroCost")
                                                              .Key("Id", &UpgradeHeroCost::Id, KeyKind::Assigned)
                                                              .Column("Coins", &UpgradeHeroCost::Coins)
                                                              .Column("HeroExp", &UpgradeHeroCost::HeroExp);
    return table;
}

#include "data/tables/Soldier.h"

const TableColumns<Soldier>& Soldier::Columns() {
    static const TableColumns<Soldier> table =
        TableColumns<Soldier>("Soldier").Inherit(Hero::Columns()).Column("SoliderId", &Soldier::SoliderId);
    return table;
}

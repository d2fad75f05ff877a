#include "data/tables/Soldier.h"

const TableDescriptor<Soldier>& Soldier::Describe() {
    static const TableDescriptor<Soldier> table =
        TableDescriptor<Soldier>("Soldier").Inherit(Hero::Describe()).Column("SoliderId", &Soldier::SoliderId);
    return table;
}

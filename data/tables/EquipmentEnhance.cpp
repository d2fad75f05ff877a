/*
 * Lists the columns of the enhancement rules once, for the database descriptor and the CSV fields
 * alike.
 */
#include "data/tables/EquipmentEnhance.h"

const TableColumns<EquipmentEnhance>& EquipmentEnhance::Columns() {
    // The quality is an ordinary column, not the key, so an Id need not equal the quality's
    // number.
    static const TableColumns<EquipmentEnhance> table =
        TableColumns<EquipmentEnhance>("EquipmentEnhance")
            .Key("Id", &EquipmentEnhance::Id, KeyKind::AutoIncrement)
            .Column("EquipmentQuality", &EquipmentEnhance::EquipmentQuality)
            .Column("CanUpgrade", &EquipmentEnhance::CanUpgrade)
            .Column("HasPoints", &EquipmentEnhance::HasPoints)
            .Column("UpgradePoints1", &EquipmentEnhance::UpgradePoints1)
            .Column("UpgradePoints2", &EquipmentEnhance::UpgradePoints2)
            .Column("UpgradePoints3", &EquipmentEnhance::UpgradePoints3);
    return table;
}

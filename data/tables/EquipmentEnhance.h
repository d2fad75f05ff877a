#pragma once
// [SECTION] EquipmentEnhance
// The enhancement rule of one equipment quality: whether items can be enhanced, what an item is worth
// as material, and the points from grade 0 to 1, 1 to 2 and 2 to 3.

#include <array>

#include "data/tables/TableColumns.h"
#include "data/tables/EquipmentEnums.h"
#include "data/tables/TableEntity.h"

struct EquipmentEnhance : TableEntity {
    int Id = 0;
    ::EquipmentQuality EquipmentQuality{};
    int CanUpgrade = 0;  // 1 when items of this quality can be enhanced
    int HasPoints = 0;   // worth of an item consumed as material
    int UpgradePoints1 = 0;
    int UpgradePoints2 = 0;
    int UpgradePoints3 = 0;

    // [UpgradePoints1, UpgradePoints2, UpgradePoints3], a new array on every call.
    std::array<int, 3> UpgradePointsArray() const { return {UpgradePoints1, UpgradePoints2, UpgradePoints3}; }

    static const TableColumns<EquipmentEnhance>& Columns();
    static const TableDescriptor<EquipmentEnhance>& Describe() { return Columns().Table(); }
    static const CsvFields<EquipmentEnhance>& CsvTable() { return Columns().Csv(); }
};

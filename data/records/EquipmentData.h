#pragma once
// [SECTION] EquipmentData
// One equipment item the player owns. HeroDataId 0 means worn by nobody.

#include <memory>

#include "data/db/TableDescriptor.h"
#include "data/tables/Equipment.h"
#include "data/tables/TableEntity.h"

struct EquipmentData : TableEntity {
    int Id = 0;
    int EquipmentId = 0;   // the Equipment.Id of its kind
    int Lv = 0;            // enhancement grade 0 to 3
    int HeroDataId = 0;    // the wearer's record id; 0 = not worn
    int RemainPoints = 0;  // enhancement points towards the next grade
    // The kind's row, filled by the queries; not stored.
    std::shared_ptr<::Equipment> Equipment;

    static const TableDescriptor<EquipmentData>& Describe() {
        static const TableDescriptor<EquipmentData> table = TableDescriptor<EquipmentData>("EquipmentData")
                                                                .Key("Id", &EquipmentData::Id, KeyKind::AutoIncrement)
                                                                .Column("EquipmentId", &EquipmentData::EquipmentId)
                                                                .Column("Lv", &EquipmentData::Lv)
                                                                .Column("HeroDataId", &EquipmentData::HeroDataId)
                                                                .Column("RemainPoints", &EquipmentData::RemainPoints)
                                                                .Nested(&EquipmentData::Equipment);
        return table;
    }
};

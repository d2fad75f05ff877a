#pragma once
// [SECTION] Equipment
// One equipment kind of the static table; Id is the id rewards use.

#include <string>

#include "data/tables/TableColumns.h"
#include "data/tables/EquipmentEnums.h"
#include "data/tables/HeroEnums.h"
#include "data/tables/TableEntity.h"

struct Equipment : TableEntity {
    int Id = 0;
    std::string Name;
    EquipmentType Type{};
    EquipmentQuality Quality{};
    ::AttributeType AttributeType{};  // heroes of the same attribute may wear it
    float Hp = 0.f;
    float Atk = 0.f;
    float Def = 0.f;
    float CritRating = 0.f;
    float Accuracy = 0.f;
    float Dodge = 0.f;
    float Haste = 0.f;
    float Recovery = 0.f;
    float MagicResist = 0.f;
    float PhysicalResist = 0.f;
    float LifeLeech = 0.f;
    float AtkSpeed = 0.f;
    float MoveSpeed = 0.f;

    static const TableColumns<Equipment>& Columns();
    static const TableDescriptor<Equipment>& Describe() { return Columns().Table(); }
    static const CsvFields<Equipment>& CsvTable() { return Columns().Csv(); }
};

#pragma once
// [SECTION] Hero
// One row of the static hero table: identity, classification and base combat values. The key is
// auto-increment, so after an import a hero's Id is its line number in the data file.

#include <string>

#include "data/tables/TableColumns.h"
#include "data/tables/HeroEnums.h"
#include "data/tables/TableEntity.h"

struct Hero : TableEntity {
    int Id = 0;
    std::string Title;
    std::string Name;
    ::HeroType HeroType{};
    ::AttributeType AttributeType{};
    ::Faction Faction{};
    HeroQuality Quality{};
    int SoldierId = 0;  // the SoliderId of the soldier row this hero leads
    float Hp = 0.f;
    float Atk = 0.f;
    float Def = 0.f;
    float AtkSpeed = 0.f;
    float AtkRange = 0.f;
    float MoveSpeed = 0.f;
    float CritRating = 0.f;
    float Accuracy = 0.f;
    float Dodge = 0.f;
    float Haste = 0.f;
    float Recovery = 0.f;
    float MagicResist = 0.f;
    float PhysicalResist = 0.f;
    float LifeLeech = 0.f;

    // The Id in decimal, padded with '0' to at least three characters (7 -> "007", 1234 -> "1234"):
    // the name of the hero's model and pictures.
    std::string GetAssetName() const;

    static const TableColumns<Hero>& Columns();
    static const TableDescriptor<Hero>& Describe() { return Columns().Table(); }
    static const CsvFields<Hero>& CsvTable() { return Columns().Csv(); }
};

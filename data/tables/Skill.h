#pragma once
// [SECTION] Skill
// One row per skill and level of a hero. Rows of one skill at different levels share SkillNum.

#include <cstddef>
#include <string>

#include "data/tables/TableColumns.h"
#include "data/tables/HeroEnums.h"
#include "data/tables/TableEntity.h"

struct Skill : TableEntity {
    int Id = 0;
    int HeroId = 0;
    std::string SkillName;
    ManualOperationType OperationType{};
    int SkillNum = 0;
    int Lv = 0;
    int UnlockAtLv = 0;  // the hero level from which this row applies
    float CD = 0.f;      // seconds
    float Range = 0.f;
    float ReleaseRange = 0.f;
    float Radius = 0.f;
    float Duration = 0.f;  // seconds
    int Units = 0;
    ::DamageType DamageType{};
    float Damage = 0.f;  // percentage of the caster's attack
    int RealDamage = 0;
    float DefCoefficient = 0.f;
    int StackedTimes = 0;
    ::BuffSeries BuffSeries{};
    float BuffDuration = 0.f;  // seconds
    int BuffHp = 0;
    float BuffAtk = 0.f;
    float BuffDef = 0.f;
    float BuffHaste = 0.f;
    float BuffAtkSpeed = 0.f;
    float BuffMoveSpeed = 0.f;
    float BuffRecovery = 0.f;
    int DeBuffReduce = 0;
    int DamageReduce = 0;

    static const TableColumns<Skill>& Columns();
    static const TableDescriptor<Skill>& Describe() { return Columns().Table(); }
    static const CsvFields<Skill>& CsvTable() { return Columns().Csv(); }
};

// Two skill rows are equal when they belong to the same skill of a hero (equal SkillNum).
struct SkillEqualityComparer {
    bool Equals(const Skill& x, const Skill& y) const { return x.SkillNum == y.SkillNum; }
    std::size_t GetHashCode(const Skill& obj) const { return std::hash<int>{}(obj.SkillNum); }
    // Standard-library forms, for unordered containers.
    bool operator()(const Skill& x, const Skill& y) const { return Equals(x, y); }
    std::size_t operator()(const Skill& obj) const { return GetHashCode(obj); }
};

#pragma once
// [SECTION] Live combat sheet
// The stats of one fighting unit: hit points, attack, defence and the rest from the hero row, its star
// and level and its equipment, plus the battle-only values (energy, damage and defence multipliers).
// Every unit owns one; the damage formula reads two per hit; buffs change it during a fight.
//
// Single-precision arithmetic as written on each step; base stats go through AscensionRules.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/EquipmentData.h"
#include "data/tables/Skill.h"
#include "foundation/game/GameEnums.h"

struct HeroData;

class BattleHero {
public:
    // Looks up what the record lacks (hero row, worn equipment) and the unlocked skills, then computes.
    // The record must have (or find) its hero row; it is shared with its owner, not copied.
    explicit BattleHero(std::shared_ptr<HeroData> heroData);
    // The same with the equipment given (none: looked up); Quality stays at its default in this form.
    BattleHero(std::shared_ptr<HeroData> heroData, std::optional<std::vector<EquipmentData>> equipmentDataList);
    // Everything given: no look-up at all (screens that already hold the rows, tests). Quality copied.
    BattleHero(std::shared_ptr<HeroData> heroData, std::vector<EquipmentData> equipmentDataList, std::vector<Skill> skills);

    // A copy of every value; the copy has no cached begin-of-fight copy of its own.
    BattleHero(const BattleHero& other) = default;
    BattleHero& operator=(const BattleHero&) = delete;
    ~BattleHero();

    std::shared_ptr<HeroData> heroData;
    std::optional<std::vector<EquipmentData>> equipmentDataList;  // none: the hero is not stored
    std::vector<Skill> skills;  // unlocked skills by skill number; [0] is the main skill
    std::string Name;
    HeroQuality Quality{};
    float Hp = 0.f;
    float MaxHp = 0.f;
    float Atk = 0.f;
    float Def = 0.f;
    float CritRating = 0.f;  // percent
    float Accuracy = 0.f;
    float Dodge = 0.f;
    float Haste = 0.f;       // percent; speeds movement and animation
    float Recovery = 0.f;
    float MagicResist = 0.f;
    float PhysicalResist = 0.f;
    float LifeLeech = 0.f;
    float AtkSpeed = 0.f;    // attacks per second
    float MoveSpeed = 0.f;   // world units per second
    float AtkRange = 0.f;    // world units to the target's edge
    float DamageMultiplier = 1.f;
    float DefMultiplier = 1.f;
    int Energy = 0;

    int EnergyIncrease() const { return energyIncrease; }
    void SetEnergyIncrease(int value) { energyIncrease = value; }
    int EnergyMax() const { return energyMax; }
    void SetEnergyMax(int value) { energyMax = value; }

    float BattleMoveSpeed() const { return MoveSpeed + Haste / 100.f; }
    float BattleAnimationSpeed() const { return 1.f + Haste / 100.f; }
    // A copy of the sheet taken at the first read; every later read returns that same copy. Valid as
    // long as this sheet.
    const BattleHero& BeginFightingAttribute();

    // Recomputes the stats from the rows already held (no look-up) and fills the hit points.
    void Calculate();
    void QueryData();

    std::string ToString() const;

private:
    void Init();
    void CalculateHeroAttr();
    void CalculateEquipmentsAttr();

    // The begin-of-fight copy; copying a sheet leaves it behind.
    struct SnapshotSlot {
        SnapshotSlot() = default;
        SnapshotSlot(const SnapshotSlot&) {}
        SnapshotSlot& operator=(const SnapshotSlot&) = delete;
        std::unique_ptr<BattleHero> copy;
    };

    int energyIncrease = 100;
    int energyMax = 1000;
    SnapshotSlot beginFightingAttribute;
};

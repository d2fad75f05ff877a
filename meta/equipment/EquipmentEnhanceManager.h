#pragma once
// [SECTION] EquipmentEnhanceManager
// The rules of enhancement. Every consumed item yields the base points of its quality plus the costs
// of the grades it had reached; points buy grades 1 to 3 at the costs of the enhanced item's quality.
// The rule rows are read once, on first use, and kept until the process state is reset.
#include <array>
#include <map>
#include <span>
#include <vector>

#include "data/records/EquipmentData.h"
#include "data/tables/EquipmentEnhance.h"
#include "foundation/singleton/ClassSingleton.h"

class EnhanceMaterialItem;

// What the enhance dialog shows for a selection worth selectedPoints: the grade the item would reach,
// the points it would keep, the cost the bar is measured against, and whether the next grade is past
// the highest ("Max").
struct EnhanceProgress {
    int currentGrade = 0;
    int totalPointsRemain = 0;
    int needed = 0;
    float fill = 0.f;  // totalPointsRemain / needed; 0 when needed is 0
    bool nextIsMax = false;
    // False when confirming would change nothing: the grade is not raised and no points are gained.
    bool ChangesItem(const EquipmentData& equipmentData) const {
        return !(equipmentData.Lv >= currentGrade && equipmentData.RemainPoints >= totalPointsRemain);
    }
};

class EquipmentEnhanceManager : public ClassSingleton<EquipmentEnhanceManager> {
public:
    EquipmentEnhanceManager();
    // A manager over the given rows (tests).
    explicit EquipmentEnhanceManager(std::vector<EquipmentEnhance> rows) : rules_(std::move(rows)) {}

    // The first rule row of that quality, or null.
    const EquipmentEnhance* GetEquipmentEnhanceConfig(EquipmentQuality equipmentQuality) const;
    // True when the item's quality has a row that allows enhancing.
    bool CanEnhance(const EquipmentData& equipmentData) const;
    // The costs of grades 1..3 of the item's quality; all 0 without a rule row.
    std::array<int, 3> UpgradePointsOf(const EquipmentData& equipmentData) const;

    // Points the item yields when consumed; 0 for a kind or quality without a row.
    int MaterialPoints(const EquipmentData& equipmentData) const;
    int CalculateSelectedMaterialsPoints(const std::vector<EnhanceMaterialItem*>& materialItems) const;
    // Buys grades from lv on with total points; a grade that cannot be paid is skipped, not a stop.
    // At the highest grade the points beyond its cost are lost and the result is that cost.
    static int CalculateUpgradePointsRemain(std::span<const int> upgradePointsArray, int equipmentDataLv, int currentTotalPoints,
                                            int& upgradeTimes);
    // Row index to the number of further items to choose so the item reaches the next grade (no
    // further); empty at the highest grade.
    std::map<int, int> AutoSelectMaterials(const std::vector<EnhanceMaterialItem*>& materialItems,
                                           std::span<const int> targetUpgradePointsArray, int currentRemainPoints,
                                           int currentGrade) const;

    static EnhanceProgress Progress(std::span<const int> upgradePointsArray, const EquipmentData& equipmentData, int selectedPoints);

    // Raises the item to grade and remainPoints and deletes every consumed item, in one transaction.
    // The item in memory takes the new values only when everything was written; on refusal nothing
    // changed anywhere and false is returned.
    bool Enhance(EquipmentData& equipmentData, int grade, int remainPoints, const std::vector<EquipmentData>& selectedEquipmentDataList);

private:
    std::vector<EquipmentEnhance> rules_;
};

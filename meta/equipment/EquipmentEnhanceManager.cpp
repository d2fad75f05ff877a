/*
 * Turns items into points and points into grades, and stores the outcome. MaterialPoints values a
 * single item, CalculateSelectedMaterialsPoints sums the selection, and Progress feeds that sum
 * with the item's own points into CalculateUpgradePointsRemain to get a preview. Enhance does not
 * check grade or points against the rules; it writes what it is given, so callers pass the values
 * Progress returned.
 */
#include "meta/equipment/EquipmentEnhanceManager.h"

#include <algorithm>

#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/records/EquipmentWrites.h"
#include "engine/core/Log.h"
#include "meta/equipment/EnhanceMaterialItem.h"
#include "meta/heroes/HeroOperation.h"

EquipmentEnhanceManager::EquipmentEnhanceManager() : rules_(DatabaseHelper::Instance().List<EquipmentEnhance>()) {}

const EquipmentEnhance* EquipmentEnhanceManager::GetEquipmentEnhanceConfig(EquipmentQuality equipmentQuality) const {
    const auto found = std::find_if(rules_.begin(), rules_.end(),
                                    [equipmentQuality](const EquipmentEnhance& row) { return row.EquipmentQuality == equipmentQuality; });
    // Points into rules_, so the result is valid only as long as this manager and its rows are.
    return found == rules_.end() ? nullptr : &*found;
}

bool EquipmentEnhanceManager::CanEnhance(const EquipmentData& equipmentData) const {
    if (!equipmentData.Equipment) return false;
    const EquipmentEnhance* rule = GetEquipmentEnhanceConfig(equipmentData.Equipment->Quality);
    return rule && rule->CanUpgrade == 1;
}

std::array<int, 3> EquipmentEnhanceManager::UpgradePointsOf(const EquipmentData& equipmentData) const {
    const EquipmentEnhance* rule = equipmentData.Equipment ? GetEquipmentEnhanceConfig(equipmentData.Equipment->Quality) : nullptr;
    return rule ? rule->UpgradePointsArray() : std::array<int, 3>{};
}

int EquipmentEnhanceManager::MaterialPoints(const EquipmentData& equipmentData) const {
    if (!equipmentData.Equipment) return 0;
    const EquipmentEnhance* rule = GetEquipmentEnhanceConfig(equipmentData.Equipment->Quality);
    if (!rule) return 0;
    const std::array<int, 3> costs = rule->UpgradePointsArray();
    // Example: with HasPoints 10 and costs 20, 30, 40, an item of Lv 2 yields 10 + 20 + 30 = 60.
    // Its RemainPoints do not count.
    int points = rule->HasPoints;
    // The clamp keeps the loop inside the cost array for a Lv below 0 or above 3.
    const int reached = std::clamp(equipmentData.Lv, 0, static_cast<int>(costs.size()));
    for (int i = 0; i < reached; ++i) points += costs[static_cast<std::size_t>(i)];
    return points;
}

int EquipmentEnhanceManager::CalculateSelectedMaterialsPoints(const std::vector<EnhanceMaterialItem*>& materialItems) const {
    int total = 0;
    for (const EnhanceMaterialItem* row : materialItems) {
        if (!row) continue;
        for (const EquipmentData& item : row->GetSelectedItems()) total += MaterialPoints(item);
    }
    return total;
}

int EquipmentEnhanceManager::CalculateUpgradePointsRemain(std::span<const int> upgradePointsArray, int equipmentDataLv,
                                                          int currentTotalPoints, int& upgradeTimes) {
    upgradeTimes = 0;
    const int length = static_cast<int>(upgradePointsArray.size());
    int total = currentTotalPoints;
    for (int i = 0; i < length; ++i) {
        const int cost = upgradePointsArray[static_cast<std::size_t>(i)];
        // Grades below equipmentDataLv are already owned and cost nothing here. With costs 100,
        // 200, 300, Lv 1 and 250 points, the second grade is bought for 200, the third is out of
        // reach, and 50 points remain.
        if (i >= equipmentDataLv && total >= cost) {
            ++upgradeTimes;
            total -= cost;
        }
    }
    // With the same costs, Lv 1 and 600 points buy both remaining grades; the 100 left over are
    // dropped and 300 is returned, which makes Progress show a full bar. An item already past the
    // last grade gets 0 upgrades, not a negative number.
    if (length > 0 && equipmentDataLv + upgradeTimes >= length) {
        upgradeTimes = std::max(0, length - equipmentDataLv);
        return upgradePointsArray[static_cast<std::size_t>(length - 1)];
    }
    return total;
}

std::map<int, int> EquipmentEnhanceManager::AutoSelectMaterials(const std::vector<EnhanceMaterialItem*>& materialItems,
                                                                std::span<const int> targetUpgradePointsArray,
                                                                int currentRemainPoints, int currentGrade) const {
    std::map<int, int> taken;
    if (currentGrade < 0 || currentGrade >= static_cast<int>(targetUpgradePointsArray.size())) return taken;
    const int target = targetUpgradePointsArray[static_cast<std::size_t>(currentGrade)];
    // Starts from the points left in the preview, which already include the items chosen so far;
    // only further items are counted below.
    int points = currentRemainPoints;
    for (std::size_t k = 0; k < materialItems.size(); ++k) {
        const EnhanceMaterialItem* row = materialItems[k];
        if (!row || row->equipmentDataList.empty()) continue;
        // One item's yield serves for the whole row, because its items share kind and grade.
        const int yield = MaterialPoints(row->equipmentDataList.front());
        if (yield <= 0) continue;  // items worth nothing are never chosen for the player
        int count = 0;
        // Example: with target 200, 50 points and a yield of 60, three items are taken (110, 170,
        // 230). Rows are used in order without seeking the smallest overshoot, and if the material
        // runs out first, everything of value is still picked.
        for (int left = row->UnSelectedCount(); left > 0 && points < target; --left) {
            points += yield;
            ++count;
        }
        if (count > 0) taken[static_cast<int>(k)] = count;
        if (points >= target) break;
    }
    return taken;
}

EnhanceProgress EquipmentEnhanceManager::Progress(std::span<const int> upgradePointsArray, const EquipmentData& equipmentData,
                                                  int selectedPoints) {
    EnhanceProgress p;
    int upgradeTimes = 0;
    p.totalPointsRemain =
        CalculateUpgradePointsRemain(upgradePointsArray, equipmentData.Lv, selectedPoints + equipmentData.RemainPoints, upgradeTimes);
    p.currentGrade = equipmentData.Lv + upgradeTimes;
    const int length = static_cast<int>(upgradePointsArray.size());
    // At the highest grade no next cost exists, so the clamp falls back to the last one: grade 3
    // of 3 reads index 2.
    if (length > 0) p.needed = upgradePointsArray[static_cast<std::size_t>(std::clamp(p.currentGrade, 0, length - 1))];
    p.fill = p.needed == 0 ? 0.f : static_cast<float>(p.totalPointsRemain) / static_cast<float>(p.needed);
    // With three costs this is false at grade 2 (3 < 3) and true at grade 3 (3 < 4).
    p.nextIsMax = length < p.currentGrade + 1;
    return p;
}

bool EquipmentEnhanceManager::Enhance(EquipmentData& equipmentData, int grade, int remainPoints,
                                      const std::vector<EquipmentData>& selectedEquipmentDataList) {
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR("enhance: the game database is not open");
        return false;
    }
    // Checked before the transaction opens, since otherwise the item would be upgraded and then
    // deleted as its own material.
    for (const EquipmentData& material : selectedEquipmentDataList) {
        if (material.Id == equipmentData.Id) {
            LOG_ERROR("enhance: item ", equipmentData.Id, " cannot consume itself");
            return false;
        }
    }
    Transaction tx(*db);
    bool ok = tx.Active() && EquipmentWrites::SetGrade(*db, equipmentData.Id, grade, remainPoints);
    for (const EquipmentData& material : selectedEquipmentDataList) {
        // The first failed write ends the loop; the remaining deletes would be rolled back anyway.
        if (!ok) break;
        ok = EquipmentWrites::Delete(*db, material.Id);
    }
    if (!ok || !tx.Commit()) {
        // The transaction may never have become active, so rollback is asked for only when there
        // is something to undo.
        if (tx.Active()) tx.Rollback();
        LOG_ERROR("item ", equipmentData.Id, " not enhanced: the database refused it");
        return false;
    }
    // The caller's item is updated through the reference only after the commit, so memory never
    // runs ahead of the database.
    equipmentData.Lv = grade;
    equipmentData.RemainPoints = remainPoints;
    if (equipmentData.HeroDataId > 0) HeroOperation::Operation().ForgetBattleHero(equipmentData.HeroDataId);
    return true;
}

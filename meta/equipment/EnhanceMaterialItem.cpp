/*
 * Tracks a row's selection as a plain count over its item list, so taps and removals only move a
 * number and the items keep their places. Set loads a group with its two callbacks; later changes
 * go through Select or OnRemoveBtnClick, which refresh the labels before calling onSelectedAction,
 * so the listener reads the new count.
 */
#include "meta/equipment/EnhanceMaterialItem.h"

#include <algorithm>
#include <string>

#include "data/io/EnumNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentTexts.h"

void EnhanceMaterialItem::Set(std::vector<EquipmentData> items, std::function<void()> onSelected, ReachMaxGradeDelegate reachMaxGrade) {
    equipmentDataList = std::move(items);
    selectedCount = 0;
    onSelectedAction = std::move(onSelected);
    reachMaxGradeDelegate = std::move(reachMaxGrade);
    if (!equipmentDataList.empty()) {
        // The front item's texts stand for the whole group; with an empty list these labels keep
        // what they showed before.
        const EquipmentData& first = equipmentDataList.front();
        if (nameTxt) nameTxt->SetText(first.Equipment ? first.Equipment->Name : std::string());
        if (qualityTxt) qualityTxt->SetText(first.Equipment ? EquipmentTexts::QualityName(first.Equipment->Quality) : std::string());
        if (gradeTxt) gradeTxt->SetText(EquipmentTexts::GradeCompact(first.Lv));
    }
    RefreshCount();
}

void EnhanceMaterialItem::RefreshCount() {
    const int size = static_cast<int>(equipmentDataList.size());
    // With 5 items this shows 5 while none is chosen and 2/5 once two are.
    if (countTxt) countTxt->SetText(selectedCount == 0 ? std::to_string(size) : std::to_string(selectedCount) + "/" + std::to_string(size));
    if (removeBtn) removeBtn->SetActive(selectedCount > 0);
}

void EnhanceMaterialItem::OnClick() {
    // Asked afresh on every tap, because choices made in other rows can also bring the item to its
    // highest grade.
    if (reachMaxGradeDelegate && reachMaxGradeDelegate()) return;
    if (UnSelectedCount() <= 0) return;
    Select(1);
}

void EnhanceMaterialItem::Select(int count) {
    if (count <= 0) return;
    selectedCount = std::min(selectedCount + count, static_cast<int>(equipmentDataList.size()));
    RefreshCount();
    if (onSelectedAction) onSelectedAction();
}

void EnhanceMaterialItem::OnRemoveBtnClick() {
    if (selectedCount <= 0) return;
    --selectedCount;
    RefreshCount();
    if (onSelectedAction) onSelectedAction();
}

std::vector<EquipmentData> EnhanceMaterialItem::GetSelectedItems() const {
    // The result holds copies, so a caller may move from them without disturbing the row.
    const auto n = static_cast<std::size_t>(std::clamp(selectedCount, 0, static_cast<int>(equipmentDataList.size())));
    return {equipmentDataList.begin(), equipmentDataList.begin() + static_cast<std::ptrdiff_t>(n)};
}

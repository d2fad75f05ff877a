/*
 * Lets the player pick materials, previews the resulting grade and points, and writes the result
 * on confirm. Show loads the item and its upgrade costs, builds the material rows and computes the
 * first preview. Every selection change in a row comes back through OnItemSelected to
 * RefreshProgress, which recomputes the preview from all rows. Its currentGrade and
 * totalPointsRemain are preview values that the tap check and auto select rely on; equipmentData
 * changes only after a successful write.
 */
#include "meta/equipment/EquipmentEnhanceDialog.h"

#include "data/DatabaseHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EnhanceMaterialItem.h"
#include "meta/equipment/EquipmentAttrList.h"
#include "meta/equipment/EquipmentTexts.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

EquipmentEnhanceDialog* EquipmentEnhanceDialog::ShowDialog(std::shared_ptr<HeroData> heroData, const EquipmentData& equipmentData,
                                                           std::function<void(const EquipmentData&)> onEnhanceComplete) {
    auto context = std::make_shared<EquipmentEnhanceDialogContext>();
    context->heroData = std::move(heroData);
    context->equipmentData = equipmentData;
    context->onEnhanceComplete = std::move(onEnhanceComplete);
    return static_cast<EquipmentEnhanceDialog*>(
        DialogUtil::ShowDialogWithContext<EquipmentEnhanceDialogContext>(NAME, std::move(context), false));
}

std::vector<std::vector<EquipmentData>> EquipmentEnhanceDialog::GroupMaterials(const std::vector<EquipmentData>& unused, int enhancedId) {
    std::vector<std::vector<EquipmentData>> groups;
    std::map<std::string, std::size_t> index;
    for (const EquipmentData& item : unused) {
        if (item.Id == enhancedId) continue;
        const std::string key = std::to_string(item.EquipmentId) + "_" + std::to_string(item.Lv);
        // The map holds each key's position in groups, not the group itself, so groups keep the
        // order of first appearance instead of string order. Items with keys 7_0, 3_1, 7_0 give
        // two groups: 7_0 with two items, then 3_1 with one.
        const auto [at, added] = index.emplace(key, groups.size());
        if (added) groups.emplace_back();
        groups[at->second].push_back(item);
    }
    return groups;
}

void EquipmentEnhanceDialog::Show() {
    isAnimationTranslate = true;
    Dialog<>::Show();
    if (dialogContext) equipmentData = dialogContext->equipmentData;
    // The costs must be in place before RefreshProgress, which measures the item against them.
    upgradePointsArray = EquipmentEnhanceManager::Instance().UpgradePointsOf(equipmentData);
    SetDetails();
    SetMaterialList();
    RefreshProgress();
}

std::vector<EnhanceMaterialItem*> EquipmentEnhanceDialog::Rows() const {
    std::vector<EnhanceMaterialItem*> rows;
    for (const auto& row : materialItems) {
        // Dead rows are left out, so an index into this result need not match the index in
        // materialItems.
        if (row) rows.push_back(row.Get());
    }
    return rows;
}

void EquipmentEnhanceDialog::SetDetails() {
    const ::Equipment* kind = equipmentData.Equipment.get();
    if (nameTxt) nameTxt->SetText(kind ? kind->Name : std::string());
    if (gradeTxt) gradeTxt->SetText(EquipmentTexts::GradeCompact(equipmentData.Lv));
    EquipmentAttrList::Build(attrListGroup.Get(), attrListItemPrefab, kind);
}

void EquipmentEnhanceDialog::SetMaterialList() {
    for (const auto& row : materialItems) {
        if (row) engine::SceneObject::Destroy(row->GetSceneObject());
    }
    materialItems.clear();
    groupDic.clear();
    equipmentDataList = DatabaseHelper::Instance().GetUserEquipmentDataUnused(SortOrder::Ascending);
    if (!listContent) return;
    const engine::Ref<EquipmentEnhanceDialog> self(this);
    for (std::vector<EquipmentData>& group : GroupMaterials(equipmentDataList, equipmentData.Id)) {
        // Key and groupDic copy are taken here because the group is moved into its row further
        // down and is then no longer usable.
        const std::string key = std::to_string(group.front().EquipmentId) + "_" + std::to_string(group.front().Lv);
        groupDic[key] = group;
        engine::SceneObject* made = engine::SceneObject::Instantiate(materialItemPrefab, listContent->GetSceneObject());
        EnhanceMaterialItem* row = made ? made->GetComponent<EnhanceMaterialItem>() : nullptr;
        if (!row) continue;
        row->Set(
            std::move(group),
            [self] {
                if (self) self->OnItemSelected();
            },
            [self] { return !self || self->IsReachMaxGrade(); });
        materialItems.emplace_back(row);
    }
}

void EquipmentEnhanceDialog::RefreshProgress() {
    // Points are summed from scratch each time, so removing an item needs no separate subtraction.
    const int selected = EquipmentEnhanceManager::Instance().CalculateSelectedMaterialsPoints(Rows());
    const EnhanceProgress p = EquipmentEnhanceManager::Progress(upgradePointsArray, equipmentData, selected);
    currentGrade = p.currentGrade;
    totalPointsRemain = p.totalPointsRemain;
    if (pointsTxt) pointsTxt->SetText(std::to_string(p.totalPointsRemain) + "/" + std::to_string(p.needed));
    if (progressBar) progressBar->SetFillAmount(p.fill);
    if (gradeFromTxt) gradeFromTxt->SetText(EquipmentTexts::Grade(p.currentGrade));
    if (gradeToTxt) gradeToTxt->SetText(p.nextIsMax ? EquipmentTexts::Max() : EquipmentTexts::Grade(p.currentGrade + 1));
}

void EquipmentEnhanceDialog::OnItemSelected() { RefreshProgress(); }

void EquipmentEnhanceDialog::OnAutoSelectBtnClick() {
    if (IsReachMaxGrade()) return;
    // The picks are indexes into this very vector, so the same snapshot must serve for both
    // choosing and applying.
    const std::vector<EnhanceMaterialItem*> rows = Rows();
    const std::map<int, int> picks =
        EquipmentEnhanceManager::Instance().AutoSelectMaterials(rows, upgradePointsArray, totalPointsRemain, currentGrade);
    for (const auto& [index, count] : picks) {
        // Each Select calls back into RefreshProgress and changes currentGrade and
        // totalPointsRemain; the picks were worked out beforehand, so the loop is not affected.
        if (index >= 0 && index < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(index)]->Select(count);
    }
}

void EquipmentEnhanceDialog::OnConfirmBtnClick() {
    const int selected = EquipmentEnhanceManager::Instance().CalculateSelectedMaterialsPoints(Rows());
    const EnhanceProgress p = EquipmentEnhanceManager::Progress(upgradePointsArray, equipmentData, selected);
    // Stops here when nothing would be gained, so no write takes place and no material is
    // consumed.
    if (!p.ChangesItem(equipmentData)) return;
    std::vector<EquipmentData> consumed;
    for (const EnhanceMaterialItem* row : Rows()) {
        // Moves out of the copies returned by GetSelectedItems; the rows keep their items, which
        // is why the selection survives a refused write.
        for (EquipmentData& item : row->GetSelectedItems()) consumed.push_back(std::move(item));
    }
    if (!EquipmentEnhanceManager::Instance().Enhance(equipmentData, p.currentGrade, p.totalPointsRemain, consumed)) {
        TipsDialog::ShowDialog(LocalizedText::Text("equipment_write_failed"));
        return;
    }
    // Show reads the item from the context, so the context has to carry the new grade and points
    // too.
    if (dialogContext) dialogContext->equipmentData = equipmentData;
    EquipmentAttrList::Clear(attrListGroup.Get());
    SetDetails();
    // The consumed items no longer exist in the database, so the rows are built anew from a fresh
    // query and start with nothing selected.
    SetMaterialList();
    if (dialogContext && dialogContext->onEnhanceComplete) dialogContext->onEnhanceComplete(equipmentData);
}

#pragma once
// [SECTION] EquipmentEnhanceDialog
// Enhancing one item: its name, grade and attribute rows, the free items grouped by kind and grade as
// material rows, and the progress the selection would bring (grade from and to, points and the bar).
// Auto select fills the selection up to the next grade; confirm writes the new grade and points and
// consumes the selected items in one transaction, then lists the material again. A refused write
// changes nothing, keeps the selection and shows a message.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/EquipmentData.h"
#include "engine/core/Ref.h"
#include "meta/equipment/EquipmentEnhanceManager.h"
#include "ui/dialog/Dialog.h"

struct HeroData;
class EnhanceMaterialItem;
namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class EquipmentEnhanceDialogContext : public DialogContext {
public:
    std::shared_ptr<HeroData> heroData;
    EquipmentData equipmentData;
    std::function<void(const EquipmentData&)> onEnhanceComplete;  // may be empty
};

class EquipmentEnhanceDialog : public Dialog<EquipmentEnhanceDialogContext> {
public:
    static constexpr const char* NAME = "EquipmentEnhanceDialog";

    // [SECTION] Template fields
    engine::Ref<engine::Text> nameTxt, gradeTxt;
    engine::Ref<engine::Transform> listContent, attrListGroup;
    std::string materialItemPrefab, attrListItemPrefab;  // template paths
    engine::Ref<engine::Text> gradeFromTxt, gradeToTxt, pointsTxt;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::SceneObject> confirmBtn, autoSelectBtn;

    // [SECTION] State
    std::vector<EquipmentData> equipmentDataList;
    std::map<std::string, std::vector<EquipmentData>> groupDic;
    std::vector<engine::Ref<EnhanceMaterialItem>> materialItems;
    EquipmentData equipmentData;
    std::array<int, 3> upgradePointsArray{};
    int currentGrade = 0;
    int totalPointsRemain = 0;

    static EquipmentEnhanceDialog* ShowDialog(std::shared_ptr<HeroData> heroData, const EquipmentData& equipmentData,
                                              std::function<void(const EquipmentData&)> onEnhanceComplete = {});
    // The free items less the enhanced one, grouped by "{EquipmentId}_{Lv}" in the order of each
    // group's first item.
    static std::vector<std::vector<EquipmentData>> GroupMaterials(const std::vector<EquipmentData>& unused, int enhancedId);

    using Dialog<>::Show;
    void Show() override;

    // [SECTION] Bound on the template
    void OnConfirmBtnClick();
    void OnAutoSelectBtnClick();
    void OnItemSelected();
    bool IsReachMaxGrade() const { return currentGrade >= static_cast<int>(upgradePointsArray.size()); }

    std::vector<EnhanceMaterialItem*> Rows() const;

private:
    void SetDetails();
    void SetMaterialList();
    void RefreshProgress();
};

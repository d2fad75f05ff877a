#pragma once
// [SECTION] SelectEquipmentDialog
// The items a hero may wear in one slot: every owned item of that type and of the hero's attribute,
// worn or free, highest quality first, less the one the slot holds now. A row's gear (or change)
// puts the item on the hero in one transaction, which also frees the slot's previous item; then
// onGearComplete runs with the chosen item and the dialog closes. Closing runs onDialogClose once its
// animation has ended.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/EquipmentData.h"
#include "data/tables/EquipmentEnums.h"
#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

struct HeroData;
class EquipmentOptItem;
namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class SelectEquipmentDialogContext : public DialogContext {
public:
    std::shared_ptr<HeroData> heroData;
    EquipmentType equipmentType = EquipmentType::Weapon;
    std::optional<EquipmentData> currentEquipmentData;
    std::function<void(const EquipmentData&)> onGearComplete;
    std::function<void()> onDialogClose;
};

class SelectEquipmentDialog : public Dialog<SelectEquipmentDialogContext> {
public:
    static constexpr const char* NAME = "SelectEquipmentDialog";

    // [SECTION] Template fields
    engine::Ref<engine::Transform> listContent;
    std::string itemPrefab;  // template path of one EquipmentOptItem row
    engine::Ref<engine::Image> currentEquipmentIcon;
    engine::Ref<engine::Text> currentEquipmentName;

    // [SECTION] State
    std::vector<engine::Ref<EquipmentOptItem>> equipmentItems;

    static SelectEquipmentDialog* ShowDialog(std::shared_ptr<HeroData> heroData, EquipmentType equipmentType,
                                             std::optional<EquipmentData> currentEquipmentData,
                                             std::function<void(const EquipmentData&)> onGearComplete,
                                             std::function<void()> onDialogClose);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    void Close(Action onComplete, bool isCloseAnim) override;
    void OnGearComplete(const EquipmentData& equipmentData);

private:
    void SetList();
    bool closed_ = false;
};

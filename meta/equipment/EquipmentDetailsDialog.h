#pragma once
// [SECTION] EquipmentDetailsDialog
// One item: its picture, name, slot type and attribute rows. Opened for a hero's slot it also offers
// remove, enhance (only for a quality whose rule allows it) and change; opened from the bag (no hero)
// it only shows the item. Closing runs onDialogClose once its animation has ended.
#include <functional>
#include <memory>
#include <string>

#include "data/records/EquipmentData.h"
#include "data/tables/EquipmentEnums.h"
#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

struct HeroData;
namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class EquipmentDetailsDialogContext : public DialogContext {
public:
    using ItemAction = std::function<void(const EquipmentData&)>;
    std::shared_ptr<HeroData> heroData;  // may be null
    EquipmentData equipmentData;
    ItemAction onRemoveComplete;  // any of the actions may be empty
    ItemAction onGearComplete;
    std::function<void()> onDialogClose;
    ItemAction onEnhanceComplete;  // the item after an enhance on top of this dialog
};

class EquipmentDetailsDialog : public Dialog<EquipmentDetailsDialogContext> {
public:
    static constexpr const char* NAME = "EquipmentDetailsDialog";
    using ItemAction = EquipmentDetailsDialogContext::ItemAction;

    // [SECTION] Template fields
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name, attrName;
    engine::Ref<engine::Transform> attrListGroup;
    std::string attrListItemPrefab;  // template path of one attribute row
    engine::Ref<engine::SceneObject> btnGroup, removeBtn, enhanceBtn, changeBtn;

    // [SECTION] State
    EquipmentData equipmentData;

    static EquipmentDetailsDialog* ShowDialog(const EquipmentData& equipmentData, std::shared_ptr<HeroData> heroData,
                                              ItemAction onGearComplete, ItemAction onRemoveComplete,
                                              std::function<void()> onDialogClose, ItemAction onEnhanceComplete = {});
    // The sprite of a slot type ("Sprites/Equipment/slot_weapon").
    static std::string SlotIcon(EquipmentType type);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    void Close(Action onComplete, bool isCloseAnim) override;

    void SetContent();
    // [SECTION] Bound on the template
    void OnRemoveBtnClick();
    void OnEnhanceBtnClick();
    void OnChangeBtnClick();

private:
    bool closed_ = false;
};

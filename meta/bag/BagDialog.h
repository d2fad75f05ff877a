#pragma once
// [SECTION] The bag
// BagDialog lists what the player holds besides currencies and heroes: the misc items of the bag and
// the free equipment (grouped by kind and grade, see BagRows), with three tabs (Misc, Equipment, All;
// All is selected first and every row shows). A tab shows the rows of its kind only; a kind with no
// rows shows nothing at all. A misc row opens MiscDetailDialog.
//
// TestAddEquipment is a developer operation nothing calls: a new free grade-0 item of a random
// equipment kind, then the rows are built again.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "meta/bag/BagRows.h"
#include "ui/dialog/Dialog.h"
#include "ui/tabs/SelectedButton.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// [SECTION] Rows
class BagStoreItemUI : public engine::Component {
public:
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> countTxt;
    virtual void SetContent(const std::string& itemName, int count);
    virtual void OnClickEvent() = 0;
};

class BagMiscItem : public BagStoreItemUI {
public:
    StoreItem storeItem;
    StoreItemData storeItemData;
    void OnClickEvent() override;
};

class BagEquipmentItem : public BagStoreItemUI {
public:
    std::vector<EquipmentData> equipmentDataList;
    // Opens the equipment details of the group's first item (no hero, no callbacks).
    void OnClickEvent() override;
};

// [SECTION] Tabs
class BagTabButton : public SelectedButton {
public:
    engine::Ref<engine::Text> tabTypeName;
    engine::Ref<engine::SceneObject> selectedMark;  // lit while the tab is the selected one
    StoreType storeType = StoreType::All;

    using SelectedButton::Setup;
    void Setup(StoreType type, std::function<void()> onClickCallback);
    void Selected() override;
    void UnSelected() override;
    static std::string TabKey(StoreType type);  // "bag_tab_Misc", ...
};

// [SECTION] Dialogs
class BagDialogContext : public DialogContext {};

class BagDialog : public Dialog<BagDialogContext> {
public:
    static constexpr const char* NAME = "BagDialog";

    engine::Ref<engine::SceneObject> listContent;
    engine::Ref<engine::SceneObject> tabButtonContent;
    engine::TemplateRef<BagMiscItem> bagMiscPrefab;
    engine::TemplateRef<BagEquipmentItem> bagEquipmentPrefab;
    engine::TemplateRef<BagTabButton> tabButtonPrefab;

    const std::vector<StoreType> tabSortQueue{StoreType::Misc, StoreType::Equipment, StoreType::All};
    std::vector<engine::Ref<BagTabButton>> tabButtons;
    std::map<StoreType, std::vector<engine::Ref<BagStoreItemUI>>> bagItemsDict;
    engine::Ref<BagTabButton> selectedTabButton;

    static BagDialog* ShowDialog();

    using Dialog<>::Show;
    void Show() override;
    void OnTabClick(int index);
    void TestAddEquipment();

    // The rows on show, in list order.
    std::vector<BagStoreItemUI*> VisibleRows() const;

private:
    void BuildTabs();
    void BuildMiscRows();
    void BuildEquipmentRows();
    void ClearRows();
};

class MiscDetailDialogContext : public DialogContext {
public:
    StoreItem storeItem;
    StoreItemData storeItemData;
};

class MiscDetailDialog : public Dialog<MiscDetailDialogContext> {
public:
    static constexpr const char* NAME = "MiscDetailDialog";

    engine::Ref<engine::Image> miscIcon;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> subTitleTxt;
    engine::Ref<engine::Text> quantityTxt;

    static MiscDetailDialog* ShowDialog(const StoreItem& storeItem, const StoreItemData& storeItemData);

    using Dialog<>::Show;
    void Show() override;
    static std::string IconOf(const std::string& itemName);  // "Sprites/SharedSprites/" + the name without blanks
};

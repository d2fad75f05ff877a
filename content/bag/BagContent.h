#pragma once
// [SECTION] The bag's templates
// "Dialogs/BagDialog" (the tab row, the scrolling two-column list of rows), its row and tab
// templates, "Dialogs/MiscDetailDialog", and the home page's bag button that opens the bag.
class UiBuilder;

class BagContent {
public:
    static constexpr const char* DIALOG_PATH = "Dialogs/BagDialog";
    static constexpr const char* MISC_DETAIL_PATH = "Dialogs/MiscDetailDialog";
    static constexpr const char* MISC_ROW_PATH = "Prefabs/UI/BagMiscItem";
    static constexpr const char* EQUIPMENT_ROW_PATH = "Prefabs/UI/BagEquipmentItem";
    static constexpr const char* TAB_PATH = "Prefabs/UI/BagTabButton";

    static void Register();  // after the frame-only dialog templates
    static void AddBagButton(UiBuilder& homePage);
};

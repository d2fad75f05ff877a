#pragma once
// [SECTION] The equipment dialogs' templates
// "Dialogs/EquipmentDetailsDialog", "Dialogs/SelectEquipmentDialog", "Dialogs/EquipmentEnhanceDialog"
// and their rows: the attribute row both item dialogs list, the candidate row of the selection and
// the material row of the enhance dialog. Registered after the frame-only dialog templates, so
// these replace them.

class EquipmentDialogTemplates {
public:
    static constexpr const char* ATTR_ROW = "Prefabs/UI/EquipmentAttrRow";
    static constexpr const char* OPT_ROW = "Prefabs/UI/EquipmentOptItem";
    static constexpr const char* MATERIAL_ROW = "Prefabs/UI/EnhanceMaterialItem";
    static constexpr const char* PROGRESS_FILL = "Sprites/Equipment/progress_fill";
    static void Register();
};

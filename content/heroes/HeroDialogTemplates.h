#pragma once
// [SECTION] The hero dialogs' templates
// "Dialogs/HeroDetailDialog" (model, stats, skills, equipment, upgrade with its cost bar, reset,
// stepping, reveal banner and confirm), "Dialogs/MergeCardDialog" (three material slots, the merge
// button and the card grid), "Dialogs/MergeCardSuccessDialog" (the card face and the stats), the merge
// list's cell, the cost item, and the asset "Asset/ObjectsAssetLoader" with the level-up popup and its
// row (registered with their pools when the asset loads). Registered after the frame-only dialogs.

class HeroDialogTemplates {
public:
    static constexpr const char* DETAIL_PATH = "Dialogs/HeroDetailDialog";
    static constexpr const char* MERGE_PATH = "Dialogs/MergeCardDialog";
    static constexpr const char* MERGE_SUCCESS_PATH = "Dialogs/MergeCardSuccessDialog";
    static constexpr const char* MERGE_CELL_PATH = "Prefabs/UI/MergeCardCell";
    static constexpr const char* MERGE_CONTAINER_PATH = "Prefabs/UI/MergeCardContainer";
    static constexpr const char* COST_ITEM_PATH = "Prefabs/UI/UpgradeCostItem";
    static constexpr const char* CARD_INFO_PATH = "Prefabs/UI/CardInfo";
    static void Register();
};

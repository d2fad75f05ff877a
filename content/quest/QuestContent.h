#pragma once
// [SECTION] Quest, chapter and theme templates
// "Dialogs/QuestDialog" with its cell "Prefabs/Quest/QuestCell" and reward row
// "Prefabs/Quest/QuestRewardItem"; registered after the frame-only dialog templates so these replace
// them.

class QuestContent {
public:
    static constexpr const char* CELL = "Prefabs/Quest/QuestCell";
    static constexpr const char* REWARD_ROW = "Prefabs/Quest/QuestRewardItem";
    static constexpr const char* CLAIM_OFF = "Sprites/Quest/claim_off";
    static constexpr const char* CLAIM_ON = "Sprites/Quest/claim_on";
    static void Register();
};

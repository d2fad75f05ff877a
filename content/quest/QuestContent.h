#pragma once
// [SECTION] Quest, chapter and theme templates
// "Dialogs/QuestDialog" with its cell "Prefabs/Quest/QuestCell" and reward row
// "Prefabs/Quest/QuestRewardItem"; registered after the frame-only dialog templates so these replace
// them. The arena sceneries "Prefabs/Themes/GrassArena" and "SnowArena": the theme picture laid flat
// over the battle field, under the ground tiles.

namespace engine {
class SceneObject;
}

class QuestContent {
public:
    static constexpr const char* CELL = "Prefabs/Quest/QuestCell";
    static constexpr const char* REWARD_ROW = "Prefabs/Quest/QuestRewardItem";
    static constexpr const char* CLAIM_OFF = "Sprites/Quest/claim_off";
    static constexpr const char* CLAIM_ON = "Sprites/Quest/claim_on";
    static constexpr float THEME_SIZE_X = 120.f;
    static constexpr float THEME_SIZE_Z = 80.f;
    static void Register();
    // The battle scene's part that shows the current chapter's scenery (follows CHANGE_THEME).
    static void BuildBattleTheme(engine::SceneObject& part);
};

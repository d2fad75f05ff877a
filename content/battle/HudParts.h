#pragma once
// [SECTION] The battle HUD on "Scenes/Battle"
//   Hud                 a canvas over the battle (GameHUD)
//     fullShadow        a faint shade over the field while the formation is arranged
//     reduceHpText, skillReduceHpText   the damage numbers' templates (hidden; nothing shows them)
//     prepareTopContent the level label, the return button and the battle button (over the empty
//                       field beyond the enemy board, where it covers no slot)
//     battleTopContent  (hidden until the fight) the pause button, the time left and the control
//                       strip (auto skill, speed up)
// The hero list (the HUD's bottomContainer), the quick entries (BoardScreenParts) and the skill bar
// (BattleSkillParts) are parts of their own; the HUD is the scene's last part and links to them when it is built, and hides the
// skill bar until the fight and the quick entries until they are unlocked.
// Also "Dialogs/GamePauseDialog" (Home, Resume) and the hero card template "Prefabs/Battle/BattleHeroCard".

namespace engine {
class SceneObject;
}

class HudParts {
public:
    static constexpr const char* PART = "Hud";
    static constexpr const char* CARD_TEMPLATE = "Prefabs/Battle/BattleHeroCard";
    static constexpr int SORTING_ORDER = 6;  // over the formation screen and the skill bar, under dialogs
    static constexpr float SHADOW_ALPHA = 0.05f;
    static void Build(engine::SceneObject& part);
    // The pause dialog and the card template; after the frame-only dialogs.
    static void RegisterTemplates();
};

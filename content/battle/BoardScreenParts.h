#pragma once
// [SECTION] Formation screen of the battle scene
// The parts of "Scenes/Battle" that arrange the board before the fight: the scene controller with the
// board touch and the collider presses, and the HUD canvas with the hero selection list (faction
// filters and cards), the ascension and recruit entries, and the quick-entry pop-up over a tapped unit.

namespace engine {
class SceneObject;
}

class BoardScreenParts {
public:
    static constexpr const char* PART = "BoardScreen";
    static constexpr int SORTING_ORDER = 5;  // under dialogs and the result view
    static void Build(engine::SceneObject& part);
    // "Dialogs/BattleConfigGuideDialog", the drag guide over the board (after the frame-only dialogs),
    // and the hero list's templates "Prefabs/Battle/HeroSelectionSlot" (a card's light slot) and
    // "Prefabs/Battle/HeroSelectionItem" (the card).
    static void RegisterDialogs();
};

#pragma once
// [SECTION] Status-bar parts of the unit and slot templates
// The unit's "StatusBar" child: facing the camera, an HP slider (background, trailing layer, fill) with
// the faction icon at its left, a thinner energy slider under it, and the level label above on a small
// world-space canvas (in "Level"). The slot's "LevelLabel": the board level label on its own world-space
// canvas, at the slot's front edge so it stays clear of the unit's own label.

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

class HeroStatusBar;
class PlaceholderStatusBar;

class UnitStatusBarParts {
public:
    static constexpr const char* BAR_BG = "Sprites/UI/bar_bg";
    static constexpr const char* OWN_HP_FILL = "Sprites/UI/bar_fill_green";
    static constexpr const char* ENEMY_HP_FILL = "Sprites/UI/bar_fill_red";
    static constexpr const char* TRAIL_FILL = "Sprites/UI/bar_fill_yellow";
    static constexpr const char* ENERGY_FILL = "Sprites/UI/bar_fill_blue";
    static constexpr float HP_HEIGHT = 0.45f;      // world units
    static constexpr float ENERGY_HEIGHT = 0.28f;  // world units
    static constexpr int BAR_ORDER = 20;           // the background's sorting order; the layers go above
    static constexpr glm::vec3 SLOT_LABEL_OFFSET{-4.5f, 0.5f, 0.f};  // toward the battle camera

    // Builds the bar (a Bars::HeroStatusBar) on `bar` (the unit's "StatusBar"), `width` world units wide.
    static HeroStatusBar* BuildUnitBar(engine::SceneObject& bar, float width);
    // Builds the slot's level label (a Bars::PlaceholderStatusBar) as a child "LevelLabel" of `slot`, hidden.
    static PlaceholderStatusBar* BuildSlotLabel(engine::SceneObject& slot);
};

#pragma once
// [SECTION] The battle scene template ("Scenes/Battle")
//   Battle
//     Arena        ground box on layer "Plane" (BattleArena: the navigation mesh)
//     GroundTiles  the checkerboard of unit cells over the board
//     Points       the slot root the conductor finds by name:
//       role         own slots "0".."8" (HeroPlaceholder, touch box, unit container, floor marker,
//                    merge highlight, level label, and the slot's ring lying on the field)
//       enemy        enemy slots "0".."8", mirrored across x = 0
//     CameraRig    CameraController with the battle pose "BattlePose"; child "Main Camera" (tagged
//                  MainCamera, GameCamera)
//     UICamera     orthographic camera tagged "UICamera"
//     SkillControls  the aiming centre with its markers and the skill bar (BattleSkillParts)
//     BattleManager  the conductor (last, so that everything it looks for is awake)
// Layout: the sides face each other across x = 0, own side at negative x. Slot k stands in row k / 3
// (row 0 nearest the centre) and column k % 3; slots are SLOT_SPACING apart, so that the 3 x 3 unit
// grids of neighbouring slots tile evenly.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/unit/BattleTypes.h"

namespace engine {
class Transform;
}

class BattleSceneTemplate {
public:
    static constexpr const char* PATH = "Scenes/Battle";
    static constexpr const char* POINTS = "Points";
    static constexpr float SLOT_SPACING = 12.6f;
    static constexpr float FRONT_ROW_X = 10.f;  // distance of the front slots from the centre line
    static constexpr float BATTLE_SECONDS = 90.f;
    static constexpr const char* SLOT_SPRITE = "Sprites/UI/slot_normal";
    static constexpr const char* SLOT_SPRITE_HIGHLIGHT = "Sprites/UI/slot_highlight";
    // The ring every slot shows on the field for the whole battle, in its side's colour.
    static constexpr const char* SLOT_RING_SPRITE = "Sprites/UI/slot_ring";
    static constexpr glm::vec4 OWN_RING_COLOR{0.55f, 0.8f, 1.f, 0.9f};
    static constexpr glm::vec4 ENEMY_RING_COLOR{1.f, 0.5f, 0.45f, 0.9f};
    static constexpr float SLOT_RING_SIZE = SLOT_SPACING * 0.86f;

    static glm::vec3 SlotPosition(BattleHeroCamp camp, int slot);
    // One part per top-level child, so the scene switcher builds the battle a child per frame.
    static void Register();
};

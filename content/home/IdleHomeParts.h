#pragma once
// [SECTION] The idle field behind the home page
// The home scene's part "IdleField": the small endless battle the home page shows through.
//   IdleField        IdleBattleController (the chest, the gold icon template, the container, the camera
//                    and the field's own conductor set on it)
//     IdleCamera       perspective camera under every other, looking along -x down on the lane
//     Ground           BattleArena: the navigation ground of the field
//     Arena            ThemeDisplayUI on a backdrop mesh: the current chapter's arena picture
//     Container        parent of the idle units and the gold icons (the lane at z 0)
//     Chest            IdleTreasure with its animator ("state", "collect") and three coin piles
//     IdleBattleManager  BattleManager with IsBattleState false: no board, pays and advances nothing
// The gold icon's template "Prefabs/Idle/GoldIcon".

namespace engine {
class SceneObject;
}

class IdleHomeParts {
public:
    static constexpr const char* PART = "IdleField";
    static constexpr const char* GOLD_ICON = "Prefabs/Idle/GoldIcon";
    static constexpr const char* GOLD_SPRITE = "Sprites/Idle/gold_icon";
    static constexpr float VIEW_DEPTH = 110.f;  // camera to the lane's centre
    static constexpr float CONTAINER_Z = 25.f;  // units stand at z = CONTAINER_Z - 20 - (0..10)
    static constexpr float CONTAINER_SCALE = 1.8f;

    // Registers the gold icon's template.
    static void Register();
    // Builds the idle field into the part's root.
    static void Build(engine::SceneObject& part);
};

#pragma once
// [SECTION] The aiming centre and the skill bar on "Scenes/Battle"
//   SkillControls
//     ManualOperation   ManualOperationCenter with its markers lying flat on the field: the range
//                       ring, the area circle, the direction arrow and the single-target circle
//     SkillBar          a canvas along the bottom: BattleSkillSelection (cells made from the inactive
//                       cell template under the bar); the battle HUD sets it up and ticks it
// One part of the battle scene template (a call line in BattleSceneTemplate).

namespace engine {
class SceneObject;
}

class BattleSkillParts {
public:
    static constexpr const char* PART = "SkillControls";
    static constexpr float MARKER_SIZE = 2.f;  // world units at scale 1: the area marker's scale is its range
    static constexpr float CELL_SIZE = 150.f;
    static void Build(engine::SceneObject& part);
};

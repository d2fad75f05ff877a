#pragma once
// [SECTION] The skill bar
// Lays out one cell per skill entry, most ready first (an entry that has started counting comes by its
// progress; fresh ones after all of those, the shortest cool-down first), and ticks the cells every
// frame while the battle runs. Cells are made from the cell template on demand and reused by Reload.

#include <memory>
#include <vector>

#include "battle/aim/MoInformation.h"
#include "battle/skillbar/BattleSkillCell.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BattleSkillSelection : public engine::Cloneable<BattleSkillSelection, engine::Component> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::Transform> battleSkillContainer;
    engine::Ref<BattleSkillCell> skillCellPrefab;  // an inactive cell under the template

    std::vector<engine::Ref<BattleSkillCell>> battleSkillCells;
    std::vector<std::shared_ptr<MoInformation>> moInformation;

    void Setup(std::vector<std::shared_ptr<MoInformation>> entries);
    void Load();
    void Reload() { Load(); }
    void OnUpdate();

    // The readiness key the bar sorts by, highest first.
    static float ReadinessKey(const MoInformation& info);
};

#pragma once
// [SECTION] The skill bar's driver on the battle scene
// Stands in for the battle HUD's calls to the skill bar until the HUD exists: once the battle plays it
// builds the bar from the conductor's own units, then ticks it every frame while the battle is
// Playing. When the automatic skill release of the main road (AutoSkillDriver) plays the battle it
// leaves the bar alone, so the road's casts and random draws stay as they are.

#include "battle/skillbar/BattleSkillSelection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SkillBarDriver : public engine::Cloneable<SkillBarDriver, engine::Component> {
public:
    engine::Ref<BattleSkillSelection> selection;

    void Update() override;
    bool SetUp() const { return setUp; }

private:
    bool decided = false;
    bool setUp = false;
};

/*
 * Sets the skill bar up at most once per driver, on the first playing frame, and ticks it on
 * playing frames from then on.
 */
#include "content/battle/SkillBarDriver.h"

#include "battle/manager/BattleManager.h"
#include "battle/skillbar/BattleSkillGenerator.h"
#include "content/AutoSkillDriver.h"
#include "engine/core/SceneObject.h"

void SkillBarDriver::Update() {
    BattleManager* manager = BattleManager::CachedInstance();
    BattleSkillSelection* bar = selection.Get();
    if (manager == nullptr || bar == nullptr || manager->Status() != GameStatus::Playing) return;
    if (!decided) {
        // Marked before the check, so finding an AutoSkillDriver is final: setUp stays false and
        // the bar is never ticked.
        decided = true;
        if (manager->GetSceneObject()->GetComponent<AutoSkillDriver>() != nullptr) return;
        bar->Setup(BattleSkillGenerator::GenerationMoInformation(manager->heroes));
        setUp = true;
    }
    if (setUp) bar->OnUpdate();
}

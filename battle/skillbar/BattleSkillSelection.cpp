/*
 * Lays the entries out as cells, the most advanced first, and drives the cells each update. Setup
 * replaces the entries and destroys the old cells before Load sorts the entries and pairs entry i
 * with cell i. Load can also run on its own, and then binds the cells still there before cloning
 * new ones.
 */
#include "battle/skillbar/BattleSkillSelection.h"

#include "engine/core/SceneObject.h"
#include "foundation/util/CollectionHelper.h"

float BattleSkillSelection::ReadinessKey(const MoInformation& info) {
    // An entry not yet started ranks by its cool-down: 6 s gives -5 and 10 s gives -9, so the
    // shorter one comes first.
    return info.cdTimer <= 0.f ? 1.f - info.cd : info.readyProgress();
}

void BattleSkillSelection::Setup(std::vector<std::shared_ptr<MoInformation>> entries) {
    moInformation = std::move(entries);
    // The cells of an earlier set-up go: none stays on screen with a stale entry.
    for (const engine::Ref<BattleSkillCell>& ref : battleSkillCells) {
        if (BattleSkillCell* cell = ref.Get()) engine::SceneObject::Destroy(cell->GetSceneObject());
    }
    battleSkillCells.clear();
    Load();
}

void BattleSkillSelection::Load() {
    // Must come before the sort, whose key dereferences each entry.
    std::erase_if(moInformation, [](const std::shared_ptr<MoInformation>& info) { return !info; });
    CollectionHelper::mOrderByDescending(moInformation,
                                         [](const std::shared_ptr<MoInformation>& info) { return ReadinessKey(*info); });
    // Dropping gone cells closes the gaps, so an index below the size stands for a cell that can
    // take an entry.
    std::erase_if(battleSkillCells, [](const engine::Ref<BattleSkillCell>& cell) { return !cell; });
    engine::Transform* container = battleSkillContainer.Get();
    BattleSkillCell* prefab = skillCellPrefab.Get();
    for (std::size_t i = 0; i < moInformation.size(); ++i) {
        if (battleSkillCells.size() < i + 1) {
            if (prefab == nullptr || container == nullptr) return;
            engine::SceneObject* made = engine::SceneObject::Clone(*prefab->GetSceneObject(), container->GetSceneObject());
            made->SetActive(true);
            battleSkillCells.emplace_back(made->GetComponent<BattleSkillCell>());
        }
        if (BattleSkillCell* cell = battleSkillCells[i].Get()) cell->SetData(moInformation[i]);
    }
}

void BattleSkillSelection::OnUpdate() {
    // A cell's release may reload the bar: walk a copy.
    const std::vector<engine::Ref<BattleSkillCell>> cells = battleSkillCells;
    for (const engine::Ref<BattleSkillCell>& ref : cells) {
        if (BattleSkillCell* cell = ref.Get()) cell->OnUpdate();
    }
}

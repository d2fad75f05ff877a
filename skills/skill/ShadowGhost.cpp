/*
 * Creates a temporary clone of the caster behind a random opposing unit. The checks and the choice
 * of the spot come first, so a cast that stops early creates nothing. The clone is then made from
 * a copied hero record, placed, given three permanent buffs from the skill row and set going. A
 * timer ends its life after the row's Duration.
 */
#include "skills/skill/ShadowGhost.h"

#include <memory>
#include <optional>

#include "battle/manager/BattleManager.h"
#include "battle/services/HandleBuffHelper.h"
#include "data/records/HeroData.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "foundation/timer/Timer.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill::Poseidon {

void ShadowGhost::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr || !caster->heroData) return;
    const HeroList opposing = SkillLists::Opposing(*caster);
    if (opposing.empty()) return;
    // The draw uses the caster's Dice before the later checks, so a cast that stops below has
    // still used one number. The empty check above keeps the range from being empty.
    const HeroBase* picked = opposing[static_cast<std::size_t>(caster->Dice().Range(0, static_cast<int>(opposing.size())))].Get();
    if (picked == nullptr) return;
    glm::vec3 point = picked->GetTransform().Position() - picked->GetTransform().Forward() * BEHIND;
    // Behind a unit at the board's edge lies beyond the mesh, where the clone's agent could not join it.
    if (engine::NavWorld* world = engine::Navigation::World()) {
        if (const std::optional<glm::vec3> onMesh = world->NearestPoint(point)) point = *onMesh;
    }
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return;
    // The clone gets its own copy of the record, so it does not share the caster's.
    auto record = std::make_shared<HeroData>(caster->heroData->Clone());
    const std::vector<HeroBase*> made = manager->CreateHeroes(-1, record, caster->GetBattleHeroCamp(), BattleHeroType::CloneMan);
    if (made.empty() || made.front() == nullptr) return;
    HeroBase* ghost = made.front();
    // Placed before the buffs and the Approach call, so the clone starts from the chosen spot.
    manager->PlaceUnit(ghost, point);
    HandleBuffHelper::AddBuff(ghost, std::make_shared<Buff::Derived::HpBuff>(static_cast<float>(skill->BuffHp), DurationType::Permanent, 0.f));
    HandleBuffHelper::AddBuff(ghost, std::make_shared<Buff::Basic::DamageReduceBuff>(skill->BuffDef, DurationType::Permanent, 0.f));
    HandleBuffHelper::AddBuff(ghost, std::make_shared<Buff::Basic::AtkBuff>(skill->BuffAtk, DurationType::Permanent, 0.f));
    ghost->Approach(nullptr);
    clone = engine::Ref<HeroBase>(ghost);
    // The callback keeps its own Ref instead of reading `clone`, which another cast on this object
    // would overwrite; each timer thus ends the clone it was set for.
    const engine::Ref<HeroBase> held(ghost);
    Timer::Schedule(skill->Duration, [held] {
        HeroBase* unit = held.Get();
        // A clone that already died or reached End keeps its state, so death is not entered a
        // second time.
        if (unit != nullptr && unit->State() != ERoleState::Die && unit->State() != ERoleState::End) unit->SetState(ERoleState::Die);
    }, manager);
}

}  // namespace HeroSkill::Poseidon

/*
 * Teleports the caster behind a chosen enemy in two stages. Do picks the target, hides the caster
 * and schedules Arrive, which moves the caster, shows it again and applies the level-dependent hit
 * and stun. Between the stages nothing depends on this skill object: Arrive is static and gets
 * Refs and a copy of the row. Once Do has hidden the caster, Arrive has to run, or the caster
 * stays hidden.
 */
#include "skills/skill/Preemptive.h"

#include <memory>
#include <optional>

#include "battle/effects/GameEffectManager.h"
#include "battle/services/HandleBuffHelper.h"
#include "battle/unit/IBattleField.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "foundation/timer/Timer.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill::Poseidon {

void Preemptive::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    const HeroList copy = SkillLists::Opposing(*caster);
    if (copy.empty()) return;
    const HeroBase* last = copy.back().Get();
    if (last == nullptr) return;
    // Integer division groups positions in threes, so 3, 4 and 5 are all row 1.
    const int row = last->PosIndex() / 3;
    HeroBase* target = nullptr;
    // The walk starts at the unit just checked, so `target` is set when the loop ends.
    for (std::size_t i = copy.size(); i-- > 0;) {
        HeroBase* unit = copy[i].Get();
        if (unit == nullptr) continue;
        // Stops at the first unit of another row: for positions 1, 4, 5 it looks at 5 and 4 and
        // ends at 1.
        if (unit->PosIndex() / 3 != row) break;
        if (target == nullptr || unit->Defense() < target->Defense()) target = unit;
    }
    GameEffectManager::Instance().ShowEffect("AppearFog", caster->GetTransform().Position(), 1.f);
    // The returns above come before this line, so a cast without a target leaves the caster
    // visible.
    caster->GetSceneObject()->SetActive(false);
    const engine::Ref<HeroBase> self = heroBase;
    const engine::Ref<HeroBase> aimed(target);
    const Skill copyOfRow = *skill;
    IBattleField* field = caster->Field();
    // The timer is tied to the field's owner and not to the caster, whose object was just
    // deactivated.
    engine::Component* owner = field != nullptr ? field->TimerOwner() : nullptr;
    if (owner == nullptr || !owner->IsActiveAndEnabled()) {
        Arrive(self, aimed, copyOfRow);  // no battle clock: arrive at once rather than never
        return;
    }
    Timer::Schedule(DELAY, [self, aimed, copyOfRow] { Arrive(self, aimed, copyOfRow); }, owner);
}

void Preemptive::Arrive(engine::Ref<HeroBase> self, engine::Ref<HeroBase> aimed, Skill row) {
    HeroBase* caster = self.Get();
    if (caster == nullptr) return;
    HeroBase* target = aimed.Get();
    if (target != nullptr) {
        // A target at z 10 facing -z puts the caster at z 14.
        glm::vec3 behind = target->GetTransform().Position() - target->GetTransform().Forward() * BEHIND;
        // Behind a unit at the board's edge lies beyond the mesh, where the agent could not rejoin it.
        if (engine::NavWorld* world = engine::Navigation::World()) {
            if (const std::optional<glm::vec3> onMesh = world->NearestPoint(behind)) behind = *onMesh;
        }
        // Skipped when the target is gone, which leaves the caster at its old place for the steps
        // below.
        caster->GetTransform().SetPosition(behind);
    }
    GameEffectManager::Instance().ShowEffect("AppearFog", caster->GetTransform().Position(), 1.f);
    caster->GetSceneObject()->SetActive(true);
    // Looked up again after the reactivation, and once more after the hit, because either step may
    // have consequences that remove the target.
    target = aimed.Get();
    if (target != nullptr && row.Lv >= 2) caster->AttackForTarget(target, caster->GetSkillAttackInfo(row, false));
    target = aimed.Get();
    if (target != nullptr && row.Lv >= 3) {
        HandleBuffHelper::AddBuff(target, std::make_shared<Buff::DeBuff::StunDeBuff>(0.f, DurationType::LimitTime, row.Duration));
    }
    // The hit can also cost the caster, so the pointer from the top of the method is not reused.
    caster = self.Get();
    if (caster == nullptr) return;
    const ERoleState state = caster->State();
    // Setting FindTarget in one of these states would overwrite a death or the battle's result.
    if (state != ERoleState::Die && state != ERoleState::End && state != ERoleState::Wining && state != ERoleState::Loser) {
        caster->SetState(ERoleState::FindTarget);
    }
}

}  // namespace HeroSkill::Poseidon

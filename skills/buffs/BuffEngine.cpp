/*
 * Creates the entity component that carries out a buff, admits buffs to a unit's list and runs the
 * lists of both sides through a hit. The first AddBuff picks the entity by type and passes the
 * pair to the unit; the second binds them, then merges the buff into a held one or starts it.
 * HandleBuff handles a hit in a fixed order: debuffs, attacker's changes, defender's changes, then
 * the spending of uses.
 */
#include "skills/buffs/BuffEngine.h"

#include <algorithm>

#include "battle/unit/HeroBase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "skills/buffs/BuffEntities.h"

namespace {

template <class E>
BuffEngine::EntityMaker Maker() {
    // Each call adds a new component, so every buff gets an entity of its own, even when the unit
    // already carries one of that type.
    return [](engine::SceneObject& object) -> BuffBaseEntity* { return object.AddComponent<E>(); };
}

// Filters the entries a hit may use: a released buff can still be in the list, but must no longer
// act.
bool Takes(const std::shared_ptr<BuffBase>& buff) { return buff && !buff->IsReleased(); }

}  // namespace

BuffEngine::BuffEngine() {
    using namespace Buff::Entity;
    // A type without a row here is refused by AddBuff with an error, so a new buff type needs its
    // entity registered in this table.
    buffEntityDict = {
        {BuffType::Atk, Maker<AtkBuffEntity>()},
        {BuffType::AtkRatio, Maker<AtkRatioBuffEntity>()},
        {BuffType::AtkSpeed, Maker<AtkSpeedBuffEntity>()},
        {BuffType::DefRatio, Maker<DefRatioBuffEntity>()},
        {BuffType::Hp, Maker<HpBuffEntity>()},
        {BuffType::DamageUp, Maker<DamageUpEntity>()},
        {BuffType::Crit, Maker<CritBuffEntity>()},
        {BuffType::DamageReduce, Maker<DamageReduceEntity>()},
        {BuffType::DeBuffReduce, Maker<DeBuffReduceEntity>()},
        {BuffType::Dodge, Maker<DodgeBuffEntity>()},
        {BuffType::Stun, Maker<StunDeBuffEntity>()},
        {BuffType::Sleep, Maker<SleepDeBuffEntity>()},
        {BuffType::Shield, Maker<ShieldBuffEntity>()},
        {BuffType::BoundCrit, Maker<BoundCritBuffEntity>()},
        {BuffType::RecoveryHp, Maker<RecoveryHpEntity>()},
        {BuffType::Haste, Maker<HasteBuffEntity>()},
    };
}

const BuffEngine::EntityMaker* BuffEngine::FindEntity(BuffType type) const {
    const auto it = buffEntityDict.find(type);
    return it != buffEntityDict.end() ? &it->second : nullptr;
}

// [SECTION] Adding

void BuffEngine::AddBuff(HeroBase* unit, std::shared_ptr<BuffBase> buff) {
    if (!buff || unit == nullptr || !unit->IsAlive()) return;
    // The entity is created only after all the checks have passed; a refused buff therefore leaves
    // no stray component on the unit.
    const EntityMaker* make = FindEntity(buff->type());
    if (make == nullptr) {
        LOG_ERROR("ttttt -> add buff error !");
        return;
    }
    if (unit->DeathReports() > 0) return;  // its death was told: it takes no new buff
    BuffBaseEntity* entity = (*make)(*unit->GetSceneObject());
    unit->AddBuff(entity, std::move(buff));
}

void BuffEngine::AddBuff(BuffList& buffs, BuffBaseEntity* origin, std::shared_ptr<BuffBase> buff) {
    if (!buff) return;
    // Must come before Start, which looks up the entity bound here and drops the buff if there is
    // none.
    buff->SetupOrigin(origin);
    if (buff->CumulativeType() == CumulativeType::NotCumulative) {
        for (const std::shared_ptr<BuffBase>& held : buffs) {
            if (held && held->type() == buff->type()) {
                // Only the duration carries over: a held buff with 3 left that meets a new one of
                // 2 goes on with 5, and keeps its own strength and number of uses.
                held->durationTime += buff->durationTime;
                if (origin != nullptr) origin->Release();  // the new one never takes effect
                return;
            }
        }
    }
    buff->Start();
    if (buff->IsReleased()) {
        // It could not start (logged), or ended within its start: nothing to keep.
        if (origin != nullptr) origin->Release();
        return;
    }
    // Added only after a successful start, so the buff is not yet in the list while its entity's
    // Affect runs.
    buffs.push_back(std::move(buff));
}

// [SECTION] Hits

void BuffEngine::HandleApplyDeBuffLogic(BuffList* buffs, HeroBase* target) {
    if (buffs == nullptr) return;
    // Walks by index, reads the size afresh and holds a copy of the pointer, because a buff's
    // action may add to this same list. An iterator could then dangle, while the copy keeps the
    // buff alive until its call returns.
    for (std::size_t i = 0; i < buffs->size(); ++i) {
        const std::shared_ptr<BuffBase> buff = (*buffs)[i];
        if (!Takes(buff)) continue;
        if (auto* applier = dynamic_cast<Buff::Interface::IApplyDeBuffEntity*>(buff.get())) applier->ApplyDeBuff(target);
    }
}

DamageResult& BuffEngine::HandleDamageResultAtAttack(BuffList* buffs, DamageResult& result) {
    if (buffs == nullptr) return result;
    for (std::size_t i = 0; i < buffs->size(); ++i) {
        const std::shared_ptr<BuffBase> buff = (*buffs)[i];
        if (!Takes(buff)) continue;
        // Hooks change the one result in list order, so each buff sees what the ones before it
        // did.
        if (auto* hook = dynamic_cast<Buff::Interface::IHandleLogicAtAttack*>(buff.get())) hook->HandleDamageResult(result);
    }
    return result;
}

DamageResult& BuffEngine::HandleDamageResultAtDefend(BuffList* buffs, DamageResult& result) {
    if (buffs == nullptr) return result;
    for (std::size_t i = 0; i < buffs->size(); ++i) {
        const std::shared_ptr<BuffBase> buff = (*buffs)[i];
        if (!Takes(buff)) continue;
        if (auto* hook = dynamic_cast<Buff::Interface::IHandleLogicAtDefend*>(buff.get())) hook->HandleDamageResult(result);
    }
    return result;
}

void BuffEngine::CalculateBuffAttackExpend(BuffList* buffs) {
    if (buffs == nullptr) return;
    for (std::size_t i = 0; i < buffs->size(); ++i) {
        const std::shared_ptr<BuffBase> buff = (*buffs)[i];
        // Asks for one use per hit from each buff that is spent by attacking. A buff that runs out
        // stays in the list; nothing is removed here.
        if (Takes(buff) && buff->ExpendType() == ExpendType::ActiveAttackExpend) buff->TryExpendLimitNumber(1);
    }
}

void BuffEngine::CalculateBuffDefendExpend(BuffList* buffs) {
    if (buffs == nullptr) return;
    for (std::size_t i = 0; i < buffs->size(); ++i) {
        const std::shared_ptr<BuffBase> buff = (*buffs)[i];
        if (Takes(buff) && buff->ExpendType() == ExpendType::PassiveDefendExpend) buff->TryExpendLimitNumber(1);
    }
}

DamageResult BuffEngine::HandleBuff(const AttackInfo& attackInfo, DamageResult result) {
    HeroBase* attacker = attackInfo.attacker.Get();
    HeroBase* defender = attackInfo.defender.Get();
    // Both lists are chosen before any debuff is applied, so a defender without buffs at this
    // point is left out of the later steps of this hit.
    BuffList* attackerBuffs = attacker != nullptr && !attacker->buffs.empty() ? &attacker->buffs : nullptr;
    BuffList* defenderBuffs = defender != nullptr && !defender->buffs.empty() ? &defender->buffs : nullptr;
    if (attackerBuffs != nullptr || defenderBuffs != nullptr) {
        HandleApplyDeBuffLogic(attackerBuffs, defender);
        HandleDamageResultAtAttack(attackerBuffs, result);
        HandleDamageResultAtDefend(defenderBuffs, result);
        // Uses are spent after the damage hooks, so a buff on its last use still counts for this
        // hit.
        CalculateBuffAttackExpend(attackerBuffs);
        CalculateBuffDefendExpend(defenderBuffs);
    }
    // Comes last and outside the block, so a skill hit is critical whatever the hooks decided, and
    // also when neither side has buffs.
    if (attackInfo.attackType == AttackType::Skill) result.isCritical = true;
    return result;
}
